#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Places the active children in a grid of equal cells: rows or columns filled
// from the start corner, a fixed column or row count or as many as fit, the
// whole block aligned inside the padded rectangle. Each child is sized to the
// cell and anchored to the top left.
class GridLayoutGroup : public Behaviour, public ILayoutController {
public:
    ENGINE_TYPE_NAME("GridLayoutGroup")
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    // Where the block of cells sits: 0 left/top, 0.5 centre, 1 right/bottom.
    struct Alignment {
        float x = 0, y = 0;
    };

    Vector4 padding{0, 0, 0, 0};  // left, right, top, bottom
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Alignment childAlignment;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows the current children take.
    Vector2Int GridSize() const;
    // The width and height the cells need, padding included (for sizing scroll contents).
    Vector2 PreferredSize() const;

    void SetLayout() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int ActiveChildCount() const;
};

}  // namespace engine
