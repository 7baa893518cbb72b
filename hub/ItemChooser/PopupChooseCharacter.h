#pragma once
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "hub/ItemChooser/UILevelItem.h"
#include "framework/UI/PopupBase.h"

namespace MiniGames {

// The item chooser: the mini-game fills Content with cells made from
// UIItemLevelPref, then hands them over; any choice closes the popup.
class PopupChooseCharacter : public PopupBase {
public:
    ENGINE_TYPE_NAME("MiniGames.PopupChooseCharacter")
    static constexpr float kMrecDelay = 1.0f;         // real time
    static constexpr float kCloseButtonDelay = 3.0f;  // real time

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Button> _closeBtn;
    engine::Prefab _UIItemLevelPref;  // its root carries a UILevelItem

    engine::Transform* Content() const { return _content.get(); }
    const engine::Prefab& UIItemLevelPref() const { return _UIItemLevelPref; }

    void InitContent(const std::vector<UILevelItem*>& items);
    void Hide() override;
    void OnCloseClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemChosen(ItemUISO*) { Hide(); }
    engine::Routine IE_ShowMrec();
    engine::Routine IE_ShowCloseButton();
};

}  // namespace MiniGames
