/*
 * Keeps the cell views in step with a FlowBoard. SetMap fills the board, binds the tracing to it,
 * makes the views and fits them to the screen. Update then refits after a screen change, turns the
 * touch into cell units for the tracing and redraws the views from the board's state. Sounds,
 * bounces and the win come back through the callbacks that Awake sets.
 */
#include "games/puzzle/FlowFree/BoardManager.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/Manager/GamePlayManager.h"
#include "games/Shared/MiniGameScene.h"
#include "hub/BaseLib/UIFocus.h"

using namespace engine;

namespace MiniGames::FlowFree {

namespace {
TraceInput::Phase PhaseOf(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return TraceInput::Phase::Began;
        case TouchPhase::Moved: return TraceInput::Phase::Moved;
        // A touch the system takes away (a call, the app losing focus) ends the
        // drag as a release would, so no marker or pending cut is left behind.
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return TraceInput::Phase::Ended;
        default: return TraceInput::Phase::Stationary;
    }
}
}  // namespace

void BoardManager::Awake() {
    // The callbacks share this Ref and test it before use, so a call that finds it empty does
    // nothing.
    Ref<BoardManager> self(this);
    _board.onWin = [self] {
        if (self) self->OnWin();
    };
    // The outer isPlaying is read at each call, not copied here, so the controller may set it
    // after Awake. Unset counts as playing; an empty self does not.
    _traceInput.isPlaying = [self] { return self && (!self->isPlaying || self->isPlaying()); };
    _traceInput.onTouchSound = [self] {
        if (self) games::MiniGameScene::Play(self->_sfxTouch.get());
    };
    _traceInput.onConnectSound = [self] {
        if (self) self->OnConnect();
    };
    _traceInput.onCutSound = [self] {
        if (self) games::MiniGameScene::Play(self->_sfxCut.get());
    };
}

void BoardManager::Start() { transform()->set_position({0, 0, 0}); }

// Can still be null when there is no main camera, so callers test the result.
Camera* BoardManager::Cam() const { return _camera ? _camera.get() : Camera::main(); }

// The order matters: the views read the FlowCells while they are made, so the board is filled
// first, and the fit needs the new width and height, so it comes last.
void BoardManager::SetMap(const Logic::Level& level) {
    for (auto& c : _cells)
        if (c) engine::Destroy(c->gameObject());
    _cells.clear();
    transform()->set_localScale({1, 1, 1});
    _board.SetMap(level);
    // The tracing gets a pointer to the member board, which is refilled in place from level to
    // level.
    _traceInput.Init(&_board, level._pathCount);
    _cells.reserve(static_cast<size_t>(_board.Width() * _board.Height()));
    // Row by row, which gives the index r * width + c that the other methods use: on a board 5
    // wide, column 2 of row 1 is view 7.
    for (int r = 0; r < _board.Height(); ++r)
        for (int c = 0; c < _board.Width(); ++c)
            _cells.emplace_back(CellView::Create(transform(), _board.Cell({c, r}), {c, r}, _skinPackage));
    if (_circleFinger) _circleFinger->gameObject()->SetActive(false);
    if (_frame) {
        float w = static_cast<float>(_board.Width()), h = static_cast<float>(_board.Height());
        // Cell centres run from 0 to w - 1, so a 5 by 5 board has its middle at (2, -2). The frame
        // is then 5.24 across, 0.12 beyond the cells on each side.
        _frame->transform()->set_localPosition({(w - 1) / 2, -(h - 1) / 2, 0});
        _frame->size = {w + 0.24f, h + 0.24f};
    }
    MapRescaling();
}

BoardFit::Screen BoardManager::ScreenNow() const {
    BoardFit::Screen s;
    s.width = Screen::width();
    s.height = Screen::height();
    s.referenceWidth = _referenceWidth;
    s.upperPanel = _upperPanel ? _upperPanel->rect().height : 0.0f;
    // Without a lower panel the value stays unset and the fit uses its own default band.
    if (_lowerPanel) s.lowerPanel = _lowerPanel->rect().height;
    if (Camera* cam = Cam()) s.orthographicSize = cam->orthographicSize;
    return s;
}

void BoardManager::MapRescaling() {
    _fit = BoardFit::Fit(ScreenNow(), _board.Width(), _board.Height());
    if (Camera* cam = Cam()) cam->transform()->set_position(_fit.cameraPosition);
    float s = _fit.scaleFactor;
    transform()->set_localScale({s, s, s});
}

// Rows grow downward while world y grows upward, hence the minus: at scale 2, column 2 of row 1
// lies at (4, -2) from the board's position.
Vector3 BoardManager::CellPosition(Utils::Coord at) const {
    return transform()->position() + Vector3(at.X, -at.Y, 0) * _fit.scaleFactor;
}

void BoardManager::Update() {
    BoardFit::Screen now = ScreenNow();
    // The fit stores the width less 150, so 150 is added back before comparing: 1080 is stored as
    // 930. Both sizes are stored even when there is no room for a board, so an unchanged screen is
    // not refitted every frame.
    if (now.width != _fit.screenWidth + 150 || BoardFit::FreeBand(now) != _fit.screenHeight) MapRescaling();
    ProcessInput();
    ShowCells();
}

void BoardManager::ProcessInput() {
    bool touchDown = Input::touchCount() > 0;
    // A drag that started on the board is followed to its release, even when the
    // finger slides over a button on its way.
    bool overUI = touchDown && !_traceInput.fingerShown() && MyLib::UIFocus::CheckFocus();
    // FrameInput also moves the win lock on by a step, so it must be called just once a frame.
    if (!_board.FrameInput(touchDown, overUI)) return;
    Camera* cam = Cam();
    if (!cam || _fit.scaleFactor <= 0) return;
    Touch touch = Input::GetTouch(0);
    Vector3 world = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    Vector3 local = world - transform()->position();
    // Dividing by the scale gives cell units with y still upward: at scale 2 an offset of (4, -2)
    // becomes u = 2, v = -1, the centre of column 2, row 1.
    float u = local.x / _fit.scaleFactor, v = local.y / _fit.scaleFactor;
    _traceInput.ProcessTouch(PhaseOf(touch.phase), u, v);
    if (_circleFinger) {
        // Read after ProcessTouch, so the marker follows the state this touch has just set.
        _circleFinger->gameObject()->SetActive(_traceInput.fingerShown());
        if (_traceInput.fingerShown()) {
            Color c = _skinPackage.Of(_traceInput.currentTraceColor()).pointColor;
            c.a = 0.5f;
            _circleFinger->color = c;
            _circleFinger->transform()->set_position({world.x, world.y, 0});
            float d = 1.4f * _fit.scaleFactor;
            _circleFinger->transform()->set_localScale({d, d, 1});
        }
    }
}

// Show sets visibility, colours and the line's place and size but leaves the scales of tile and
// dot alone, so running it each frame does not disturb a bounce.
void BoardManager::ShowCells() {
    for (int r = 0; r < _board.Height(); ++r)
        for (int c = 0; c < _board.Width(); ++c)
            if (auto& view = _cells[static_cast<size_t>(r * _board.Width() + c)])
                view->Show(_board.Cell({c, r}), _skinPackage);
}

void BoardManager::ShowPath() {
    _traceInput.ShowPath();
    ShowCells();
}

void BoardManager::OnConnect() {
    games::MiniGameScene::Play(_sfxConnect.get());
    // Both end points of the joined colour bounce.
    Utils::Coord head = _traceInput.lastColorCell();
    // Cell does no range check of its own, so a position off the board must stop here.
    if (!_board.Inside(head)) return;
    int id = _board.Cell(head).ID;
    for (int r = 0; r < _board.Height(); ++r)
        for (int c = 0; c < _board.Width(); ++c)
            if (_board.Cell({c, r}).IsEnd() && _board.Cell({c, r}).ID == id)
                if (auto& view = _cells[static_cast<size_t>(r * _board.Width() + c)]) view->Bounce();
}

// Each step right or down adds 0.04 s to the wave, so the far corner of a 5 by 5 board starts
// after 0.32 s. The game hears of the win at once, without waiting for the wave.
void BoardManager::OnWin() {
    if (_circleFinger) _circleFinger->gameObject()->SetActive(false);
    ShowCells();
    // A wave across the board from its top left corner.
    for (int r = 0; r < _board.Height(); ++r)
        for (int c = 0; c < _board.Width(); ++c)
            if (auto& view = _cells[static_cast<size_t>(r * _board.Width() + c)]) view->Flash(0.04f * (r + c));
    if (auto* gm = GamePlayManager::I()) gm->GameWin();
}

}  // namespace MiniGames::FlowFree
