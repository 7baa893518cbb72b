/*
 * Jumps the anchored position to the start and returns the tween, which UIRectAnim::Play then
 * eases.
 */
#include "framework/UI/UIMove.h"

#include "engine/ui/UITweens.h"

engine::TweenPtr UIMove::StartTween(engine::RectTransform* rt, engine::Vector3 from, engine::Vector3 to) {
    rt->set_anchoredPosition3D(from);
    return engine::Tweens::AnchorPos3D(rt, to, m_duration);
}
