#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace sdk {

// Shows what the flashlight plugin's stand-in did: a lit torch badge with a
// glow at the top of the screen while the torch is on.
class TorchIndicator : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("TorchIndicator")
    static constexpr int SortingOrder = 5100;
    bool Shown() const { return _badge && _badge->activeSelf(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _badge;
};

}  // namespace sdk
