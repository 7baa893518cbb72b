#pragma once
#include "hub/BaseLib/GameBehaviour.h"

// Scales a background sprite to the screen's world size (a camera centred on the
// origin); with _maintainAspectRatio both axes take the larger factor, so it covers.
class BackgroundScaler : public MyLib::GameBehaviour {
public:
    ENGINE_TYPE_NAME("BackgroundScaler")
    bool _maintainAspectRatio = false;

protected:
    void OnCreate() override;
};
