/*
 * Steps a sprite renderer through its sprites on a countdown run in physics steps.
 */
#include "framework/Kit/FrameByFrameSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FrameByFrameSprite::Awake() {
    if (!m_spriteRenderer) m_spriteRenderer.Reset(GetComponent<engine::SpriteRenderer>());
}

engine::Vector3 FrameByFrameSprite::Position() const { return transform()->position(); }

void FrameByFrameSprite::FixedUpdate() {
    m_time -= engine::Time::fixedDeltaTime();
    if (m_time > 0.0f) return;
    m_time = m_timeWait;
    // An empty list leaves the current sprite alone and keeps the modulo below from dividing by
    // zero.
    if (m_sprites.empty()) return;
    m_index = (m_index + 1) % static_cast<int>(m_sprites.size());
    if (m_spriteRenderer) m_spriteRenderer->sprite = m_sprites[m_index];
}
