#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

// Plays a list of sprites on a target that shows one sprite (an image, a sprite
// renderer), one every m_timeWait seconds, counted in physics steps. Self names
// its target field through Self::kTarget; the target is the object's own one
// when the field is not set.
template <class Self, class Target>
class FrameByFrame : public engine::Behaviour {
public:
    float m_timeWait = 0.1f;
    std::vector<std::shared_ptr<engine::Sprite>> m_sprites;

    bool IsVisible() const {
        Target* t = target();
        return t && t->enabled();
    }
    void SetVisible(bool visible) {
        if (Target* t = target()) t->set_enabled(visible);
    }
    engine::Vector3 Position() const { return transform()->position(); }
    int Index() const { return m_index; }

protected:
    void Awake() override {
        engine::Ref<Target>& t = static_cast<Self*>(this)->*Self::kTarget;
        if (!t) t.Reset(GetComponent<Target>());
    }
    void FixedUpdate() override {
        m_time -= engine::Time::fixedDeltaTime();
        if (m_time > 0.0f) return;
        m_time = m_timeWait;
        if (m_sprites.empty()) return;
        m_index = (m_index + 1) % static_cast<int>(m_sprites.size());
        if (Target* t = target()) t->sprite = m_sprites[m_index];
    }

private:
    Target* target() const { return (static_cast<const Self*>(this)->*Self::kTarget).get(); }

    int m_index = 0;
    float m_time = 0.0f;
};
