/*
 * Simulated fingers and a hovering mouse act on small canvases, and the handler calls that result
 * are compared by kind, order and pointer id. Recorder and Cell append to the one log owned by
 * PointerScene, so calls on several objects form a single sequence. Input given through
 * InputSimulator is followed by RunFrames before anything is checked, while the harness's own
 * Press, Move and Drag are checked straight away. Clearing the log between steps limits each
 * comparison to the latest step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using uitest::Screen;

namespace {

// Writes every pointer event it gets into a shared log: "name:event:finger".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Borrowed from the scene and dereferenced without a check, so it has to be set before the
    // first pointer event; the AddComponent initialisers do that.
    std::vector<std::string>* log = nullptr;
    void Put(const char* what, const PointerEventData& e) {
        // Finger 1 pressing "Right" gives "Right:down:1".
        log->push_back(gameObject()->name() + ":" + what + ":" + std::to_string(e.pointerId));
    }
    void OnPointerEnter(PointerEventData& e) override { Put("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Put("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Put("down", e); }
    void OnPointerUp(PointerEventData& e) override { Put("up", e); }
    void OnPointerClick(PointerEventData& e) override { Put("click", e); }
};

// A draggable cell that follows the finger and, dropped on another cell, swaps contents.
class Cell : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler {
public:
    std::string item;
    // Anchored position at the start of the drag; OnEndDrag puts the cell back here whether or not
    // a drop happened.
    Vector2 home{0, 0};
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData& e) override {
        // The cell needs a RectTransform and a Graphic on its own object, as neither lookup is
        // checked for null.
        home = dynamic_cast<RectTransform*>(transform())->anchoredPosition();
        GetComponent<Graphic>()->raycastTarget = false;  // let the drop reach what lies below
        log->push_back(gameObject()->name() + ":begin:" + std::to_string(e.pointerId));
    }
    void OnDrag(PointerEventData& e) override {
        auto* rt = dynamic_cast<RectTransform*>(transform());
        // Adding the delta keeps the point where the finger took hold; setting the finger's
        // position instead would make the cell jump to centre on it.
        rt->set_anchoredPosition(rt->anchoredPosition() + e.delta);
    }
    void OnEndDrag(PointerEventData&) override {
        dynamic_cast<RectTransform*>(transform())->set_anchoredPosition(home);
        // Without this the cell could not be pressed again; the two-cell test drags A several
        // times.
        GetComponent<Graphic>()->raycastTarget = true;
        log->push_back(gameObject()->name() + ":end");
    }
    void OnDrop(PointerEventData& e) override {
        // The dragged object must carry a Cell too. When a cell is dropped on itself, both sides
        // of the swap are the same string and the item stays as it was.
        auto* from = e.pointerDrag->GetComponent<Cell>();
        log->push_back(gameObject()->name() + ":drop<-" + e.pointerDrag->name());
        std::swap(from->item, item);
    }
};

// Members are initialised in declaration order, so the harness exists before MakeCanvas runs.
struct PointerScene {
    engine::testing::Harness h;
    Canvas* canvas = uitest::MakeCanvas();
    std::vector<std::string> log;

    // Builds a rectangle that the ray cast can hit, through its Graphic, and that reports its
    // events, through its Recorder.
    RectTransform* Target(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* rt = uitest::MakeRect(name, parent, pos, size);
        rt->gameObject()->AddComponent<Graphic>();
        // The Recorder keeps the address of this scene's log, so the scene must stay where it is
        // while its objects live.
        rt->gameObject()->AddComponent<Recorder>([this](Recorder& r) { r.log = &log; });
        return rt;
    }
};

}  // namespace

TEST(UiPointer, EnterExitDownUpClickPerFinger) {
    PointerScene s;
    // Left covers x from -300 to -100 and Right from 100 to 300, which leaves x = 0 over neither.
    auto* left = s.Target("Left", s.canvas->transform(), {-200, 0}, {200, 200});
    auto* right = s.Target("Right", s.canvas->transform(), {200, 0}, {200, 200});
    (void)left;
    (void)right;
    s.h.RunFrames(1);

    InputSimulator::Press(Screen(-200, 0), 0);
    InputSimulator::Press(Screen(200, 0), 1);
    s.h.RunFrames(1);
    // Each finger enters before it presses. Finger 2 was not put down, so it is over nothing.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Left:enter:0", "Left:down:0", "Right:enter:1", "Right:down:1"}));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2));

    s.log.clear();
    InputSimulator::Move(Screen(0, 0), 0);  // finger 0 slides off onto the bare canvas
    s.h.RunFrames(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Left:exit:0"}));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));

    s.log.clear();
    InputSimulator::Release(Screen(0, 0), 0);
    InputSimulator::Release(Screen(200, 0), 1);
    s.h.RunFrames(1);
    // Left still gets the up of finger 0, because the up goes to the object that was pressed, but
    // no click, because the finger lifted elsewhere. Right was released where it was pressed, so
    // it clicks, and then loses the pointer as the finger disappears.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Left:up:0", "Right:up:1", "Right:click:1", "Right:exit:1"}));
    // In the frame a finger lifts, it still tells where it lifted; the frame after, it is gone.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    s.h.RunFrames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
}

TEST(UiPointer, OverUiFollowsHoverAndMasks) {
    PointerScene s;
    auto* viewport = uitest::MakeRect("Viewport", s.canvas->transform(), {0, 0}, {400, 400});
    // The first padding component insets the left side: the viewport spans x from -200 to 200, the
    // mask lets through -150 to 200.
    viewport->gameObject()->AddComponent<RectMask2D>([](RectMask2D& m) { m.padding = Vector4(50, 0, 0, 0); });
    // Wide covers x from -500 to 500 and y from -50 to 50. So x = 300 and x = -180 lie on it but
    // are masked away, while y = 100 is inside the mask but misses it; the viewport has no Graphic
    // of its own to hit.
    s.Target("Wide", viewport, {0, 0}, {1000, 100});
    s.h.RunFrames(1);

    struct Case {
        const char* name;
        Vector2 point;
        bool over;
    };
    const Case cases[] = {
        {"inside the mask", Screen(0, 0), true},
        {"in the left padding", Screen(-180, 0), false},
        {"right of the mask", Screen(300, 0), false},
        {"inside but above the child", Screen(0, 100), false},
    };
    for (const auto& c : cases) {
        InputSimulator::Hover(c.point);
        s.h.RunFrames(1);
        // Pointer id -1 stands for the mouse, which hovers without a press.
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(-1), c.over) << c.name << " (mouse)";
        s.h.Press(c.point, 3);
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(3), c.over) << c.name << " (finger)";
        // Lifts the finger so that the next case starts with a fresh press.
        s.h.Release(c.point, 3);
    }
}

TEST(UiPointer, DragAndDropBetweenTwoCells) {
    PointerScene s;
    auto make = [&](const char* name, Vector2 pos, const char* item) {
        auto* rt = uitest::MakeRect(name, s.canvas->transform(), pos, {200, 200});
        rt->gameObject()->AddComponent<Graphic>();
        return rt->gameObject()->AddComponent<Cell>([&](Cell& c) {
            c.item = item;
            c.log = &s.log;
        });
    };
    Cell* a = make("A", {-300, 0}, "apple");
    Cell* b = make("B", {300, 0}, "pear");
    s.h.RunFrames(1);

    // The end point is off B's centre but well inside it, as B covers x from 200 to 400 and y from
    // -100 to 100.
    s.h.Drag(Screen(-300, 0), Screen(300, 20), 0.3f, 0);
    // The drop comes before the end of the drag, and it finds B because A stopped being a ray-cast
    // target in OnBeginDrag.
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:begin:0", "B:drop<-A", "A:end"}));
    EXPECT_EQ(a->item, "pear");
    EXPECT_EQ(b->item, "apple");
    // Contents change places, cells do not: OnEndDrag has returned A to its home.
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(a->transform())->anchoredPosition().x, -300);

    // Released over nothing: the drag ends without a drop.
    s.log.clear();
    s.h.Drag(Screen(-300, 0), Screen(0, 600), 0.3f, 0);
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:begin:0", "A:end"}));

    // A movement under the drag threshold is no drag at all.
    s.log.clear();
    s.h.Drag(Screen(-300, 0), Screen(-295, 0), 0.1f, 0);
    EXPECT_TRUE(s.log.empty());
}

TEST(UiPointer, ClickInsideADragAreaIsLostOnceTheDragBegins) {
    PointerScene s;
    auto* area = uitest::MakeRect("Area", s.canvas->transform(), {0, 0}, {800, 800});
    area->gameObject()->AddComponent<Graphic>();
    area->gameObject()->AddComponent<Cell>([&](Cell& c) { c.log = &s.log; });
    // Item handles presses but not drags, so a drag that starts on it goes to its parent, Area.
    s.Target("Item", area, {0, 0}, {200, 200});
    s.h.RunFrames(1);

    // The finger is still over Item when it lifts, yet no click may appear in the log, since a
    // drag has begun. Area is both the dragged object and the receiver of the drop.
    s.h.Drag(Screen(0, 0), Screen(0, 150), 0.2f, 0);
    // The area follows the finger, so the item stays under it: the drop reaches the area through it.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Item:enter:0", "Item:down:0", "Area:begin:0", "Item:up:0",
                                               "Area:drop<-Area", "Area:end", "Item:exit:0"}));
}

TEST(UiPointer, CancelledTouchEndsTheDragWithoutClickOrDrop) {
    PointerScene s;
    auto* cellRt = uitest::MakeRect("A", s.canvas->transform(), {0, 0}, {200, 200});
    cellRt->gameObject()->AddComponent<Graphic>();
    // Both components sit on one object and share the log, which shows how pointer and drag events
    // interleave.
    cellRt->gameObject()->AddComponent<Recorder>([&](Recorder& r) { r.log = &s.log; });
    cellRt->gameObject()->AddComponent<Cell>([&](Cell& c) { c.log = &s.log; });
    s.h.RunFrames(1);
    s.h.Press(Screen(0, 0));
    s.h.Move(Screen(0, 60));
    // Throws away the enter, down and begin entries, leaving what the cancel and the frame before
    // it bring.
    s.log.clear();
    InputSimulator::Cancel(0);
    s.h.RunFrames(1);
    // The dragged cell is no ray-cast target while dragged, so the pointer has already left it.
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:exit:0", "A:up:0", "A:end"}));
}
