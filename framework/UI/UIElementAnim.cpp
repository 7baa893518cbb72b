/*
 * Stops tweens by transform and through m_tweener, unless the engine is already gone when the
 * element is destroyed.
 */
#include "framework/UI/UIElementAnim.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void UIElementAnim::OnDestroyed() {
    if (!engine::Engine::TryCurrent()) return;
    if (engine::Transform* t = ElementTransform()) engine::Tweens::Kill(t);
    if (m_tweener) m_tweener->Kill();
}
