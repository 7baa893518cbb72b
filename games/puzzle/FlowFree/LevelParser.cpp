/*
 * Turns one line of level text into a Level by splitting it on nested separators: semicolons, then
 * commas, then colons and bars. The header is read first, because the board size is needed to turn
 * cell numbers into coordinates. The first failure ends the parse with a reason. Whether path
 * cells adjoin or cross walls is not tested here; LevelChecker does that.
 */
#include "games/puzzle/FlowFree/LevelParser.h"

#include <charconv>
#include <vector>

namespace MiniGames::FlowFree {

namespace {
// Empty pieces are kept: "a,,b" gives three parts and an empty string gives one. The result
// therefore has at least one element, which lets callers read index 0 without a check, and header
// positions do not shift when a field is blank.
std::vector<std::string> Split(const std::string& s, const std::string& seps) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (seps.find(ch) != std::string::npos) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// A decimal integer with white space around it (a carriage return included).
bool ReadInt(const std::string& s, int& out) {
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    // from_chars stops at the first character that is not part of the number, so comparing p with
    // last rejects "12x". A number too large for int fails through ec. After trailing junk, out
    // may already have been changed, so callers must go by the result.
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last;
}

// Stores the reason if the caller asked for one and yields nullopt, so each failure is a single
// return statement.
struct Fail {
    std::string* error;
    std::nullopt_t operator()(const std::string& why) const {
        if (error) *error = why;
        return std::nullopt;
    }
};
}  // namespace

std::optional<Logic::Level> LevelParser::ParseLevel(const std::string& line, std::string* error) {
    Fail fail{error};
    auto fields = Split(line, ";");
    auto header = Split(fields[0], ",");
    if (header.size() < 4) return fail("the header needs a size, a number and a colour count");

    Logic::Level level;
    auto size = Split(header[0], ":+BW_I");
    int w = 0, h = 0;
    if (!ReadInt(size[0], w)) return fail("the board size does not read");
    // A size without a second part means a square board: "5" is 5 by 5, "5:7" is 5 wide and 7
    // high.
    h = w;
    if (size.size() > 1 && !ReadInt(size[1], h)) return fail("the board height does not read");
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide) return fail("the board size is out of range");
    level._rows = w;
    level._cols = h;
    if (!ReadInt(header[2], level._numLevel)) return fail("the level number does not read");
    if (!ReadInt(header[3], level._pathCount)) return fail("the colour count does not read");

    auto cell = [&](const std::string& text, Utils::Coord& out) {
        int n = 0;
        if (!ReadInt(text, n) || n < 0 || n >= w * h) return false;
        // On a board 5 wide, cell 7 becomes column 2, row 1. The size was checked above, so w is
        // not zero here.
        out = {n % w, n / w};
        return true;
    };

    // Holes and walls are optional: a short header or a blank field means none.
    if (header.size() > 5 && !IsBlank(header[5])) {
        for (auto& part : Split(header[5], ":")) {
            Utils::Coord c;
            if (!cell(part, c)) return fail("an empty cell is not a cell of the board: '" + part + "'");
            level._cellDefaults.push_back(c);
        }
    }
    if (header.size() > 6 && !IsBlank(header[6])) {
        for (auto& part : Split(header[6], ":")) {
            auto ab = Split(part, "|");
            Utils::Wall wall;
            if (ab.size() != 2 || !cell(ab[0], wall.Init) || !cell(ab[1], wall.End))
                return fail("a wall is not two cells of the board: '" + part + "'");
            level._cellWalls.push_back(wall);
        }
    }
    // Field 0 is the header, so k is also the 1-based colour id of the path.
    for (size_t k = 1; k < fields.size(); ++k) {
        // A line break after the last path leaves nothing behind it.
        if (k + 1 == fields.size() && IsBlank(fields[k]) && fields.size() > 1) break;
        std::vector<Utils::Coord> path;
        for (auto& part : Split(fields[k], ",")) {
            Utils::Coord c;
            if (!cell(part, c))
                return fail("path " + std::to_string(k) + " has a cell that is not on the board: '" + part + "'");
            path.push_back(c);
        }
        if (path.size() < 2) return fail("path " + std::to_string(k) + " has fewer than two cells");
        level._paths.push_back(std::move(path));
    }
    if (level._pathCount < 1 || level._pathCount > MaxColors) return fail("the colour count is out of range");
    if (static_cast<int>(level._paths.size()) != level._pathCount)
        return fail("the colour count " + std::to_string(level._pathCount) + " does not match its " +
                    std::to_string(level._paths.size()) + " paths");
    return level;
}

}  // namespace MiniGames::FlowFree
