#pragma once
#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Audio/TypeSound.h"
#include "framework/Utils/InspectorDictionary.h"

// The cue of each named effect.
class SoundDataDictionary : public InspectorDictionary<TypeSound, engine::Ref<AudioCueSO>> {};
