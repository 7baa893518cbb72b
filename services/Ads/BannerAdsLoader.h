#pragma once
#include "engine/core/Behaviour.h"

// Shows the bottom banner while its object is enabled.
class BannerAdsLoader : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("BannerAdsLoader")

protected:
    void OnEnable() override;
    void OnDisable() override;
};
