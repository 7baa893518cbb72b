/*
 * Files the emitters of each cue under a unique key. Keys and emitter lists sit in two parallel
 * vectors, where the same index means the same entry, so both must be added to and erased from
 * together. Lookups are linear searches by key.
 */
#include "framework/Audio/SoundEmitterVault.h"

#include <algorithm>

#include "framework/Audio/AudioCueSO.h"
#include "framework/Audio/SoundEmitter.h"

// Counts up on each call, so an entry's number is not used again after its removal.
AudioCueKey SoundEmitterVault::GetKey(AudioCueSO* cue) { return AudioCueKey(_nextUniqueKey++, cue); }

AudioCueKey SoundEmitterVault::Add(AudioCueSO* cue, Emitters emitters) {
    AudioCueKey key = GetKey(cue);
    Add(key, std::move(emitters));
    return key;
}

void SoundEmitterVault::Add(const AudioCueKey& key, Emitters emitters) {
    _emittersKey.push_back(key);
    _emittersList.push_back(std::move(emitters));
}

// Hands out a copy of the list, so the caller can go through it while the vault changes. An
// unknown key empties the output.
bool SoundEmitterVault::Get(const AudioCueKey& key, Emitters& emitters) const {
    auto it = std::find(_emittersKey.begin(), _emittersKey.end(), key);
    if (it == _emittersKey.end()) {
        emitters.clear();
        return false;
    }
    emitters = _emittersList[static_cast<size_t>(it - _emittersKey.begin())];
    return true;
}

bool SoundEmitterVault::Remove(const AudioCueKey& key) {
    auto it = std::find(_emittersKey.begin(), _emittersKey.end(), key);
    if (it == _emittersKey.end()) return false;
    // The index is taken before the erase, which invalidates the iterator.
    auto i = it - _emittersKey.begin();
    _emittersKey.erase(it);
    _emittersList.erase(_emittersList.begin() + i);
    return true;
}

void SoundEmitterVault::RemoveEmitter(const SoundEmitter* emitter) {
    for (size_t i = 0; i < _emittersList.size(); ++i) {
        auto& list = _emittersList[i];
        auto it = std::find_if(list.begin(), list.end(), [emitter](const engine::Ref<SoundEmitter>& e) { return e.get() == emitter; });
        if (it == list.end()) continue;
        list.erase(it);
        // With emitters A and B, the end of A leaves B under the key; the end of B drops the
        // entry.
        if (list.empty()) {
            _emittersList.erase(_emittersList.begin() + static_cast<std::ptrdiff_t>(i));
            _emittersKey.erase(_emittersKey.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}
