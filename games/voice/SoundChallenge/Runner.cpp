#include "games/voice/SoundChallenge/Runner.h"

#include <algorithm>

namespace MiniGames::SoundChallenge {

int Runner::PowerToNumber(float power) {
    int n = static_cast<int>(power * 10.0f);
    return n >= 1 ? std::min(n, 9) : 0;
}

void Runner::UpdateNumber(int number) {
    if (_isLocked) return;
    _currentNumber = number;
}

void Runner::OnObstacle() {
    _isBack = true;
    _wrongCount += 1;
}

bool Runner::EnterCheckpoint(int wallNumber) {
    _isLocked = true;
    if (_wrongCount > HelpAfterBumps) {
        // After the fourth bump the wall lets the runner through with its number.
        _currentNumber = wallNumber;
        _wrongCount = 0;
        return true;
    }
    if (wallNumber == _currentNumber) {
        _wrongCount = 0;
        return true;
    }
    return false;
}

}  // namespace MiniGames::SoundChallenge
