/*
 * Keeps one move tween and one zoom tween per camera, each at its camera's index. Moves and zooms
 * live in separate lists, so starting one leaves the other running.
 */
#include "framework/Manager/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void CameraManager::OnCreate() {
    Singleton::OnCreate();
    _tweenerZooms.assign(_cameras.size(), nullptr);
    _tweenerMoves.assign(_cameras.size(), nullptr);
}

void CameraManager::OnDestroyed() {
    for (auto& t : _tweenerMoves)
        if (t) t->Kill();
    for (auto& t : _tweenerZooms)
        if (t) t->Kill();
    Singleton::OnDestroyed();
}

void CameraManager::DoMove(engine::Vector3 target, float time) {
    // The camera list is public and may have grown since OnCreate; the new slots start empty.
    _tweenerMoves.resize(_cameras.size());
    for (size_t i = 0; i < _cameras.size(); ++i) {
        if (_tweenerMoves[i]) _tweenerMoves[i]->Kill();
        // Cleared before the camera check, so a slot whose camera is gone does not keep a killed
        // tween.
        _tweenerMoves[i].reset();
        engine::Camera* cam = _cameras[i].get();
        if (!cam) continue;
        _tweenerMoves[i] = engine::Tweens::Move(cam->transform(), target, time);
        _tweenerMoves[i]->SetLink(this);
    }
}

void CameraManager::DoZoom(float target, float time) {
    _tweenerZooms.resize(_cameras.size());
    for (size_t i = 0; i < _cameras.size(); ++i) {
        if (_tweenerZooms[i]) _tweenerZooms[i]->Kill();
        _tweenerZooms[i].reset();
        // Both lambdas capture this reference by value and test it on each call, as the camera may
        // go while the tween runs.
        engine::Ref<engine::Camera> cam = _cameras[i];
        if (!cam) continue;
        _tweenerZooms[i] = engine::Tweens::To<float>(
            [cam] { return cam ? cam->orthographicSize : 0.0f; },
            [cam](float v) {
                if (cam) cam->orthographicSize = v;
            },
            target, time);
        _tweenerZooms[i]->SetTarget(cam.get())->SetLink(this);
    }
}
