/*
 * Jumps the local scale to the start and returns the tween, which UIRectAnim::Play then eases.
 */
#include "framework/UI/UIScale.h"

#include "engine/tween/Tweens.h"

engine::TweenPtr UIScale::StartTween(engine::RectTransform* rt, engine::Vector3 from, engine::Vector3 to) {
    rt->set_localScale(from);
    return engine::Tweens::Scale(rt, to, m_duration);
}
