/*
 * Turns mouse presses into rack taps and shows their results. Update finds what lies under the
 * pointer, TapBottle passes its index to the rack, and the outcome moves a bottle or starts a
 * transfer whose callback leads to PourFinished. The bottles list has to match the rack index for
 * index, so SetBottles builds the rack before spawning.
 */
#include "games/puzzle/WaterSort/Player.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"

namespace MiniGames::WaterSort {

void Player::Awake() {
    if (!cam) cam.Reset(engine::Camera::main());
}

void Player::SetBottles(const LevelData& level,
                        const std::function<std::vector<engine::Ref<Bottle>>(const BottleRack&)>& spawn) {
    rack.Build(level);
    FirstBottle.Reset();
    SecondBottle.Reset();
    bottles = spawn(rack);
}

void Player::Update() {
    rack.isActive = isActive;
    if (!isActive || !engine::Input::GetMouseButtonDown(0) || !cam) return;
    engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    if (!hit) {
        TapBottle(nullptr);
        return;
    }
    // A collider that is no bottle leaves the selection alone, unlike a press on empty space.
    if (auto* bottle = hit->GetComponent<Bottle>()) TapBottle(bottle);
}

void Player::TapBottle(Bottle* bottle) {
    // The index is taken only from a bottle found in the current list, as an old one may carry a
    // number that is valid in the new level.
    int index = -1;
    if (bottle)
        for (auto& b : bottles)
            if (b.get() == bottle) index = bottle->index;
    if (bottle && index < 0) return;  // a bottle of a level already gone
    // Set again because TapBottle can be called without going through Update.
    rack.isActive = isActive;
    BottleRack::TapResult r = rack.Tap(index);
    using O = BottleRack::TapOutcome;
    switch (r.outcome) {
        case O::Ignored:
            return;
        case O::Selected:
            if (r.moves) Lift(r.bottle, bottleUp);
            if (audioSrc && clipSelect) audioSrc->PlayOneShot(clipSelect);
            FirstBottle = bottles[r.bottle];
            return;
        case O::Deselected:
        case O::DeselectedAll:
        case O::PourRefused:
            // DeselectedAll carries bottle -1 when nothing was selected.
            if (r.bottle >= 0 && r.moves) Lift(r.bottle, -bottleUp);
            break;
        case O::PourStarted: {
            // The source is not lowered here; it goes into the transfer still raised.
            const Pour& p = *r.pour;
            SecondBottle = bottles[p.target];
            Bottle* source = bottles[p.source].get();
            if (source)
                source->StartColorTransfer(p, bottles[p.target].get(), [this](int id) { PourFinished(id); });
            break;
        }
    }
    FirstBottle.Reset();
    SecondBottle.Reset();
}

void Player::Lift(int index, float dy) {
    if (index < 0 || index >= static_cast<int>(bottles.size()) || !bottles[index]) return;
    engine::Transform* t = bottles[index]->transform();
    // The move is relative, so each lift must be matched by one equal drop.
    t->set_position(t->position() + engine::Vector3(0, dy, 0));
}

void Player::PourFinished(int pourId) {
    // The rack is told first, because CheckWin stays false while the pour counts as running.
    rack.FinishPour(pourId);
    if (onPourFinished) onPourFinished();
}

}  // namespace MiniGames::WaterSort
