/*
 * Polls the hub each frame until the wanted cell exists, clicks it once and then removes itself.
 */
#include "app/AutoPlay.h"

#include "engine/core/Core.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"
#include "hub/Catalogue/UIMiniGame.h"

namespace app {

bool AutoPlay::OpenFromHub(const std::string& gameName) {
    auto* panel = engine::FindObjectOfType<PanelSelectMiniGames>();
    if (!panel || !panel->IsShow() || panel->Cells().empty()) return false;
    // Names are compared exactly, empty cells or cells without a config are passed over, and the
    // first match wins.
    for (auto& cell : panel->Cells())
        if (cell && cell->Config() && cell->Config()->gameName == gameName) {
            cell->OnSelectClicked();
            return true;
        }
    return false;
}

void AutoPlay::Update() {
    if (OpenFromHub(gameName)) engine::Destroy(this);
}

}  // namespace app
