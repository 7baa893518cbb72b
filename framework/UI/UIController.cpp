/*
 * Collects the panels below this object once at creation and maps them by type name. Show, Hide
 * and Get all go through Find, which returns null for a name it does not know.
 */
#include "framework/UI/UIController.h"

#include "engine/core/GameObject.h"

void UIController::OnCreate() {
    Singleton::OnCreate();
    Init();
}

void UIController::Init() {
    _panelBases.clear();
    for (auto* panel : gameObject()->GetComponentsInChildren<PanelBase>()) {
        _panelBases.emplace_back(panel);
        std::string key = panel->TypeName();
        // The first panel of a type keeps the name; a later one is only reported, though
        // _panelBases still holds it.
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
