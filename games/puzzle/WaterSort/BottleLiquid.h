#pragma once
#include <array>

#include "engine/core/Color.h"
#include "games/puzzle/WaterSort/LevelData.h"

namespace MiniGames::WaterSort {

// The water in one bottle: up to 4 layers, bottom first, and the bottle's pour
// bookkeeping. A bottle never holds more than 4 layers.
class BottleLiquid {
public:
    static constexpr int Capacity = 4;

    // Layers from the data (listed top first); absent layers are (0, 0, 0, 0).
    void SetColors(const BottleData& data);
    // Recomputes the top colour, the top run and the rotation index.
    void UpdateTopColorValue();
    // Whether a pour of this colour may enter: empty, or room and the same top colour.
    bool FillBottleCheck(const engine::Color& color) const;
    // Empty, or four layers of one colour.
    bool IsComplete() const;
    bool IsEmpty() const { return numberOfColorsInBottle == 0; }
    int Room() const { return Capacity - numberOfColorsInBottle; }

    // Takes n layers off the top (n no more than the layers held).
    void RemoveTop(int n);
    // Adds n layers of a colour on top (n no more than the room).
    void AddTop(const engine::Color& color, int n);

    std::array<engine::Color, Capacity> bottleColors{};
    int numberOfColorsInBottle = 0;
    engine::Color topColor = engine::Color::clear();
    int numberOfTopColorLayer = 0;
    int rotationIndex = 0;
    int CountBottleFocusing = 0;  // pours on their way into this bottle
    bool IsFilling = false;       // this bottle is pouring
    bool IsFinished = false;      // filled to four of one colour by a pour: no more taps
};

}  // namespace MiniGames::WaterSort
