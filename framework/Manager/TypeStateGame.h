#pragma once

// The state of a play, kept by GamePlayManager.
enum class TypeStateGame { None = 0, Lobby = 1, Playing = 2, GameOver = 3, GameWin = 4, Pause = 5 };
