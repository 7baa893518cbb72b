#pragma once
#include "engine/core/GameObject.h"

// The no-internet panel as a template ("PanelNoInternet"): its canvas over the
// game, the card with the message and the Wi-Fi settings button.
struct PanelNoInternetTemplate {
    static constexpr const char* TemplateName = "PanelNoInternet";
    static constexpr int SortingOrder = 4950;  // over the consent form: it cannot load offline either
    static void Build(engine::GameObject& root);
};
