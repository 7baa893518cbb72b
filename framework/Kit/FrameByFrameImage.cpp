/*
 * Steps an image through its sprites on a countdown run in physics steps.
 */
#include "framework/Kit/FrameByFrameImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FrameByFrameImage::Awake() {
    if (!m_Image) m_Image.Reset(GetComponent<engine::Image>());
}

engine::Vector3 FrameByFrameImage::Position() const { return transform()->position(); }

void FrameByFrameImage::FixedUpdate() {
    m_time -= engine::Time::fixedDeltaTime();
    if (m_time > 0.0f) return;
    m_time = m_timeWait;
    if (m_sprites.empty()) return;
    // Advances before showing: with three sprites the order is 1, 2, 0, and the modulo wraps it.
    m_index = (m_index + 1) % static_cast<int>(m_sprites.size());
    if (m_Image) m_Image->sprite = m_sprites[m_index];
}
