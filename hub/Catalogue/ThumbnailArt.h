#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "framework/Manager/MiniGameSO.h"

// The catalogue picture of a mini-game, drawn by code: a rounded gradient card in
// a colour pair of the game's index with the record's thumbnail glyph (an emoji)
// on it.
class ThumbnailArt {
public:
    static std::shared_ptr<engine::Sprite> Picture(const MiniGameSO& game);
};
