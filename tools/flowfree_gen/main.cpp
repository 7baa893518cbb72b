// Flow puzzle levels: "generate <file> [seed]" writes level lines from 5 x 5 to
// 9 x 9 (some with holes and inner walls) and checks each one; "check <file>"
// checks the lines of an existing level text.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "games/puzzle/FlowFree/LevelChecker.h"
#include "games/puzzle/FlowFree/LevelParser.h"
#include "tools/flowfree_gen/FlowGenerator.h"

using namespace MiniGames::FlowFree;

namespace {
// Parses and checks one line; prints what is wrong with it.
bool CheckLine(const std::string& line, int lineNo) {
    std::string why;
    auto level = LevelParser::ParseLevel(line, &why);
    if (!level) {
        std::printf("line %d: does not parse: %s\n", lineNo, why.c_str());
        return false;
    }
    auto problems = LevelChecker::Check(*level);
    for (auto& p : problems) std::printf("line %d: %s\n", lineNo, p.c_str());
    return problems.empty();
}

int Check(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "cannot read " << file << "\n";
        return 2;
    }
    std::string line;
    int lineNo = 0, bad = 0, good = 0;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \r\t") != std::string::npos) (CheckLine(line, lineNo) ? good : bad)++;
        ++lineNo;
    }
    std::printf("%d levels sound, %d with problems\n", good, bad);
    return bad == 0 ? 0 : 1;
}

int Generate(const std::string& file, uint32_t seed) {
    FlowGenerator gen(seed);
    std::ostringstream text;
    int number = 1;
    // Thirteen levels of each size, every third one with holes and every third with walls.
    for (int side = 5; side <= 9; ++side) {
        for (int i = 0; i < 13; ++i, ++number) {
            int holes = (i % 3 == 1) ? 1 + i % 3 + side / 4 : 0;
            int walls = (i % 3 == 2) ? 2 + side / 3 : 0;
            std::string line = gen.MakeLine(side, side, holes, walls, number);
            if (!CheckLine(line, number - 1)) return 1;
            text << line << "\n";
        }
    }
    std::ofstream out(file);
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return 2;
    }
    out << text.str();
    std::printf("wrote %d levels to %s\n", number - 1, file.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: flowfree_gen generate <levels.txt> [seed]\n       flowfree_gen check <levels.txt>\n";
        return 2;
    }
    std::string cmd = argv[1];
    if (cmd == "generate") return Generate(argv[2], argc > 3 ? static_cast<uint32_t>(std::stoul(argv[3])) : 7u);
    if (cmd == "check") return Check(argv[2]);
    std::cerr << "unknown command " << cmd << "\n";
    return 2;
}
