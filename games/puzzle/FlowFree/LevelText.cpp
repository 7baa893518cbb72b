/*
 * Splits the level text into lines, parses each and keeps the good levels apart from the errors.
 */
#include "games/puzzle/FlowFree/LevelText.h"

#include "engine/core/Debug.h"
#include "games/puzzle/FlowFree/LevelParser.h"

namespace MiniGames::FlowFree {

void LevelText::Parse(const std::string& text) {
    _levels.clear();
    _errors.clear();
    size_t start = 0;
    int lineNo = 0;
    // The bound includes text.size() so a last line without a line break is still read; start then
    // moves past the end and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            std::string why;
            if (auto level = LevelParser::ParseLevel(line, &why)) {
                _levels.push_back(std::move(*level));
            } else {
                _errors.push_back({lineNo, why});
                engine::Debug::LogWarning("FlowFree: level line " + std::to_string(lineNo) + " skipped: " + why);
            }
        }
        // Blank and rejected lines count too, so reported numbers match the text.
        ++lineNo;
        start = end + 1;
    }
}

int LevelText::Wrap(int index) const {
    // Returning 0 for an empty list avoids a modulo by zero. With 5 levels, index 7 plays level 2.
    if (_levels.empty() || index < 0) return 0;
    return index % Count();
}

}  // namespace MiniGames::FlowFree
