#pragma once
#include <string>
#include <vector>

#include "games/puzzle/FlowFree/Level.h"

namespace MiniGames::FlowFree {

// The game's level text: one level per line. Lines that do not parse are
// reported (in Errors and the log) and left out, so every index addresses a
// level that can be built; blank lines are skipped quietly.
class LevelText {
public:
    struct LineError {
        int line = 0;  // 0-based line of the text
        std::string reason;
    };

    void Parse(const std::string& text);

    int Count() const { return static_cast<int>(_levels.size()); }
    const Logic::Level& At(int index) const { return _levels.at(Wrap(index)); }
    // The level index that a stored index plays: past the last level the levels
    // start again from the first (a damaged negative index plays the first).
    int Wrap(int index) const;
    // The index after this one, wrapping past the last level to the first.
    int Next(int index) const { return Wrap(Wrap(index) + 1); }

    const std::vector<LineError>& Errors() const { return _errors; }

private:
    std::vector<Logic::Level> _levels;
    std::vector<LineError> _errors;
};

}  // namespace MiniGames::FlowFree
