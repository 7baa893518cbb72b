/*
 * Null-tolerant shortcuts for objects, buttons and audio, plus small string, colour and vector
 * edits.
 */
#include "hub/VarnelLib/Extension.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Varnel {

void Extension::SetActive(engine::Component* component, bool active) {
    if (component && component->gameObject()) component->gameObject()->SetActive(active);
}

void Extension::InsertAtLast(std::string& sb, char c) {
    if (sb.empty()) {
        sb.push_back(c);
        return;
    }
    // Inserting 'x' into "abc" gives "abxc".
    sb.insert(sb.size() - 1, 1, c);
}

engine::HandlerKey Extension::AddListener(engine::Button* button, std::function<void()> action) {
    // A null button yields a default key.
    if (!button) return {};
    return button->onClick.AddListener(std::move(action));
}

void Extension::RemoveListener(engine::Button* button, const engine::HandlerKey& action) {
    if (button) button->onClick.RemoveListener(action);
}

engine::Color Extension::With(engine::Color c, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                              std::optional<float> a) {
    // An omitted channel keeps its old value, and an explicit 0 does replace it.
    return engine::Color(r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a));
}

engine::Vector3 Extension::With(engine::Vector3 v, std::optional<float> x, std::optional<float> y,
                                std::optional<float> z) {
    return engine::Vector3(x.value_or(v.x), y.value_or(v.y), z.value_or(v.z));
}

void Extension::PlaySoundInDuration(engine::AudioSource* source, float durationRequire) {
    if (!source) return;
    float pitch = 1.0f;
    // A 3 second clip asked to last 2 seconds plays at pitch 1.5. Without a clip or a positive
    // duration the pitch goes back to 1, clearing any earlier stretch.
    if (durationRequire > 0 && source->clip()) pitch = source->clip()->length() / durationRequire;
    source->set_pitch(pitch);
    source->Play();
}

}  // namespace Varnel
