#pragma once
#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

// A background picture that drifts: every frame its image's texture shifts by
// _offset (tiles per second of game time) and repeats to fill the image.
class UIScrollingBG : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIScrollingBG")
    engine::Vector2 _offset{-0.05f, 0.05f};
    bool _autoPlay = false;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Material> _material;

    // Starts scrolling unless it already scrolls.
    void PlayEffect();
    // Stops scrolling and puts the texture back at offset (0, 0).
    void StopEffect();
    bool IsScrolling() const { return static_cast<bool>(_scroll); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IE_Scroll();
    engine::Coroutine _scroll;
};
