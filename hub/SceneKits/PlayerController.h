#pragma once
#include "engine/core/Ref.h"
#include "hub/BaseLib/GameBehaviour.h"
#include "hub/SceneKits/PlayerProperties.h"

namespace engine {
class Collider2D;
class Collision2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace BasePlayer {

// Base of the 2D mini-games' players: reaching a zone tagged "WinPoint" wins.
class PlayerController : public MyLib::GameBehaviour {
public:
    ENGINE_TYPE_NAME("BasePlayer.PlayerController")
    static constexpr const char* kWinPointTag = "WinPoint";

    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::Rigidbody2D> _rb;
    engine::Ref<engine::Collider2D> _col;
    PlayerProperties _properties;

    // True when the object's viewport point through the main camera leaves [0, 1] on x or y.
    virtual bool IsObjectOutOfScreen();
    virtual void OnZoneEnter2D(engine::Collider2D* other);
    virtual void OnContact2D(const engine::Collision2D& other);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override { OnZoneEnter2D(other); }
    void OnCollisionEnter2D(const engine::Collision2D& other) override { OnContact2D(other); }
};

}  // namespace BasePlayer
