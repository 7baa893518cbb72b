/*
 * Draws one cell from sprites that are made once and then only switched, tinted and placed. Create
 * builds the parts under the board's transform and calls Show for the first look; later calls to
 * Show bring the same parts up to the cell's current state. Bounce and Flash animate the scale of
 * the dot and the tile, which Show does not write.
 */
#include "games/puzzle/FlowFree/CellView.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "games/puzzle/FlowFree/FlowArt.h"

using namespace engine;

namespace MiniGames::FlowFree {

namespace {
constexpr float kDot = 0.64f;   // end-point dot, in cells
constexpr float kHead = 0.46f;  // head of an unfinished pipe
constexpr float kWall = 0.12f;  // thick wall bar

// Higher values draw on top: the dot covers the pipe that runs into it, and walls stay visible
// over everything else in the cell.
enum Order { TileOrder = 0, LineOrder = 2, DotOrder = 3, HeadOrder = 4, WallOrder = 5 };

// The scale fits sprites that are one unit across, so a disc at 0.64 covers 0.64 of a cell.
SpriteRenderer* Part(Transform* parent, const char* name, std::shared_ptr<Sprite> sprite, int order, float scale) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localScale({scale, scale, 1});
    return go->AddComponent<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = std::move(sprite);
        r.sortingOrder = order;
    });
}

// The length comes from the sliced size and not from the transform's scale, which would stretch
// the rounded corners too.
SpriteRenderer* Bar(Transform* parent, const char* name, Vector3 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    return go->AddComponent<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = FlowArt::Wall();
        r.drawMode = SpriteDrawMode::Sliced;
        r.size = size;
        r.sortingOrder = WallOrder;
        r.color = Color::FromHex("#E9ECFF");
    });
}
}  // namespace

CellView* CellView::Create(Transform* board, const FlowCell& cell, Utils::Coord at, const SkinPackage& skin) {
    auto* go = GameObject::Create("Cell" + std::to_string(at.Y) + "_" + std::to_string(at.X), board);
    // Placed in cell units with rows going down; the board's own scale turns them into world size.
    go->transform()->set_localPosition({static_cast<float>(at.X), static_cast<float>(-at.Y), 0});
    Transform* t = go->transform();
    return go->AddComponent<CellView>([&](CellView& v) {
        v._startCell = Part(t, "StartCell", FlowArt::Tile(), TileOrder, 1.0f);
        v._line = Part(t, "Line", FlowArt::Pipe(), LineOrder, 1.0f);
        v._line->drawMode = SpriteDrawMode::Sliced;
        v._point = Part(t, "Point", FlowArt::Circle(), DotOrder, kDot);
        v._circleTrace = Part(t, "CircleTrace", FlowArt::Circle(), HeadOrder, kHead);
        // Thick walls never change within a level: only the shown ones are made.
        const float h = 0.5f, len = 1.0f + kWall;
        // Each bar is centred on an edge of the cell, half a unit from the middle. Its length of
        // 1.12 adds half a wall's thickness at both ends, so bars that meet at a corner close it.
        const Vector3 pos[4] = {{0, h, 0}, {0, -h, 0}, {-h, 0, 0}, {h, 0, 0}};
        const Vector2 size[4] = {{len, kWall}, {len, kWall}, {kWall, len}, {kWall, len}};
        const char* names[4] = {"UpWallThick", "DownWallThick", "LeftWallThick", "RightWallThick"};
        for (int side = 0; side < 4; ++side)
            if (cell.thickWalls[side]) v._thickWalls[side] = Bar(t, names[side], pos[side], size[side]);
        // Comes after the parts are made, since Show skips the ones that are unset.
        v.Show(cell, skin);
    });
}

void CellView::Show(const FlowCell& cell, const SkinPackage& skin) {
    if (_startCell) {
        _startCell->gameObject()->SetActive(cell.startCellShown);
        _startCell->color = cell.tileColor ? skin.Of(cell.tileColor).cellColor : skin.defaultTile;
    }
    if (_point) {
        _point->gameObject()->SetActive(cell.pointShown);
        _point->color = skin.Of(cell.ID).pointColor;
    }
    using S = FlowCell::Segment;
    // A Dot segment has no length, so no bar is drawn for it.
    bool segment = cell.lineShown && cell.segment != S::None && cell.segment != S::Dot;
    if (_line) {
        _line->gameObject()->SetActive(segment);
        if (segment) {
            // From the cell's centre over the previous cell's centre, the round
            // end reaching as far again, so that turns close smoothly.
            const float w = FlowArt::kPipeWidth, len = 1.0f + w;
            // The bar's middle lies halfway to the neighbour. With a width of 0.32 the length is
            // 1.32: one cell from centre to centre, plus 0.16 past each centre for the round ends.
            Vector3 pos{0, 0, 0};
            Vector2 size{w, len};
            switch (cell.segment) {
                case S::Up: pos = {0, 0.5f, 0}; break;
                case S::Down: pos = {0, -0.5f, 0}; break;
                case S::Right: pos = {0.5f, 0, 0}, size = {len, w}; break;
                case S::Left: pos = {-0.5f, 0, 0}, size = {len, w}; break;
                default: break;
            }
            _line->transform()->set_localPosition(pos);
            _line->size = size;
            _line->color = skin.Of(cell.lineColor).pointColor;
        }
    }
    if (_circleTrace) {
        // End points already show their dot, so the head appears only on a plain cell that holds a
        // coloured pipe.
        bool head = cell.circleTraceShown && cell.lineShown && !cell.pointShown && cell.lineColor > 0;
        _circleTrace->gameObject()->SetActive(head);
        if (head) _circleTrace->color = skin.Of(cell.lineColor).pointColor;
    }
}

void CellView::Bounce() {
    if (!_point) return;
    Transform* t = _point->transform();
    // Ends a bounce still running on this transform, so that two punches do not add up on the same
    // scale.
    Tweens::Kill(t, true);
    Tweens::PunchScale(t, {0.22f, 0.22f, 0}, 0.3f, 6, 0.6f);
}

void CellView::Flash(float delay) {
    if (!_startCell) return;
    Transform* t = _startCell->transform();
    Tweens::Kill(t, true);
    Tweens::PunchScale(t, {0.16f, 0.16f, 0}, 0.35f, 5, 0.5f)->SetDelay(delay);
}

}  // namespace MiniGames::FlowFree
