#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "hub/BaseLib/MySO.h"

// An item a mini-game offers in its chooser: unlocked from the start, or by the
// player (stored under the game's prefix and the item's name).
class ItemUISO : public MyLib::MySO {
public:
    ENGINE_TYPE_NAME("ItemUISO")
    bool _isUnlocked = false;
    std::string MiniGameName;
    std::shared_ptr<engine::Sprite> Sprite;

    std::string UnlockKey() const { return MiniGameName + "_" + Name; }
    bool IsUnlocked() const;
    // Stores the player's unlock; an item unlocked in the editor stays unlocked.
    void set_IsUnlocked(bool value);
};
