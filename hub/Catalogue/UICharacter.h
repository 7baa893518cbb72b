#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/Catalogue/SkinCharacterSO.h"

// One skin cell of a skin chooser; a locked skin shows the ad badge.
class UICharacter : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UICharacter")
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<engine::GameObject> _ads;
    engine::Ref<engine::Button> _button;
    std::function<void(SkinCharacterSO*, bool)> onSelected;

    void Init(SkinCharacterSO* config);
    bool IsUnlocked() const { return _isUnlocked; }

protected:
    void Start() override;

private:
    void OnClicked();
    engine::Ref<SkinCharacterSO> _config;
    bool _isUnlocked = false;
};
