#pragma once

// The named effects of the game.
enum class TypeSound {
    SFX_Click = 0,
    SFX_Win = 1,
    SFX_Lose = 2,
    SFX_Switch = 3,
    SFX_Pop = 4,
    SFX_SendMessage = 5,
    SFX_ReceiveMessage = 6,
    SFX_Ring = 7,
};
