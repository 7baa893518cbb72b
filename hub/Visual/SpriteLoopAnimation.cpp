/*
 * Cycles a sprite list on a renderer: Play starts one coroutine that swaps sprites, and Stop ends
 * it and hides the renderer.
 */
#include "hub/Visual/SpriteLoopAnimation.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"

namespace MiniGames {

void SpriteLoopAnimation::Play() {
    // Ends an earlier loop first, so a second Play never leaves two loops swapping sprites.
    StopAllCoroutines();
    if (sprRenderer) sprRenderer->set_enabled(true);
    gameObject()->SetActive(true);
    _loop = StartCoroutine(IE_Loop());
    onPlay.Invoke();
}

void SpriteLoopAnimation::Stop() {
    if (sprRenderer) sprRenderer->set_enabled(false);
    StopAllCoroutines();
    _loop = {};
    onComplete.Invoke();
}

engine::Routine SpriteLoopAnimation::IE_Loop() {
    // This also keeps the modulo below from dividing by zero.
    if (allSprite.empty()) co_return;
    size_t index = 0;
    while (true) {
        if (sprRenderer) sprRenderer->sprite = allSprite[index];
        co_await engine::WaitForSeconds(interval);
        index = (index + 1) % allSprite.size();
    }
}

}  // namespace MiniGames
