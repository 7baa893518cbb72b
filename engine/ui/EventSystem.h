#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class BaseRaycaster;
struct Touch;

// Turns the frame's touches into pointer events, one pointer per finger:
// enter/exit as the finger moves over objects, down/up/click, begin-drag/drag/
// end-drag, and drop on the object under a released drag. Hits come from the
// enabled ray casters, ordered by EventSystem::RaycastAll. Runs before Update,
// so behaviours see this frame's state.
class EventSystem : public EngineSystem {
public:
    int Order() const override { return 110; }  // after the canvases' layout
    void BeforeUpdate() override;
    void Shutdown() override;

    // The event system of the current engine context.
    static EventSystem& current();
    // Whether the finger (or -1: the mouse pointer) is over an object hit by a
    // ray caster. A finger lifted in this frame still reports where it lifted.
    static bool IsPointerOverGameObject(int fingerId = -1);

    // Every hit of every enabled ray caster, topmost first: higher ray-caster
    // priority, then higher sort order, then drawn later, then nearer.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // A ray cast at a screen point (first hit or an invalid result).
    RaycastResult RaycastAt(Vector2 screenPoint);

    void AddRaycaster(BaseRaycaster* r);
    void RemoveRaycaster(BaseRaycaster* r);

    // The state of a finger's pointer, or none when that finger is up.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Pixels a pointer must move before a drag begins.
    float pixelDragThreshold = 10.0f;
    // Set false to stop delivering pointer events (the state is dropped).
    bool sendPointerEvents = true;

private:
    struct Pointer {
        PointerEventData data;
        bool released = false;  // lifted this frame; dropped at the next
    };
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& data);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool canceled);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    bool MouseOver();

    std::vector<Ref<BaseRaycaster>> _raycasters;
    std::map<int, std::unique_ptr<Pointer>> _pointers;
    bool _mouseOver = false;
    int _mouseFrame = -1;
};

}  // namespace engine
