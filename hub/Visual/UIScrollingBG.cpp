/*
 * Scrolls an image's material by a coroutine that adds to the texture offset each frame. Awake
 * must find the image first, since PlayEffect does nothing without a material.
 */
#include "hub/Visual/UIScrollingBG.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UIScrollingBG::Awake() {
    _image.Reset(GetComponent<engine::Image>());
    if (!_image) return;
    // The material is the image's own, so scrolling one background moves no other.
    if (!_image->material) _image->material = engine::Material::Create();
    _material = _image->material;
}

void UIScrollingBG::OnEnable() {
    if (_autoPlay) PlayEffect();
}

void UIScrollingBG::OnDisable() { StopEffect(); }

void UIScrollingBG::PlayEffect() {
    if (_scroll || !_material) return;
    _scroll = StartCoroutine(IE_Scroll());
}

void UIScrollingBG::StopEffect() {
    // Ended before the offset is reset, so the loop can't move the texture again.
    if (_scroll) StopCoroutine(_scroll);
    _scroll = {};
    if (_material) _material->set_mainTextureOffset({0, 0});
}

engine::Routine UIScrollingBG::IE_Scroll() {
    while (true) {
        // An _offset.x of -0.05 and a frame of 0.02 seconds shift the texture by -0.001.
        _material->set_mainTextureOffset(_material->mainTextureOffset() + _offset * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}
