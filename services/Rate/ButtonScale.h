#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Orvane::Rate {

// The press effect of the rate popup's buttons: the target grows while the
// pointer holds it and shrinks back when it leaves or lets go (real time).
class ButtonScale : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    ENGINE_TYPE_NAME("Orvane.Rate.ButtonScale")
    engine::Ref<engine::Transform> _tfTarget;  // own transform when unset
    engine::Vector2 _scaleValue{1.0f, 1.1f};    // x: normal, y: pressed
    float _scaleSpeed = 1.0f;
    bool _playSound = true;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Transform* Target() const;
    void ScaleTo(float to);

    bool _isDown = false;
    engine::TweenPtr _tween;
};

}  // namespace Orvane::Rate
