/*
 * Builds a tween from the component's public settings and forwards playback calls to it.
 * CreateTween hands back the current tween while it is active and otherwise builds a new one;
 * calls that can start playback go through it, while the others do nothing when there is no tween.
 * Settings changed while a tween is active therefore take effect at the next build.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenPtr TweenAnimation::CreateTween() {
    // An auto-killed tween is inactive, so playing again rebuilds it and reads the transform
    // afresh: a relative move of 3 from x = 2 ends at 5, and the next one at 8.
    if (_tween && _tween->IsActive()) return _tween;
    Transform* tr = transform();
    switch (animationType) {
        case Kind::Move: _tween = Tweens::Move(tr, endValueV3, duration); break;
        case Kind::LocalMove: _tween = Tweens::LocalMove(tr, endValueV3, duration); break;
        case Kind::Rotate: _tween = Tweens::Rotate(tr, endValueV3, duration); break;
        case Kind::LocalRotate: _tween = Tweens::LocalRotate(tr, endValueV3, duration); break;
        case Kind::Scale: _tween = Tweens::Scale(tr, endValueV3, duration); break;
        case Kind::Float: {
            // Without a getter the tween starts from 0; without a setter it still runs and fires
            // its events.
            auto g = floatGetter ? floatGetter : [] { return 0.0f; };
            auto s = floatSetter ? floatSetter : [](float) {};
            _tween = Tweens::To<float>(g, s, endValueFloat, duration);
            _tween->SetTarget(this);
            break;
        }
        case Kind::Color: {
            auto g = colorGetter ? colorGetter : [] { return engine::Color::white(); };
            auto s = colorSetter ? colorSetter : [](engine::Color) {};
            _tween = Tweens::To<engine::Color>(g, s, endValueColor, duration);
            _tween->SetTarget(this);
            break;
        }
    }
    // Relative and from-values apply to the transform kinds, whose start is read from the object.
    if (isRelative || isFrom) {
        Vector3 current;
        switch (animationType) {
            case Kind::Move: current = tr->position(); break;
            case Kind::LocalMove: current = tr->localPosition(); break;
            case Kind::Rotate: current = tr->eulerAngles(); break;
            case Kind::LocalRotate: current = tr->localEulerAngles(); break;
            case Kind::Scale: current = tr->localScale(); break;
            default: current = Vector3(0); break;
        }
        if (auto v3 = std::dynamic_pointer_cast<Tweener<Vector3>>(_tween)) {
            Vector3 end = isRelative ? current + endValueV3 : endValueV3;
            if (isFrom) {
                // The ends swap: the object starts at the configured value and returns to where it
                // is now. With current 2, value 3 and isRelative set, it runs from 5 to 2.
                v3->From(end);
                v3->ChangeEndValue(current);
            } else {
                v3->ChangeEndValue(end);
            }
        }
    }
    _tween->SetLink(gameObject());
    _tween->SetEase(easeType)->SetDelay(delay)->SetLoops(loops, loopType)->SetUpdate(ignoreTimeScale);
    _tween->SetAutoKill(autoKill);
    if (!id.empty()) _tween->SetId(id);
    // These lambdas hold a raw this pointer, which is why OnDestroy has to kill the tween.
    _tween->OnStart([this] { onStart.Invoke(); });
    _tween->OnComplete([this] { onComplete.Invoke(); });
    _tween->OnStepComplete([this] { onStepComplete.Invoke(); });
    if (!autoPlay) _tween->Pause();
    return _tween;
}

void TweenAnimation::Start() {
    if (autoPlay) CreateTween();
}

void TweenAnimation::OnDestroy() {
    if (_tween) _tween->Kill(false);
}

// CreateTween pauses a new tween when autoPlay is off, so the Play call is needed even right after
// building.
void TweenAnimation::Play() { CreateTween()->Play(); }
void TweenAnimation::Pause() {
    if (_tween) _tween->Pause();
}
void TweenAnimation::Restart() {
    CreateTween()->Restart();
}
void TweenAnimation::Rewind() {
    if (_tween) _tween->Rewind();
}
void TweenAnimation::Complete() {
    if (_tween) _tween->Complete();
}
void TweenAnimation::Kill() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}
void TweenAnimation::PlayForward() { CreateTween()->PlayForward(); }
void TweenAnimation::PlayBackwards() { CreateTween()->PlayBackwards(); }
void TweenAnimation::TogglePause() { CreateTween()->TogglePause(); }

}  // namespace engine
