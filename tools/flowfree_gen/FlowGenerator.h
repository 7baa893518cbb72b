#pragma once
#include <cstdint>
#include <random>
#include <string>

// Makes flow puzzle level lines: the free cells are covered by paths grown by
// joining neighbouring path ends at random, then walls are put between
// neighbouring cells that no path steps between.
class FlowGenerator {
public:
    explicit FlowGenerator(uint32_t seed) : _rng(seed) {}
    // A level line of a W x H board with the given numbers of holes and inner walls.
    std::string MakeLine(int w, int h, int holes, int walls, int number);

private:
    std::mt19937 _rng;
};
