#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "games/puzzle/WaterSort/Bottle.h"
#include "games/puzzle/WaterSort/BottleRack.h"

namespace MiniGames::WaterSort {

// The player's taps: the first tap lifts a bottle, the second picks where it
// pours. The rack judges the taps; the player moves the bottles and starts the
// pour animations.
class Player : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.WaterSort.Player")
    engine::Ref<engine::AudioSource> audioSrc;
    std::shared_ptr<engine::AudioClip> clipSelect;
    engine::Ref<Bottle> FirstBottle, SecondBottle;
    std::vector<engine::Ref<Bottle>> bottles;
    float bottleUp = 0.75f;
    engine::Ref<engine::Camera> cam;
    bool isActive = true;
    BottleRack rack;
    // Runs when a pour has come to rest (the win check).
    std::function<void()> onPourFinished;

    // The bottles of a new level: the rack is rebuilt and the selection dropped.
    void SetBottles(const LevelData& level, const std::function<std::vector<engine::Ref<Bottle>>(const BottleRack&)>& spawn);
    // A tap on a bottle (null: on nothing), as the pointer would make it.
    void TapBottle(Bottle* bottle);

protected:
    void Awake() override;
    void Update() override;

private:
    void Lift(int index, float dy);
    void PourFinished(int pourId);
};

}  // namespace MiniGames::WaterSort
