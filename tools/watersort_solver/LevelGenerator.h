#pragma once
#include <cstdint>
#include <random>

#include "games/puzzle/WaterSort/LevelOrderSO.h"

// Makes water sort levels: the layers of every colour shuffled into full
// bottles, with empty bottles to work with; a level is kept only when the
// solver proves it solvable.
class LevelGenerator {
public:
    explicit LevelGenerator(uint32_t seed) : _rng(seed) {}
    // The shipped list: 40 levels growing from 3 to 12 bottles.
    void MakeLevelList(MiniGames::WaterSort::LevelOrderSO& order);
    // One proven level with the given numbers of colours and empty bottles.
    MiniGames::WaterSort::LevelData MakeLevel(int colors, int empties, int index);

private:
    std::mt19937 _rng;
};
