#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueKey.h"

class SoundEmitter;
class AudioCueSO;

// The emitters serving each playing cue, by key. Keys count up from 0.
class SoundEmitterVault {
public:
    using Emitters = std::vector<engine::Ref<SoundEmitter>>;

    AudioCueKey GetKey(AudioCueSO* cue);
    AudioCueKey Add(AudioCueSO* cue, Emitters emitters);
    void Add(const AudioCueKey& key, Emitters emitters);
    bool Get(const AudioCueKey& key, Emitters& emitters) const;
    bool Remove(const AudioCueKey& key);
    // Takes an emitter that finished by itself out of its entry; the entry goes
    // once its last emitter has, so its key no longer reaches a reused emitter.
    void RemoveEmitter(const SoundEmitter* emitter);
    size_t Count() const { return _emittersKey.size(); }

private:
    int _nextUniqueKey = 0;
    std::vector<AudioCueKey> _emittersKey;
    std::vector<Emitters> _emittersList;
};
