#include "tools/watersort_solver/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "games/puzzle/WaterSort/WaterSortSolver.h"

using namespace MiniGames::WaterSort;

namespace {
// Colours told apart at a glance on the bottle glass.
const char* const kPalette[] = {"#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00",
                                "#F06292", "#00ACC1", "#6D4C41", "#C0CA33", "#283593", "#9E9E9E"};

// Bottles per level: a slow climb from 3 to 12.
const int kBottles[] = {3,  3,  4,  4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  7,  7,  7,  7,  8,  8,  8,
                        8,  9,  9,  9,  9,  10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12};
}  // namespace

LevelData LevelGenerator::MakeLevel(int colors, int empties, int index) {
    WaterSortSolver solver;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        std::vector<int> layers;
        for (int c = 0; c < colors; ++c)
            for (int k = 0; k < 4; ++k) layers.push_back(c);
        std::shuffle(layers.begin(), layers.end(), _rng);
        LevelData level;
        level.debugIndex = index;
        bool uniform = false;
        for (int b = 0; b < colors; ++b) {
            BottleData bd;
            for (int k = 0; k < 4; ++k) bd.colors.push_back(engine::Color::FromHex(kPalette[layers[b * 4 + k]]));
            uniform |= std::all_of(bd.colors.begin(), bd.colors.end(), [&](auto& c) { return c == bd.colors[0]; });
            level.bottleDatas.push_back(bd);
        }
        if (uniform) continue;
        for (int e = 0; e < empties; ++e) level.bottleDatas.push_back(BottleData{});
        // Empty bottles are spread among the full ones rather than all at the end.
        std::shuffle(level.bottleDatas.begin(), level.bottleDatas.end(), _rng);
        auto r = solver.Solve(level);
        // A level that falls into place in a couple of pours is no puzzle.
        if (r.status == WaterSortSolver::Status::Solved && static_cast<int>(r.moves.size()) >= colors + 1) {
            level.time = 30.0f + 10.0f * static_cast<float>(level.bottleDatas.size());
            return level;
        }
    }
    throw std::runtime_error("no solvable level found");
}

void LevelGenerator::MakeLevelList(LevelOrderSO& order) {
    order.levelDatas.clear();
    order.startLoop = 10;
    int index = 1;
    for (int bottles : kBottles) {
        int empties = bottles <= 3 ? 1 : 2;
        order.levelDatas.push_back(MakeLevel(bottles - empties, empties, index++));
    }
}
