#pragma once

namespace MiniGames::SoundChallenge {

// The rules of the runner: the number it carries, the walls it bumps into and
// the checkpoint zones in front of them.
class Runner {
public:
    static constexpr float BackDistance = 4.0f;  // a bump throws the runner back this far
    static constexpr float BackSeconds = 1.0f;   // over this time
    static constexpr int HelpAfterBumps = 3;     // more bumps than this open the next wall

    // The number for a voice power: its tenths, at most 9; 0 below 0.1 (leave the number).
    static int PowerToNumber(float power);

    // Shows the look of a number (1 to 9), unless frozen inside a checkpoint.
    void UpdateNumber(int number);
    // A solid contact with a closed wall.
    void OnObstacle();
    // The throw-back has ended.
    void BackDone() { _isBack = false; }
    // Entering the zone before a wall of this number: whether the wall opens.
    bool EnterCheckpoint(int wallNumber);
    void ExitCheckpoint() { _isLocked = false; }
    // Whether the runner moves forward this physics step.
    bool CanMove(bool playing) const { return playing && IsReady && !_isBack; }

    int _currentNumber = 1;
    int _wrongCount = 0;
    bool _isBack = false;
    bool _isLocked = false;
    bool IsReady = false;
};

}  // namespace MiniGames::SoundChallenge
