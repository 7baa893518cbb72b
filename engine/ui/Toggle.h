#pragma once
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips isOn; in a group, turning one on turns the
// others off, and unless the group allows it the last one on cannot be turned
// off. The graphic (the check mark) shows while on. onValueChanged carries the
// new value on every change.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_TYPE_NAME("Toggle")

    WiredEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return _isOn; }
    void set_isOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }

    ToggleGroup* group() const { return _group.get(); }
    void set_group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
