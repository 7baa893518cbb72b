/*
 * Places the active children in equal cells. GridSize turns the child count and constraint into
 * columns and rows, and both PreferredSize and SetLayout build on it, so the reported size matches
 * the placed block. Skipped children must be the same in ActiveChildCount and in SetLayout's loop,
 * or cells would run past the grid.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::OnEnable() {
    Engine::Current().GetSystem<CanvasSystem>().AddLayoutController(this, this);
    // Places the children at once instead of waiting for the canvas system's next pass.
    SetLayout();
}

void GridLayoutGroup::OnDisable() {
    if (auto* s = Engine::Current().FindSystem<CanvasSystem>()) s->RemoveLayoutController(this);
}

int GridLayoutGroup::ActiveChildCount() const {
    int n = 0;
    for (auto& ch : gameObject()->children())
        if (ch->activeSelf() && !ch->destroyRequested()) ++n;
    return n;
}

Vector2Int GridLayoutGroup::GridSize() const {
    int n = ActiveChildCount();
    if (n == 0) return {0, 0};
    int cols = 1, rows = 1;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        // With a count of 3, 7 children give 3 columns and 3 rows, the division rounding up; 2
        // children give 2 columns and 1 row.
        cols = std::min(count, n);
        rows = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(count, n);
        cols = (n + count - 1) / count;
    } else {
        auto* rt = dynamic_cast<RectTransform*>(transform());
        Vector2 size = rt ? rt->rect().size() : Vector2(0);
        // One extra gap is added because n cells have only n - 1 gaps: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3. The 0.001 below keeps rounding from turning that
        // into 2.
        float w = size.x - padding.x - padding.y + spacing.x;
        float h = size.y - padding.z - padding.w + spacing.y;
        int fitX = std::max(1, static_cast<int>(std::floor((w + 0.001f) / (cellSize.x + spacing.x))));
        int fitY = std::max(1, static_cast<int>(std::floor((h + 0.001f) / (cellSize.y + spacing.y))));
        if (startAxis == Axis::Horizontal) {
            cols = std::min(fitX, n);
            rows = (n + cols - 1) / cols;
        } else {
            rows = std::min(fitY, n);
            cols = (n + rows - 1) / rows;
        }
    }
    return {cols, rows};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    Vector2Int g = GridSize();
    float w = padding.x + padding.y + g.x * cellSize.x + std::max(0, g.x - 1) * spacing.x;
    float h = padding.z + padding.w + g.y * cellSize.y + std::max(0, g.y - 1) * spacing.y;
    return {w, h};
}

void GridLayoutGroup::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Vector2Int g = GridSize();
    // Also keeps the divisions by g.x and g.y below from dividing by zero.
    if (g.x == 0) return;
    // Fixed counts flow along the constrained axis the way the count reads.
    bool rowsFirst = startAxis == Axis::Horizontal;
    if (constraint == Constraint::FixedColumnCount) rowsFirst = true;
    if (constraint == Constraint::FixedRowCount) rowsFirst = false;
    Vector2 block(g.x * cellSize.x + (g.x - 1) * spacing.x, g.y * cellSize.y + (g.y - 1) * spacing.y);
    Vector2 size = rt->rect().size();
    float innerW = size.x - padding.x - padding.y, innerH = size.y - padding.z - padding.w;
    // With 400 inside and a block of 320, an alignment of 0.5 shifts it by 40. A block wider than
    // the space gives a negative shift and overflows.
    float startX = padding.x + (innerW - block.x) * childAlignment.x;
    float startY = padding.z + (innerH - block.y) * childAlignment.y;  // from the top
    bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    int i = 0;
    for (auto& ch : gameObject()->children()) {
        if (!ch->activeSelf() || ch->destroyRequested()) continue;
        auto* c = dynamic_cast<RectTransform*>(ch->transform());
        if (!c) {
            // A child without a RectTransform can't be placed but still uses up its cell, as it
            // was counted.
            ++i;
            continue;
        }
        // In a grid of 3 columns and 2 rows, child 4 lands in column 1, row 1 when rows fill
        // first, and in column 2, row 0 otherwise.
        int col = rowsFirst ? i % g.x : i / g.y;
        int row = rowsFirst ? i / g.x : i % g.y;
        ++i;
        if (flipX) col = g.x - 1 - col;
        if (flipY) row = g.y - 1 - row;
        float left = startX + col * (cellSize.x + spacing.x);
        float top = startY + row * (cellSize.y + spacing.y);
        c->SetAnchors({0, 1}, {0, 1});
        c->set_sizeDelta(cellSize);
        Vector2 piv = c->pivot();
        // The position is that of the pivot, with y pointing up from the top left anchor: left
        // 110, top 0, a cell of 100 and a centred pivot give (160, -50).
        c->set_anchoredPosition({left + piv.x * cellSize.x, -top - (1.0f - piv.y) * cellSize.y});
    }
}

}  // namespace engine
