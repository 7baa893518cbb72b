/*
 * Builds sound emitters by instantiating a template, by default one assembled in code.
 */
#include "framework/Audio/SoundEmitterFactorySO.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

engine::Prefab SoundEmitterFactorySO::DefaultTemplate() {
    return engine::Prefab{"SoundEmitter", [](engine::GameObject& go) {
                              go.AddComponent<engine::AudioSource>(
                                  [](engine::AudioSource& s) { s.set_playOnAwake(false); });
                              // Added after the source, so that one is there for the emitter's
                              // Awake to find.
                              go.AddComponent<SoundEmitter>();
                          }};
}

// Returns null for an invalid template or an instance without an emitter.
SoundEmitter* SoundEmitterFactorySO::Create() {
    if (!template_.valid()) return nullptr;
    engine::GameObject* go = engine::Instantiate(template_);
    ++_created;
    return go ? go->GetComponent<SoundEmitter>() : nullptr;
}
