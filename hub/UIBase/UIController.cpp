/*
 * Fills the panel map from the children of this object and looks panels up in it.
 */
#include "hub/UIBase/UIController.h"

#include "engine/core/GameObject.h"

namespace hubui {

void UIController::Init() {
    for (auto* panel : gameObject()->GetComponentsInChildren<PanelBase>()) {
        std::string key = panel->TypeName();
        // The first panel found of a type keeps the key; later ones are skipped with a warning.
        if (_mapper.count(key)) {
            engine::Debug::LogWarning(key + "has been register !");
            continue;
        }
        _mapper[key].Reset(panel);
    }
}

PanelBase* UIController::Find(const std::string& key) const {
    auto it = _mapper.find(key);
    return it == _mapper.end() ? nullptr : it->second.get();
}

}  // namespace hubui
