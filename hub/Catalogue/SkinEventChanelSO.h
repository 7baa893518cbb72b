/*
 * Carries a skin choice from whoever raises it to the listeners on OnSkinChanged, as a raw pointer
 * handed on unchecked.
 */
#pragma once
#include "engine/events/Multicast.h"
#include "framework/Events/EventChannelBaseSO.h"

class SkinCharacterSO;

// The channel of the chosen skin.
class SkinEventChanelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("SkinEventChanelSO")
    engine::Multicast<SkinCharacterSO*> OnSkinChanged;

    void RaiseEvent(SkinCharacterSO* skin) {
        if (OnSkinChanged) OnSkinChanged.Raise(skin);
    }
};
