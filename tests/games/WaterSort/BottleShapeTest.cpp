/*
 * Checks the bottle's tilt tables against areas measured on its polygon. Build makes the tables
 * for one glass size; Tilted, ClipBand and Area then give the water that would be drawn at an
 * angle. The tables are right when that area hardly changes with the tilt and each pouring angle
 * leaves whole layers behind.
 */
#include <gtest/gtest.h>

#include "games/puzzle/WaterSort/BottleShape.h"

using MiniGames::WaterSort::BottleShape;

namespace {
constexpr float kW = 0.9f, kH = 2.5f;

// The water the bottle routine draws: the glass area below its level line.
float DrawnArea(const BottleShape::Tables& t, float degrees, float fill) {
    auto poly = BottleShape::Tilted(kW, kH, degrees);
    // The lowest corner changes with the tilt, so it is found first and the level is measured up
    // from it.
    float low = 1e9f;
    for (auto& p : poly) low = std::min(low, p.y);
    float level = low + fill * t.scaleAndRotation.Evaluate(degrees) * kH;
    return BottleShape::Area(BottleShape::ClipBand(poly, {0, 1}, low, level));
}
}  // namespace

TEST(BottleShape, TheLevelLineKeepsTheWaterWhileTheGlassTilts) {
    auto t = BottleShape::Build(kW, kH);
    for (int layers = 1; layers <= 4; ++layers) {
        // Indexed by the number of layers, from 0 for empty to 4 for full.
        float fill = t.fillOrderValues[layers];
        float upright = DrawnArea(t, 0, fill);
        for (float deg : {20.0f, 45.0f, 70.0f}) {
            if (t.fillAmount.Evaluate(deg) < fill) continue;  // past the lip: it would be pouring
            EXPECT_NEAR(DrawnArea(t, deg, fill), upright, upright * 0.25f) << layers << " layers at " << deg;
        }
    }
}

TEST(BottleShape, EachTiltLeavesItsLayersAtTheLip) {
    auto t = BottleShape::Build(kW, kH);
    float last = 0;
    for (int i = 0; i < 4; ++i) {
        float angle = t.rotationValues[i];
        EXPECT_GT(angle, last);
        EXPECT_LE(angle, 90.0f);
        // Index 0 leaves three layers at the lip and index 3 leaves none, hence 3 - i.
        EXPECT_NEAR(t.fillAmount.Evaluate(angle), t.fillOrderValues[3 - i], 0.02f) << "rotation index " << i;
        last = angle;
    }
    EXPECT_GT(t.fillAmount.Evaluate(0), t.fillOrderValues[4]) << "a full bottle standing upright does not spill";
}

TEST(BottleShape, ABandOfTheGlassIsThePartBetweenItsHeights) {
    auto poly = BottleShape::Tilted(1.0f, 2.0f, 0);
    float whole = BottleShape::Area(poly);
    EXPECT_NEAR(BottleShape::Area(BottleShape::ClipBand(poly, {0, 1}, -5, 5)), whole, 1e-4f);
    EXPECT_NEAR(BottleShape::Area(BottleShape::ClipBand(poly, {0, 1}, 0, 1)), 1.0f, 1e-4f);  // the straight upper half
    // A band of no height gives no polygon at all.
    EXPECT_TRUE(BottleShape::ClipBand(poly, {0, 1}, 0.5f, 0.5f).empty());
    float level = BottleShape::LevelForArea(poly, {0, 1}, whole * 0.5f);
    EXPECT_NEAR(BottleShape::Area(BottleShape::ClipBand(poly, {0, 1}, -5, level)), whole * 0.5f, 1e-3f);
}
