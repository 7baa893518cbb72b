// Water sort levels: "solve <file>" proves every level of a level list solvable,
// "generate <file> [seed]" writes a new level list whose every level it proved.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "games/puzzle/WaterSort/LevelOrderSO.h"
#include "games/puzzle/WaterSort/WaterSortSolver.h"
#include "tools/watersort_solver/LevelGenerator.h"

using namespace MiniGames::WaterSort;

namespace {
// Returns the exit code for bad usage, so that main can hand it straight back.
int Usage() {
    std::cerr << "usage: watersort_solver solve <levels.json>\n"
                 "       watersort_solver generate <levels.json> [seed]\n";
    return 2;
}

// Exit code 0 means that every level was solved, 1 that at least one was not, and 2 that the list
// could not be read or parsed.
int Solve(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "cannot read " << file << "\n";
        return 2;
    }
    LevelOrderSO order;
    // Malformed JSON and an exception thrown while the list is filled from it end in the same
    // message.
    try {
        order.Read(nlohmann::json::parse(in));
    } catch (const std::exception& ex) {
        std::cerr << "cannot parse " << file << ": " << ex.what() << "\n";
        return 2;
    }
    WaterSortSolver solver;
    int failed = 0;
    for (size_t i = 0; i < order.levelDatas.size(); ++i) {
        auto r = solver.Solve(order.levelDatas[i]);
        const char* status = r.status == WaterSortSolver::Status::Solved       ? "solved"
                             : r.status == WaterSortSolver::Status::Unsolvable ? "UNSOLVABLE"
                                                                               : "GAVE UP";
        std::printf("level %zu: %zu bottles, %s in %zu moves (%zu states)\n", i + 1,
                    order.levelDatas[i].bottleDatas.size(), status, r.moves.size(), r.statesVisited);
        // A search that gave up counts as a failure just like an unsolvable level, since only a
        // found solution is proof.
        if (r.status != WaterSortSolver::Status::Solved) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

// The whole list is made before the file is opened. Opening truncates the file, so if MakeLevel
// throws for want of a solvable level, an existing list is left as it was.
int Generate(const std::string& file, uint32_t seed) {
    LevelGenerator gen(seed);
    LevelOrderSO order;
    gen.MakeLevelList(order);
    std::ofstream out(file);
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return 2;
    }
    // One bottle a line, so that a level reads like the rack it builds.
    out << "{\n  \"startLoop\": " << order.startLoop << ",\n  \"levelDatas\": [\n";
    for (size_t i = 0; i < order.levelDatas.size(); ++i) {
        const auto& l = order.levelDatas[i];
        // The outer braces and keys are written by hand to control the line breaks; only the
        // bottles go through the JSON library. A level of 3 bottles has time 30 + 10 * 3, written
        // as 60.
        out << "    {\"debugIndex\": " << l.debugIndex << ", \"time\": " << l.time << ", \"bottleDatas\": [\n";
        for (size_t b = 0; b < l.bottleDatas.size(); ++b)
            out << "      " << nlohmann::json(l.bottleDatas[b]).dump() << (b + 1 < l.bottleDatas.size() ? ",\n" : "\n");
        // JSON allows no comma after the last element, so 40 levels get 39 commas; the bottles
        // above follow the same rule.
        out << "    ]}" << (i + 1 < order.levelDatas.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    std::printf("wrote %zu levels to %s\n", order.levelDatas.size(), file.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Both commands need a file, so argv[2] can be read freely below this check; only the seed is
    // optional.
    if (argc < 3) return Usage();
    std::string cmd = argv[1];
    if (cmd == "solve") return Solve(argv[2]);
    if (cmd == "generate") return Generate(argv[2], argc > 3 ? static_cast<uint32_t>(std::stoul(argv[3])) : 2024u);
    return Usage();
}
