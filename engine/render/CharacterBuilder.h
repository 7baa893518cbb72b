#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

class GameObject;
class Transform;

// Colours and proportions of a figure built from primitive meshes.
struct CharacterStyle {
    Color body = Color::FromHex("#3A86FF");
    Color skin = Color::FromHex("#FFD6A5");
    Color limbs = Color::FromHex("#1D1D2C");
    float height = 1.8f;  // world units, feet to the top of the head
};

// Builds a figure for the 3D games: a capsule body, a sphere head and capsule
// limbs, each limb hanging from a joint object so turning the joint swings it:
//   <name>/Body, <name>/Head, <name>/LeftArm, <name>/RightArm, <name>/LeftLeg, <name>/RightLeg
// (joints at the shoulders and hips; their child "Mesh" holds the drawing). The
// root stands on its origin (feet at y = 0) and faces +Z.
class CharacterBuilder {
public:
    static GameObject* Build(const std::string& name, const CharacterStyle& style = {}, Transform* parent = nullptr);
};

}  // namespace engine
