#pragma once
#include <array>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace MiniGames::WaterSort {

// The inside of the glass and the water in it. The water surface is a level
// line: its height above the lowest point of the glass is
// _FillAmount x _ScaleAndRotationMultiplaier x the upright height, so the
// bottle's curves (worked out here from the glass's shape) keep the surface
// level and the water's amount about the same while the glass tilts, and say
// at which tilt the water reaches the lip.
class BottleShape {
public:
    static constexpr float LayerFill = 0.2f;  // the fill amount of one layer (four layers: 0.8)

    // The curves and tables a bottle is built with.
    struct Tables {
        std::array<float, 5> fillOrderValues{};  // fill amount for 0..4 layers
        std::array<float, 4> rotationValues{};   // tilt (degrees) by rotation index 0..3
        engine::AnimationCurve scaleAndRotation;  // the multiplier by tilt angle (degrees, 0..90)
        engine::AnimationCurve fillAmount;        // the fill at which the water reaches the lip, by tilt
        engine::AnimationCurve rotationSpeed;     // how fast the tilt runs, by tilt
    };

    // The inside outline in unit coordinates (0..1 across, 0..1 up) with a round
    // bottom, for a glass of the given width to height ratio.
    static std::vector<engine::Vector2> Interior(float aspect, int segments = 10);
    // The part of a polygon between two heights along a direction.
    static std::vector<engine::Vector2> ClipBand(const std::vector<engine::Vector2>& poly, engine::Vector2 up,
                                                 float low, float high);
    static float Area(const std::vector<engine::Vector2>& poly);
    // The height along up below which the polygon holds the given area.
    static float LevelForArea(const std::vector<engine::Vector2>& poly, engine::Vector2 up, float area);

    // The tables of a glass whose inside is width x height.
    static Tables Build(float width, float height);
    // The glass outline of that size tilted by degrees (counter-clockwise, about its centre).
    static std::vector<engine::Vector2> Tilted(float width, float height, float degrees);
};

}  // namespace MiniGames::WaterSort
