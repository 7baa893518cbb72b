/*
 * Supplies the fixed colour table and looks colours up by 1-based id, falling back for ids outside
 * it.
 */
#include "games/puzzle/FlowFree/SkinPackage.h"

namespace MiniGames::FlowFree {

SkinPackage SkinPackage::Default() {
    static const char* const kPoints[kColors] = {
        "#FF3B5C", "#3A86FF", "#06D6A0", "#FFD60A", "#FF8C42", "#00D1FF", "#A463FF", "#FF5CE1",
        "#A1785C", "#F1F1F6", "#8BE33A", "#9AA0B8", "#00A896", "#FFAFC5", "#D4A72C", "#6D7CFF"};
    SkinPackage skin;
    skin.defaultTile = engine::Color::FromHex("#1C2145");
    for (const char* hex : kPoints) {
        engine::Color point = engine::Color::FromHex(hex);
        // A joined pipe lights its tiles with a deep shade of its own colour.
        engine::Color tile = engine::Color::Lerp(skin.defaultTile, point, 0.42f);
        skin.CellColors.push_back({tile, point});
    }
    return skin;
}

CellColor SkinPackage::Of(int colorId) const {
    // Id 0, an uncoloured cell, also lands here.
    if (colorId < 1 || colorId > static_cast<int>(CellColors.size())) return {defaultTile, engine::Color::white()};
    return CellColors[static_cast<size_t>(colorId - 1)];
}

}  // namespace MiniGames::FlowFree
