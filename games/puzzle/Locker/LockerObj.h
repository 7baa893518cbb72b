/*
 * Swaps one image between a closed and an open sprite; opening also plays a short scale punch, and
 * without a graphic neither call does anything.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace MiniGames::Locker {

// The lock picture: closed or open.
class LockerObj : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.Locker.LockerObj")
    engine::Ref<engine::Image> graphic;
    std::shared_ptr<engine::Sprite> sprLock, sprUnlock;

    void Lock();
    void Unlock();
};

}  // namespace MiniGames::Locker
