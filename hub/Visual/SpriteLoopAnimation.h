#pragma once
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace MiniGames {

// A flip-book: the sprites one after another, round and round, each for
// `interval` seconds of game time, until stopped.
class SpriteLoopAnimation : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.SpriteLoopAnimation")
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    float interval = 0.1f;
    std::vector<std::shared_ptr<engine::Sprite>> allSprite;
    engine::WiredEvent<> onPlay;
    engine::WiredEvent<> onComplete;

    // What adding the component in a scene builder runs: takes the renderer on the object.
    void OnEditorReset() { sprRenderer.Reset(GetComponent<engine::SpriteRenderer>()); }
    void Play();
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_loop); }

private:
    engine::Routine IE_Loop();
    engine::Coroutine _loop;
};

}  // namespace MiniGames
