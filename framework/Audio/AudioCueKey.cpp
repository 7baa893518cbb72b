/*
 * Defines the shared no-cue key and the constructor pairing number with cue.
 */
#include "framework/Audio/AudioCueKey.h"

#include "framework/Audio/AudioCueSO.h"

const AudioCueKey AudioCueKey::Invalid{};

AudioCueKey::AudioCueKey(int value, AudioCueSO* cue) : Value(value), AudioCue(cue) {}
