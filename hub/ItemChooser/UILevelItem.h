#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "hub/ItemChooser/ItemUISO.h"
#include "hub/ItemChooser/UIItem.h"

namespace MiniGames {

// A chooser cell showing one item; a locked cell costs a rewarded ad.
class UILevelItem : public UIItem {
public:
    ENGINE_TYPE_NAME("MiniGames.UILevelItem")
    engine::Ref<ItemUISO> _itemUI;
    engine::Multicast<ItemUISO*> OnChoose;

    void Init(ItemUISO* itemUI);
    void OnClick();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Choose();
};

}  // namespace MiniGames
