#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "framework/UI/PanelBase.h"

// Decides when the in-list native ad cards may take clicks: only while no panel
// of the block list shows and at least one panel of the allow list does.
class NativeClickChecker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("NativeClickChecker")
    static inline engine::Multicast<bool> OnChangeNativeClick;

    std::vector<engine::Ref<PanelBase>> _panelCanNotClicks;
    std::vector<engine::Ref<PanelBase>> _panelCanClicks;

    bool IsCanClickNative() const { return _isCanClickNative; }
    void ForceBlock();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Evaluate();
    void Set(bool value);
    bool _isCanClickNative = false;
};
