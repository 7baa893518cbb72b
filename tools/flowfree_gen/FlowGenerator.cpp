/*
 * Generates one puzzle line by building a solution first and describing the board around it.
 * MakeLine picks holes, starts with every open cell as its own path, joins paths end to end until
 * few enough remain, then adds walls that no path crosses. An attempt that misses a condition is
 * dropped whole and a new one begins from the generator's current random state. Since each open
 * cell stays in exactly one path throughout, the finished paths cover the whole board.
 */
#include "tools/flowfree_gen/FlowGenerator.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>
#include <vector>

namespace {
using Path = std::deque<int>;

// Cells are numbered row by row, so on a board 5 wide cell 7 is x = 2, y = 1, with neighbours 2,
// 12, 6 and 8.
struct Grid {
    int w, h;
    std::vector<int> neighbours(int c) const {
        std::vector<int> out;
        int x = c % w, y = c / w;
        if (y > 0) out.push_back(c - w);
        if (y < h - 1) out.push_back(c + w);
        if (x > 0) out.push_back(c - 1);
        if (x < w - 1) out.push_back(c + 1);
        return out;
    }
};

// Floods out from the first open cell and compares the cells reached with the cells that are open;
// a difference means the holes cut the board apart. Cells are marked when queued, not when
// visited, so none is counted twice.
bool Connected(const Grid& g, const std::vector<char>& hole) {
    int start = -1, free = 0;
    for (int i = 0; i < g.w * g.h; ++i)
        if (!hole[i]) {
            ++free;
            if (start < 0) start = i;
        }
    std::vector<char> seen(hole.size(), 0);
    std::vector<int> todo{start};
    seen[start] = 1;
    int reached = 0;
    while (!todo.empty()) {
        int c = todo.back();
        todo.pop_back();
        ++reached;
        for (int n : g.neighbours(c))
            if (!hole[n] && !seen[n]) {
                seen[n] = 1;
                todo.push_back(n);
            }
    }
    return reached == free;
}
}  // namespace

std::string FlowGenerator::MakeLine(int w, int h, int holes, int walls, int number) {
    Grid g{w, h};
    int cells = w * h;
    for (int attempt = 0; attempt < 20000; ++attempt) {
        std::vector<char> hole(cells, 0);
        std::uniform_int_distribution<int> any(0, cells - 1);
        // Advances only when a new cell is hit, so repeated picks do not reduce the number of
        // holes.
        for (int placed = 0; placed < holes;) {
            int c = any(_rng);
            if (!hole[c]) {
                hole[c] = 1;
                ++placed;
            }
        }
        if (holes > 0 && !Connected(g, hole)) continue;

        int free = cells - holes;
        // Roughly one colour per six cells, never more than the sixteen colours of the skin.
        int target = std::clamp(free / 6 + 1, 3, 16);
        // With 25 open cells the target is 25 / 6 + 1 = 5 paths, and the length limit is 25 / 5 *
        // 2 = 10. Capping at twice the average keeps one path from swallowing the board.
        int maxLen = std::max(4, free / target * 2);
        std::vector<Path> paths;
        // Maps each cell to its index in `paths`, with -1 for a hole. It must change together with
        // the paths, because the joining below finds both partners through it.
        std::vector<int> owner(cells, -1);
        for (int c = 0; c < cells; ++c)
            if (!hole[c]) {
                owner[c] = static_cast<int>(paths.size());
                paths.push_back(Path{c});
            }
        int alive = static_cast<int>(paths.size());
        for (int tries = 0; tries < 40000 && alive > target; ++tries) {
            int c = any(_rng);
            int a = owner[c];
            if (a < 0) continue;
            Path& pa = paths[a];
            // Only an end cell can be joined; extending from the middle would make the path
            // branch.
            if (pa.front() != c && pa.back() != c) continue;
            auto ns = g.neighbours(c);
            std::shuffle(ns.begin(), ns.end(), _rng);
            for (int n : ns) {
                int b = owner[n];
                if (b < 0 || b == a) continue;
                Path& pb = paths[b];
                if (pb.front() != n && pb.back() != n) continue;
                if (static_cast<int>(pa.size() + pb.size()) > maxLen) continue;
                // Join c's end of a to n's end of b.
                if (pa.front() == c) std::reverse(pa.begin(), pa.end());
                if (pb.back() == n) std::reverse(pb.begin(), pb.end());
                for (int x : pb) {
                    pa.push_back(x);
                    owner[x] = a;
                }
                // The emptied path keeps its slot so that the indexes in `owner` stay valid; it is
                // filtered out afterwards.
                pb.clear();
                --alive;
                break;
            }
        }
        std::vector<Path> kept;
        bool shortPath = false;
        for (auto& p : paths)
            if (!p.empty()) {
                if (p.size() < 3) shortPath = true;
                kept.push_back(p);
            }
        // Joining can run out of tries, so one path above the target is accepted, but not more
        // than 16 in total and none shorter than three cells.
        if (shortPath || static_cast<int>(kept.size()) > target + 1 || kept.size() > 16) continue;

        // Inner walls between neighbours that no path steps between.
        std::set<std::pair<int, int>> steps;
        for (auto& p : kept)
            for (size_t i = 1; i < p.size(); ++i) {
                // Both directions are stored, so a single lookup finds a step whichever way round
                // the wall's cells were drawn.
                steps.insert({p[i - 1], p[i]});
                steps.insert({p[i], p[i - 1]});
            }
        std::vector<std::pair<int, int>> wallList;
        for (int tries = 0; tries < 2000 && static_cast<int>(wallList.size()) < walls; ++tries) {
            int a = any(_rng);
            if (hole[a]) continue;
            auto ns = g.neighbours(a);
            int b = ns[std::uniform_int_distribution<int>(0, static_cast<int>(ns.size()) - 1)(_rng)];
            if (hole[b] || steps.count({a, b})) continue;
            // A wall between a and b is the same as one between b and a, so both orders count as a
            // duplicate.
            if (std::find(wallList.begin(), wallList.end(), std::make_pair(b, a)) != wallList.end() ||
                std::find(wallList.begin(), wallList.end(), std::make_pair(a, b)) != wallList.end())
                continue;
            wallList.push_back({a, b});
        }
        if (static_cast<int>(wallList.size()) < walls) continue;

        std::string line = std::to_string(w);
        if (h != w) line += ":" + std::to_string(h);
        // A 5 by 6 board numbered 7 with 5 paths begins "5:6,0,7,5,0,"; a square board gives its
        // width alone. Holes and then walls follow, joined by colons, and each field is left blank
        // if it has no entries.
        line += ",0," + std::to_string(number) + "," + std::to_string(kept.size()) + ",0,";
        bool first = true;
        for (int c = 0; c < cells; ++c)
            if (hole[c]) {
                line += (first ? "" : ":") + std::to_string(c);
                first = false;
            }
        line += ",";
        for (size_t i = 0; i < wallList.size(); ++i)
            line += (i ? ":" : "") + std::to_string(wallList[i].first) + "|" + std::to_string(wallList[i].second);
        // Each path follows a semicolon with its cells in walking order, so the line carries the
        // full solution.
        for (auto& p : kept) {
            line += ";";
            for (size_t i = 0; i < p.size(); ++i) line += (i ? "," : "") + std::to_string(p[i]);
        }
        return line;
    }
    throw std::runtime_error("no level found for this board");
}
