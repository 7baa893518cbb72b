/*
 * Validates a parsed level by painting holes and solution paths onto one occupancy grid and
 * reporting every clash as text. Holes are painted first, then walls are tested against them, then
 * each path claims its cells in colour order, and a last sweep looks for cells nobody claimed.
 */
#include "games/puzzle/FlowFree/LevelChecker.h"

#include <cstdlib>

#include "games/puzzle/FlowFree/LevelParser.h"

namespace MiniGames::FlowFree {

std::vector<std::string> LevelChecker::Check(const Logic::Level& level) {
    std::vector<std::string> problems;
    int w = level.Width(), h = level.Height();
    // This is the only early return: the grid and the cell numbers below depend on a usable width
    // and height. Other problems are collected, so one call can report several.
    if (w < 1 || h < 1 || w > LevelParser::MaxSide || h > LevelParser::MaxSide) {
        problems.push_back("board size out of range");
        return problems;
    }
    auto inside = [&](Utils::Coord c) { return c.X >= 0 && c.Y >= 0 && c.X < w && c.Y < h; };
    // Row-major cell number: on a board 5 wide, column 2 of row 1 is 1 * 5 + 2 = 7.
    auto id = [&](Utils::Coord c) { return c.Y * w + c.X; };
    auto neighbours = [](Utils::Coord a, Utils::Coord b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y) == 1; };

    if (level._pathCount < 1 || level._pathCount > LevelParser::MaxColors)
        problems.push_back("colour count out of range");
    if (static_cast<int>(level._paths.size()) != level._pathCount)
        problems.push_back("colour count does not match the paths");

    std::vector<int> use(static_cast<size_t>(w * h), 0);  // 0 free, -1 hole, k colour
    for (auto& c : level._cellDefaults) {
        if (!inside(c)) {
            problems.push_back("hole off the board");
            continue;
        }
        if (use[id(c)] == -1) problems.push_back("hole listed twice");
        use[id(c)] = -1;
    }
    // A wall has no direction, so both orders of its two cells count as blocked.
    auto blocked = [&](Utils::Coord a, Utils::Coord b) {
        for (auto& wl : level._cellWalls)
            if ((wl.Init == a && wl.End == b) || (wl.Init == b && wl.End == a)) return true;
        return false;
    };
    for (auto& wl : level._cellWalls) {
        // The bounds test comes first because the next branch indexes the grid with both cells.
        if (!inside(wl.Init) || !inside(wl.End) || !neighbours(wl.Init, wl.End))
            problems.push_back("wall not between two neighbouring cells");
        else if (use[id(wl.Init)] == -1 || use[id(wl.End)] == -1)
            problems.push_back("wall beside a hole");
    }
    for (size_t k = 0; k < level._paths.size(); ++k) {
        const auto& path = level._paths[k];
        std::string name = "path " + std::to_string(k + 1);
        if (path.size() < 2) problems.push_back(name + " has fewer than two cells");
        for (size_t i = 0; i < path.size(); ++i) {
            auto c = path[i];
            if (!inside(c)) {
                problems.push_back(name + " leaves the board");
                continue;
            }
            // The first claim on a cell stands. A later path, or the same path coming back, is
            // reported and leaves the mark unchanged.
            if (use[id(c)] == -1)
                problems.push_back(name + " runs through a hole");
            else if (use[id(c)] != 0)
                problems.push_back(name + " uses a cell that is already taken");
            else
                use[id(c)] = static_cast<int>(k) + 1;
            // The step test uses coordinates only, so it also works when the previous cell was off
            // the board.
            if (i > 0) {
                if (!neighbours(path[i - 1], c))
                    problems.push_back(name + " jumps between cells that are not neighbours");
                else if (blocked(path[i - 1], c))
                    problems.push_back(name + " crosses a wall");
            }
        }
    }
    // Only the first uncovered cell is reported, which keeps a badly broken level from flooding
    // the list.
    for (int i = 0; i < w * h; ++i)
        if (use[i] == 0) {
            problems.push_back("cell " + std::to_string(i) + " is covered by no path");
            break;
        }
    return problems;
}

}  // namespace MiniGames::FlowFree
