#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/puzzle/WaterSort/BottleLiquid.h"
#include "games/puzzle/WaterSort/BottleRack.h"
#include "games/puzzle/WaterSort/BottleShape.h"

namespace MiniGames::WaterSort {

// One bottle on screen: the glass, the water drawn by the bottle material, the
// tap box, and the pour animation. The layers themselves are the rack's; the
// bottle shows them and animates a pour the rack has already counted. The pour
// is a routine of the pouring bottle, so it ends when that bottle goes.
class Bottle : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.WaterSort.Bottle")
    // The material's properties.
    static constexpr const char* kColors[4] = {"_Color01", "_Color02", "_Color03", "_Color04"};
    static constexpr const char* kFillAmount = "_FillAmount";
    static constexpr const char* kScale = "_ScaleAndRotationMultiplaier";

    engine::Ref<engine::SpriteRenderer> bottleRender, bottleMaskSR, glassBack;
    engine::Ref<engine::BoxCollider2D> hitbox;
    engine::Ref<engine::LineRenderer> waterLine;
    engine::Ref<engine::ParticleSystem> fxFinish;
    engine::Ref<engine::AudioSource> audioWater, audioFinish;
    engine::Ref<engine::Transform> leftRotationPoint, rightRotationPoint;
    std::vector<engine::Ref<engine::Transform>> pointsOfLine;  // the surface by layer count (0..4)
    float timeMove = 0.3f, timeToRotateIn = 1.0f, timeToRotateBack = 0.4f;
    float pourHeight = 0.7f;  // how far above the target's lip the pouring lip stops
    BottleShape::Tables tables;

    int index = -1;  // the bottle's place in the rack
    engine::Vector3 originalPosition;

    // Shows the layers (bottom first) and the level of that many layers.
    void SetColors(const BottleLiquid& liquid);
    void SetStartPosition(engine::Vector3 p);
    // Full with one colour: no more taps, a burst and a chime.
    void SetFinish();
    // Animates a pour into target; done(pour id) runs when this bottle is back at rest.
    void StartColorTransfer(const Pour& pour, Bottle* target, std::function<void(int)> done);

    float Fill() const { return _fill; }
    bool IsPouring() const { return _pouring; }
    const std::array<engine::Color, 4>& ShownColors() const { return _colors; }

protected:
    void Awake() override;

private:
    engine::Routine IE_Pour(Pour pour, engine::Ref<Bottle> target, std::function<void(int)> done);
    engine::Routine IE_Move(engine::Vector3 from, engine::Vector3 to);
    void SetFill(float f);
    void SetScale(float s);
    void ApplyColors();
    void TurnAbout(engine::Vector3 point, float degrees);
    void AddSorting(int delta);

    std::array<engine::Color, 4> _colors{};
    float _fill = 0;
    bool _pouring = false;
};

}  // namespace MiniGames::WaterSort
