#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Small helpers of the framework: pointer over UI, money text, bot names, chances.
class UtilGame {
public:
    // 257 first names: the boys' names, then the girls'.
    static const std::vector<std::string>& NAMES();
    // Threshold -> suffix, ascending.
    static const std::map<int64_t, std::string>& AbbreviationTable();

    // True when any current touch lies over a UI element.
    static bool CheckTouchUI();
    // 1500 -> "1.5K", 2000000 -> "2M", 999 -> "999"; below 1 -> "0".
    static std::string ConvertMoneyToText(int64_t val);
    // A pronounceable random name of max(1, ceil(len / 2)) syllables.
    static std::string GenerateName(int len);
    // True with the given percent chance.
    static bool GetRandom(int valueCheck);
};
