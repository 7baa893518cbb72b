/*
 * Derives one state from the interactable flags, the pointers over the widget and the press, and
 * turns a change of state into a tint on the target graphic. The pointer handlers and
 * set_interactable change those inputs and then call RefreshState, which returns early while the
 * applied state still holds, so Update can call it each frame. Disabling clears the pointer inputs
 * and marks the state as not applied, so the next OnEnable sets the tint without a fade.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::set_interactable(bool v) {
    if (_interactable == v) return;
    _interactable = v;
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::Evaluate(gameObject()).interactable;
}

// The order of the tests is the priority: disabled beats pressed, pressed beats highlighted. A
// held press that slides off shows Normal and turns Pressed again on return, since _pointerDown
// lasts until the release.
Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    bool inside = !_pointersInside.empty();
    if (_pointerDown && inside) return SelectionState::Pressed;
    if (inside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    SelectionState s = ComputeState();
    // The flag matters after enabling: _state may already equal the computed state while its tint
    // has not been written.
    if (s == _state && _stateApplied) return;
    _state = s;
    _stateApplied = true;
    // The state is stored before this exit, so currentSelectionState stays right without a tint.
    if (transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (s) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    StartColorTween(c * colors.colorMultiplier, instant);
}

void Selectable::StartColorTween(Color to, bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Two live tweens would both write the tint. The new one reads the current tint through its
    // getter, so an interrupted fade carries on from there.
    if (_tintTween) _tintTween->Kill();
    _tintTween.reset();
    if (instant || colors.fadeDuration <= 0) {
        g->set_tint(to);
        return;
    }
    Ref<Graphic> ref(g);
    auto t = Tweens::To<Color>([ref] { return ref ? ref->tint() : Color::white(); },
                               [ref](Color c) {
                                   if (ref) ref->set_tint(c);
                               },
                               to, colors.fadeDuration);
    t->SetEase(Ease::Linear);
    t->SetUpdate(true);
    t->SetTarget(g);
    t->SetLink(this);
    _tintTween = t;
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    _pointerDown = false;
    // Pointers remembered from before the disable would otherwise show as a highlight or press on
    // the next enable.
    _pointersInside.clear();
    _pressingPointer = -1;
    if (_tintTween) _tintTween->Kill();
    _tintTween.reset();
    _stateApplied = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->set_tint(colors.normalColor);
}

void Selectable::OnDestroy() {
    if (_tintTween) _tintTween->Kill();
    _tintTween.reset();
}

// Canvas groups above may change at any time; follow them.
void Selectable::Update() { RefreshState(false); }

void Selectable::OnPointerDown(PointerEventData& e) {
    // The first pointer owns the press until its own release; -1 means no owner. Other pointers
    // can still highlight.
    if (_pressingPointer >= 0 && _pressingPointer != e.pointerId) return;
    _pressingPointer = e.pointerId;
    _pointerDown = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != _pressingPointer) return;
    _pressingPointer = -1;
    _pointerDown = false;
    RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    // Each pointer is listed once, even if it enters twice, so inside ends when the last one
    // leaves.
    if (std::find(_pointersInside.begin(), _pointersInside.end(), e.pointerId) == _pointersInside.end())
        _pointersInside.push_back(e.pointerId);
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData& e) {
    std::erase(_pointersInside, e.pointerId);
    RefreshState(false);
}

}  // namespace engine
