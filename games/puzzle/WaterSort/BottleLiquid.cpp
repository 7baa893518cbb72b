/*
 * Keeps one bottle's layers in an array with the bottom at index 0, and derives the top colour and
 * top run from it. SetColors, RemoveTop and AddTop each end in UpdateTopColorValue, so
 * FillBottleCheck and IsComplete read current values; code that writes the public fields directly
 * has to call it too.
 */
#include "games/puzzle/WaterSort/BottleLiquid.h"

#include <algorithm>

namespace MiniGames::WaterSort {

void BottleLiquid::SetColors(const BottleData& data) {
    int count = data.LayerCount();
    // Reverses the list: with 3 colours, index 0 takes colors[2], index 2 takes colors[0] and
    // index 3 is cleared.
    for (int j = 0; j < Capacity; ++j)
        bottleColors[j] = j < count ? data.colors[count - 1 - j] : engine::Color::clear();
    numberOfColorsInBottle = count;
    CountBottleFocusing = 0;
    IsFilling = false;
    IsFinished = false;
    UpdateTopColorValue();
}

void BottleLiquid::UpdateTopColorValue() {
    if (numberOfColorsInBottle == 0) {
        // topColor and rotationIndex keep their old values here, so test for an empty bottle
        // before reading them.
        numberOfTopColorLayer = 0;
        return;
    }
    int top = numberOfColorsInBottle - 1;
    topColor = bottleColors[top];
    int run = 1;
    for (int i = top - 1; i >= 0 && bottleColors[i] == bottleColors[i + 1]; --i) ++run;
    numberOfTopColorLayer = run;
    // This is 3 minus the layers left once the whole run is gone: 4 layers with a run of 2 give 1.
    rotationIndex = run - numberOfColorsInBottle + 3;
}

bool BottleLiquid::FillBottleCheck(const engine::Color& color) const {
    if (numberOfColorsInBottle == 0) return true;
    return numberOfColorsInBottle < Capacity && topColor == color;
}

bool BottleLiquid::IsComplete() const {
    return numberOfColorsInBottle == 0 || numberOfTopColorLayer == Capacity;
}

void BottleLiquid::RemoveTop(int n) {
    n = std::clamp(n, 0, numberOfColorsInBottle);
    for (int i = 0; i < n; ++i) bottleColors[--numberOfColorsInBottle] = engine::Color::clear();
    UpdateTopColorValue();
}

void BottleLiquid::AddTop(const engine::Color& color, int n) {
    n = std::clamp(n, 0, Room());
    for (int i = 0; i < n; ++i) bottleColors[numberOfColorsInBottle++] = color;
    UpdateTopColorValue();
}

}  // namespace MiniGames::WaterSort
