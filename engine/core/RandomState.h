#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The random generator of one engine context.
class RandomState {
public:
    explicit RandomState(uint32_t seed);
    void Seed(uint32_t seed) { _gen.seed(seed); }
    std::mt19937& gen() { return _gen; }

private:
    std::mt19937 _gen;
};

}  // namespace engine
