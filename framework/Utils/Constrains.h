/*
 * Holds compile-time integers, used without creating an object.
 */
#pragma once

// Game constants.
struct Constrains {
    static constexpr int PlayerCountryID = 0;
    // Negative, so it cannot be mistaken for id 0, the player's.
    static constexpr int NoneCountryID = -1;
    static constexpr int CountUnitPerWave = 5;
    static constexpr int MaxPointPerRank = 100;
    static constexpr int LevelUnlockPVP = 5;
    static constexpr int PointRewardLosePVP = 10;
    static constexpr int PointRewardWinPVP = 25;
};
