#include "games/puzzle/FlowFree/FlowArt.h"

#include "engine/render/SpriteFactory.h"

namespace MiniGames::FlowFree {

namespace {
using engine::Color;
using engine::SpriteFactory;

// The factory's (cached) sprite again with pixelsPerUnit chosen so that unitPixels pixels make one cell unit.
std::shared_ptr<engine::Sprite> AtUnit(const std::shared_ptr<engine::Sprite>& s, float unitPixels) {
    return engine::Sprite::Create(s->texture, s->rect, s->pivot, unitPixels, s->border);
}
}  // namespace

std::shared_ptr<engine::Sprite> FlowArt::Tile() {
    return AtUnit(SpriteFactory::RoundedRectangle(184, 184, 30, Color::white()), 200);
}

std::shared_ptr<engine::Sprite> FlowArt::Circle() {
    return AtUnit(SpriteFactory::Circle(200, Color::white()), 200);
}

std::shared_ptr<engine::Sprite> FlowArt::Pipe() {
    // A 32 px radius at 200 px a unit: 0.32 cells across when drawn that thin. The
    // texture keeps a centre between its round ends for the slice that stretches.
    return AtUnit(SpriteFactory::RoundedRectangle(96, 96, 32, Color::white()), 200);
}

std::shared_ptr<engine::Sprite> FlowArt::Wall() {
    return AtUnit(SpriteFactory::RoundedRectangle(48, 48, 12, Color::white()), 200);
}

std::shared_ptr<engine::Sprite> FlowArt::Ring() {
    return AtUnit(SpriteFactory::Ring(200, 16, Color::white()), 200);
}

}  // namespace MiniGames::FlowFree
