#include "games/puzzle/Locker/LockerObj.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace MiniGames::Locker {

void LockerObj::Lock() {
    if (graphic) graphic->sprite = sprLock;
}

void LockerObj::Unlock() {
    if (!graphic) return;
    graphic->sprite = sprUnlock;
    // A little pop as the shackle springs.
    engine::Tweens::PunchScale(graphic->transform(), engine::Vector3(0.2f, 0.2f, 0), 0.3f, 6)->SetLink(this);
}

}  // namespace MiniGames::Locker
