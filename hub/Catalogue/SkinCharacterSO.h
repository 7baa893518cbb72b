#pragma once
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

// A character skin: its saved identity, its name and its icon.
class SkinCharacterSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("SkinCharacterSO")
    std::string id;
    std::string skinName;
    std::shared_ptr<engine::Sprite> icon;
};
