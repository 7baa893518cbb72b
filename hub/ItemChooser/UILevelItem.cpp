/*
 * Shows one ItemUISO in a chooser cell and raises OnChoose when the player gets it. A free cell
 * raises it on the click, a locked one only from the rewarded ad's callback. HadLocked has to be
 * set before Init, since Init is where the badge takes its state.
 */
#include "hub/ItemChooser/UILevelItem.h"

#include "engine/core/GameObject.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

namespace MiniGames {

void UILevelItem::Init(ItemUISO* itemUI) {
    _itemUI.Reset(itemUI);
    if (_iconImg && itemUI) _iconImg->sprite = itemUI->Sprite;
    if (_adsIcon) _adsIcon->SetActive(HadLocked());
}

void UILevelItem::OnStart() {
    GameBehaviour::OnStart();
    if (_chooseBtn) _chooseBtn->onClick.AddListener(this, &UILevelItem::OnClick);
}

void UILevelItem::OnDestroy() {
    if (_chooseBtn) _chooseBtn->onClick.RemoveListener(this, &UILevelItem::OnClick);
}

void UILevelItem::Choose() {
    if (_itemUI) OnChoose.Raise(_itemUI.get());
}

void UILevelItem::OnClick() {
    if (!_itemUI) return;
    // Copied first, because Choose runs the listeners, which may close the popup, before the name
    // is logged.
    const std::string name = _itemUI->Name;
    if (HadLocked()) {
        // The reward may come after this cell is gone with its popup.
        engine::Ref<UILevelItem> self(this);
        HubServices::Get().ShowRewarded(
            [self] {
                if (self) self->Choose();
            },
            "Choose_" + name);
    } else {
        Choose();
    }
    HubFeedback::Tap();
    HubServices::LogEvent("FunnyFace_SelectItem", "ItemName", HubServices::EventValue(name));
}

}  // namespace MiniGames
