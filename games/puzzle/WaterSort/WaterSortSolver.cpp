/*
 * Searches for a winning series of pours. ToState turns the level into colour ids, Moves lists the
 * pours worth trying, Apply carries one out on a copy, and Key names the result so that it is not
 * explored twice. Solve keeps its own stack of frames, so a long solution does not deepen the call
 * stack. It returns the first solution it meets, which need not be the shortest.
 */
#include "games/puzzle/WaterSort/WaterSortSolver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace MiniGames::WaterSort {

namespace {
constexpr size_t Capacity = 4;

int TopRun(const WaterSortSolver::Bottle& b) {
    // Without this return, size() - 1 would wrap around for an empty bottle.
    if (b.empty()) return 0;
    int run = 1;
    for (size_t i = b.size() - 1; i > 0 && b[i - 1] == b[i]; --i) ++run;
    return run;
}

std::string Key(const WaterSortSolver::State& s) {
    std::vector<std::string> parts;
    parts.reserve(s.size());
    for (auto& b : s) parts.emplace_back(b.begin(), b.end());
    // Sorting gives the same key to states that differ only in the order of their bottles, such as
    // [1][2] and [2][1].
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (auto& p : parts) {
        key += p;
        key += '\xff';
    }
    return key;
}

// The useful pours of a state; pours onto a colour come before pours into empty bottles.
std::vector<std::pair<int, int>> Moves(const WaterSortSolver::State& s) {
    std::vector<std::pair<int, int>> onto, intoEmpty;
    int n = static_cast<int>(s.size());
    bool emptyTried = false;
    for (int i = 0; i < n; ++i) {
        const auto& from = s[i];
        if (from.empty()) continue;
        int run = TopRun(from);
        bool uniform = run == static_cast<int>(from.size());
        // Reset for each source: one empty target is tried per bottle that is poured from.
        emptyTried = false;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const auto& to = s[j];
            if (to.empty()) {
                // A bottle of one colour gains nothing by moving; all empty bottles are alike.
                if (uniform || emptyTried) continue;
                emptyTried = true;
                intoEmpty.emplace_back(i, j);
            } else if (to.size() < Capacity && to.back() == from.back()) {
                onto.emplace_back(i, j);
            }
        }
    }
    onto.insert(onto.end(), intoEmpty.begin(), intoEmpty.end());
    return onto;
}

void Apply(WaterSortSolver::State& s, int from, int to) {
    auto& a = s[from];
    auto& b = s[to];
    // From [1,2,2,2] onto [3,2] the run is 3 but the room is 2, so the bottles end as [1,2] and
    // [3,2,2,2]. Moves offers no full target, so n is at least 1.
    int n = std::min(TopRun(a), static_cast<int>(Capacity - b.size()));
    uint8_t c = a.back();
    for (int k = 0; k < n; ++k) {
        a.pop_back();
        b.push_back(c);
    }
}
}  // namespace

bool WaterSortSolver::ToState(const LevelData& level, State& out) {
    std::vector<engine::Color> palette;
    out.clear();
    for (auto& bd : level.bottleDatas) {
        Bottle b;
        int count = bd.LayerCount();
        // Walks backwards because colors lists the top layer first, while a Bottle keeps its top
        // at the back.
        for (int j = count - 1; j >= 0; --j) {
            auto it = std::find(palette.begin(), palette.end(), bd.colors[j]);
            if (it == palette.end()) {
                // Ids are stored in a uint8_t and start at 1, which leaves room for 255.
                if (palette.size() >= 255) return false;
                palette.push_back(bd.colors[j]);
                it = palette.end() - 1;
            }
            b.push_back(static_cast<uint8_t>(it - palette.begin() + 1));
        }
        out.push_back(std::move(b));
    }
    return true;
}

bool WaterSortSolver::IsWon(const State& s) {
    // A bottle of one colour that is not full does not count as won.
    return std::all_of(s.begin(), s.end(), [](const Bottle& b) {
        return b.empty() || (b.size() == Capacity && TopRun(b) == static_cast<int>(Capacity));
    });
}

WaterSortSolver::Result WaterSortSolver::Solve(const LevelData& level) const {
    Result r;
    State start;
    if (!ToState(level, start)) {
        r.status = Status::Unsolvable;
        return r;
    }
    struct Frame {
        State state;
        std::vector<std::pair<int, int>> moves;
        size_t next = 0;
    };
    std::unordered_set<std::string> seen;
    seen.insert(Key(start));
    if (IsWon(start)) {
        r.status = Status::Solved;
        r.statesVisited = 1;
        return r;
    }
    std::vector<Frame> stack;
    stack.push_back({start, Moves(start), 0});
    std::vector<std::pair<int, int>> path;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.moves.size()) {
            stack.pop_back();
            // The path is one entry shorter than the stack, since the start frame was reached by
            // no move; popping that frame finds the path empty.
            if (!path.empty()) path.pop_back();
            continue;
        }
        auto mv = top.moves[top.next++];
        // Works on a copy: the frame's state is needed again for its remaining moves.
        State next = top.state;
        Apply(next, mv.first, mv.second);
        if (!seen.insert(Key(next)).second) continue;
        if (seen.size() > _maxStates) {
            r.status = Status::GaveUp;
            r.statesVisited = seen.size();
            return r;
        }
        path.push_back(mv);
        if (IsWon(next)) {
            r.status = Status::Solved;
            r.moves = path;
            r.statesVisited = seen.size();
            return r;
        }
        auto moves = Moves(next);
        // This may relocate the frames, so the reference top must not be used after it.
        stack.push_back({std::move(next), std::move(moves), 0});
    }
    // Reached once all states found have been tried within the limit, so this is a proof and not a
    // give-up.
    r.status = Status::Unsolvable;
    r.statesVisited = seen.size();
    return r;
}

}  // namespace MiniGames::WaterSort
