/*
 * Reports the audio system's output rate, or the built-in constant when no engine is current.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

int AudioSettings::outputSampleRate() {
    Engine* e = Engine::TryCurrent();
    if (!e) return AudioSystem::kSampleRate;
    return e->GetSystem<AudioSystem>().outputSampleRate();
}

}  // namespace engine
