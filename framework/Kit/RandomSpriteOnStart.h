/*
 * Finds the renderer in Awake so that Start can assign it a sprite; with no renderer or an empty
 * list nothing changes.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// When it starts, shows one sprite of the list picked uniformly at random.
class RandomSpriteOnStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("RandomSpriteOnStart")
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;

protected:
    void Awake() override { _render.Reset(GetComponent<engine::SpriteRenderer>()); }
    void Start() override {
        if (!_render || _sprites.empty()) return;
        // The upper end is excluded: three sprites give index 0, 1 or 2, so the size itself is
        // never used as an index.
        _render->sprite = _sprites[engine::Random::Range(0, static_cast<int>(_sprites.size()))];
    }

private:
    engine::Ref<engine::SpriteRenderer> _render;
};
