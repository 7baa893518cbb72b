#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Mesh;
class Sprite;
class Transform;
}  // namespace engine

namespace MiniGames::SoundChallenge {

// The flat-shaded pieces the runner's world is made of: coloured primitive
// meshes and camera-facing picture quads (numbers, badges).
class Shapes {
public:
    static engine::GameObject* Mesh(engine::Transform* parent, const std::string& name,
                                    std::shared_ptr<engine::Mesh> mesh, engine::Vector3 pos, engine::Vector3 scale,
                                    engine::Color color, int order = 0);
    static engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Vector3 pos,
                                   engine::Vector3 size, engine::Color color, int order = 0);
    // A picture standing upright and facing -z (towards a camera behind the
    // runner), `height` units tall with the sprite's proportions. Pictures are
    // sorted with the meshes by their distance, so they stay whole in front of
    // the face they sit on.
    static engine::GameObject* Picture(engine::Transform* parent, const std::string& name,
                                       const std::shared_ptr<engine::Sprite>& sprite, engine::Vector3 pos, float height,
                                       engine::Color tint = engine::Color::white());
    // A big bold number on a round badge, facing -z.
    static engine::GameObject* NumberBadge(engine::Transform* parent, const std::string& name, int number,
                                           engine::Vector3 pos, float size, engine::Color disc, engine::Color digit);
    // The badge picture: a disc with the number cut in another colour.
    static std::shared_ptr<engine::Sprite> BadgeSprite(int number, engine::Color disc, engine::Color digit);
    // The colour of a number's walls and looks (1 to 9).
    static engine::Color NumberColor(int number);
};

}  // namespace MiniGames::SoundChallenge
