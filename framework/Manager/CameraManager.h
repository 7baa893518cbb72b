#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/Manager/Singleton.h"

// Moves or zooms a set of cameras together with tweens (game time); a new move
// or zoom stops the previous one where it stands.
class CameraManager : public Singleton<CameraManager> {
public:
    ENGINE_TYPE_NAME("CameraManager")
    std::vector<engine::Ref<engine::Camera>> _cameras;

    void DoMove(engine::Vector3 target, float time);
    void DoZoom(float target, float time);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    std::vector<engine::TweenPtr> _tweenerZooms;
    std::vector<engine::TweenPtr> _tweenerMoves;
};
