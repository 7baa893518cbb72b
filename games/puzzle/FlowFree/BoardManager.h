#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/Audio/AudioCueSO.h"
#include "games/puzzle/FlowFree/BoardFit.h"
#include "games/puzzle/FlowFree/CellView.h"
#include "games/puzzle/FlowFree/FlowBoard.h"
#include "games/puzzle/FlowFree/SkinPackage.h"
#include "games/puzzle/FlowFree/TraceInput.h"

namespace MiniGames::FlowFree {

// The flow puzzle's board on screen: builds the cells of a level, fits the board
// between the top and bottom UI bands, hands the touches on the board to the
// tracing, shows the pipes as they change and reports the win to the game.
class BoardManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.FlowFree.BoardManager")

    float _referenceWidth = 1080;  // the canvas's reference width
    engine::Ref<engine::RectTransform> _upperPanel, _lowerPanel;  // the UI bands the board stays clear of
    engine::Ref<engine::SpriteRenderer> _circleFinger;            // the marker under the finger
    engine::Ref<engine::SpriteRenderer> _frame;                   // the panel behind the cells (sliced)
    engine::Ref<AudioCueSO> _sfxTouch, _sfxConnect, _sfxCut;
    engine::Ref<engine::Camera> _camera;  // the main camera when unset
    SkinPackage _skinPackage = SkinPackage::Default();
    // Whether the game is in play (the hint works only then); true when unset.
    std::function<bool()> isPlaying;

    void SetMap(const Logic::Level& level);
    void MapRescaling();
    // The hint button.
    void ShowPath();
    void SetActiveUpdate(bool active) { _board.SetActiveUpdate(active); }

    const FlowBoard& board() const { return _board; }
    const TraceInput& trace() const { return _traceInput; }
    float scaleFactor() const { return _fit.scaleFactor; }
    CellView* View(Utils::Coord at) const {
        return _board.Inside(at) ? _cells[static_cast<size_t>(at.Y * _board.Width() + at.X)].get() : nullptr;
    }
    // The world position of a cell's centre.
    engine::Vector3 CellPosition(Utils::Coord at) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    BoardFit::Screen ScreenNow() const;
    engine::Camera* Cam() const;
    void ProcessInput();
    void ShowCells();
    void OnConnect();
    void OnWin();

    FlowBoard _board;
    TraceInput _traceInput;
    std::vector<engine::Ref<CellView>> _cells;  // [row * width + column]
    BoardFit _fit;
};

}  // namespace MiniGames::FlowFree
