#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

// Base of the widgets a pointer works (buttons, toggles, sliders): whether it is
// interactable (its own flag and every canvas group above), and a colour tint
// of its target graphic for the normal, highlighted, pressed and disabled states.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // found on the object when not wired

    bool interactable() const { return _interactable; }
    void set_interactable(bool v);
    // Own flag and the canvas groups above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return _state; }
    bool isPointerDown() const { return _pointerDown; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Re-evaluates the state and starts the tint transition when it changed.
    void RefreshState(bool instant);

private:
    SelectionState ComputeState() const;
    void StartColorTween(Color to, bool instant);

    bool _interactable = true;
    bool _pointerDown = false;
    std::vector<int> _pointersInside;  // fingers over it
    int _pressingPointer = -1;
    SelectionState _state = SelectionState::Normal;
    bool _stateApplied = false;
    TweenPtr _tintTween;
};

}  // namespace engine
