/*
 * Shows a bottle's water through material values and animates one pour as a coroutine. SetColors
 * gives the resting look, _colors and _fill mirror what the material shows, and tables turns layer
 * counts and tilt angles into fill levels. IE_Pour runs on the source bottle but also writes the
 * target's colours and fill: it moves over, tilts while the level passes from one to the other,
 * tilts back, goes home and reports through done. The target may vanish during a wait, so it is
 * tested again before further use.
 */
#include "games/puzzle/WaterSort/Bottle.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaitables.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"

namespace MiniGames::WaterSort {

using engine::Color;
using engine::Vector3;

void Bottle::Awake() {
    // Each bottle draws its own water: its own copy of the material.
    if (bottleMaskSR && bottleMaskSR->material) bottleMaskSR->material = bottleMaskSR->material->Clone();
    SetScale(tables.scaleAndRotation.Evaluate(0));
}

void Bottle::SetColors(const BottleLiquid& liquid) {
    for (int j = 0; j < 4; ++j) _colors[j] = j < liquid.numberOfColorsInBottle ? liquid.bottleColors[j] : Color::clear();
    ApplyColors();
    SetFill(tables.fillOrderValues[std::clamp(liquid.numberOfColorsInBottle, 0, 4)]);
    if (bottleMaskSR) bottleMaskSR->set_enabled(liquid.numberOfColorsInBottle > 0);
}

void Bottle::SetStartPosition(Vector3 p) {
    originalPosition = p;
    transform()->set_position(p);
}

void Bottle::SetFinish() {
    if (hitbox) hitbox->set_enabled(false);
    if (fxFinish) {
        fxFinish->startColor = _colors[0];
        fxFinish->startColorMax = Color::white();
        fxFinish->Play();
    }
    if (audioFinish) audioFinish->Play();
}

void Bottle::StartColorTransfer(const Pour& pour, Bottle* target, std::function<void(int)> done) {
    if (!target) return;
    StartCoroutine(IE_Pour(pour, engine::Ref<Bottle>(target), std::move(done)));
}

void Bottle::SetFill(float f) {
    _fill = f;
    if (bottleMaskSR && bottleMaskSR->material) bottleMaskSR->material->SetFloat(kFillAmount, f);
}

void Bottle::SetScale(float s) {
    if (bottleMaskSR && bottleMaskSR->material) bottleMaskSR->material->SetFloat(kScale, s);
}

void Bottle::ApplyColors() {
    if (!bottleMaskSR || !bottleMaskSR->material) return;
    for (int j = 0; j < 4; ++j) bottleMaskSR->material->SetColor(kColors[j], _colors[j]);
}

// Turns both the position and the rotation, which keeps the given point still on screen. The turn
// is added to the present pose, so callers pass the change in angle, not the angle itself.
void Bottle::TurnAbout(Vector3 point, float degrees) {
    engine::Quaternion q = engine::Quat::AngleAxis(degrees, engine::Vec::Forward());
    engine::Transform* t = transform();
    t->set_position(point + q * (t->position() - point));
    t->set_rotation(q * t->rotation());
}

void Bottle::AddSorting(int delta) {
    for (auto* r : {bottleRender.get(), bottleMaskSR.get(), glassBack.get()})
        if (r) r->sortingOrder += delta;
}

engine::Routine Bottle::IE_Move(Vector3 from, Vector3 to) {
    float t = 0;
    while (t <= 1) {
        transform()->set_position(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        t += engine::Time::deltaTime() / std::max(timeMove, 1e-4f);
        co_await engine::NextFrame();
    }
    // The last step of t can jump past 1 without drawing the end, so the end is set exactly.
    transform()->set_position(to);
}

engine::Routine Bottle::IE_Pour(Pour pour, engine::Ref<Bottle> target, std::function<void(int)> done) {
    _pouring = true;
    if (hitbox) hitbox->set_enabled(false);
    // Pour over the side that faces the target.
    bool fromRight = transform()->position().x > target->transform()->position().x;
    // A source to the right of the target pours over its own left lip and stops above the target's
    // right lip.
    engine::Transform* chosen = fromRight ? leftRotationPoint.get() : rightRotationPoint.get();
    engine::Transform* targetLip = fromRight ? target->rightRotationPoint.get() : target->leftRotationPoint.get();
    float direction = fromRight ? -1.0f : 1.0f;
    if (!chosen || !targetLip) {  // a bottle built without lips cannot pour
        _pouring = false;
        if (hitbox) hitbox->set_enabled(true);
        // The rack has already counted this pour, so its id is reported even though nothing moved.
        if (done) done(pour.id);
        co_return;
    }

    // The target shows its new layers at once; its level rises with the stream.
    for (int j = 0; j < pour.layers && pour.targetCountBefore + j < 4; ++j)
        target->_colors[pour.targetCountBefore + j] = pour.color;
    target->ApplyColors();
    if (target->bottleMaskSR) target->bottleMaskSR->set_enabled(true);

    // Raises the pouring bottle in the drawing order; the -2 at the end must match.
    AddSorting(2);
    Vector3 lipOffset = chosen->position() - transform()->position();
    // Subtracting the lip's offset turns a place for the lip into a place for the whole bottle.
    Vector3 stop = targetLip->position() + Vector3(0, pourHeight, 0) - lipOffset;
    co_await IE_Move(transform()->position(), stop);
    if (!target) co_return;

    // Tilt in: the water runs out once the lip is below its surface.
    float threshold = tables.fillOrderValues[std::clamp(pour.sourceCountBefore, 0, 4)];
    int targetCount = std::clamp(pour.targetCountBefore, 0, 4);
    Vector3 streamEnd = target->pointsOfLine.size() > static_cast<size_t>(targetCount) && target->pointsOfLine[targetCount]
                            ? target->pointsOfLine[targetCount]->position()
                            : target->transform()->position();
    float targetGoal = target->tables.fillOrderValues[std::clamp(pour.targetCountBefore + pour.layers, 0, 4)];
    float fullAngle = tables.rotationValues[std::clamp(pour.rotationIndex, 0, 3)];
    float t = 0, lastAngle = 0, addedAmount = 0;
    bool streaming = false;
    Vector3 pivot = chosen->position();
    while (t < timeToRotateIn) {
        float angle = std::clamp(t / timeToRotateIn, 0.0f, 1.0f) * direction * fullAngle;
        // With direction 1, going from 10 to 15 degrees turns by -5; with direction -1 the same
        // step turns by +5, so the bottle leans towards the target.
        TurnAbout(pivot, lastAngle - angle);
        SetScale(tables.scaleAndRotation.Evaluate(std::fabs(angle)));
        float f = tables.fillAmount.Evaluate(std::fabs(angle));
        // Nothing flows until the level at this tilt drops below that of the layers held.
        if (f < threshold) {
            if (!streaming) {
                streaming = true;
                if (audioWater) audioWater->Play();
                if (waterLine) {
                    waterLine->startColor = waterLine->endColor = pour.color;
                    waterLine->set_positionCount(2);
                    waterLine->set_enabled(true);
                }
            }
            if (waterLine) {
                waterLine->SetPosition(0, chosen->position());
                waterLine->SetPosition(1, streamEnd);
            }
            SetFill(f);
            // The target gains what the source's level lost since the last angle, capped at the
            // level of its new layer count.
            addedAmount = tables.fillAmount.Evaluate(std::fabs(lastAngle)) - f;
            target->SetFill(std::min(target->_fill + std::max(addedAmount, 0.0f), targetGoal));
        }
        // t runs at the speed curve's pace, not in plain seconds; a curve value of 0 would keep
        // the tilt from ever ending.
        t += engine::Time::deltaTime() * tables.rotationSpeed.Evaluate(std::fabs(angle));
        lastAngle = angle;
        co_await engine::NextFrame();
        if (!target) co_return;
    }
    // The last of the stream settles in the target (a step of at least a little each frame).
    float step = std::max(addedAmount, 0.01f);
    while (target->_fill < targetGoal) {
        target->SetFill(std::min(target->_fill + step, targetGoal));
        co_await engine::NextFrame();
        if (!target) co_return;
    }
    // The loop can end before it draws the full angle, so scale and level are set to their final
    // values here.
    SetScale(tables.scaleAndRotation.Evaluate(fullAngle));
    int left = std::clamp(pour.sourceCountBefore - pour.layers, 0, 4);
    SetFill(tables.fillOrderValues[left]);
    if (waterLine) waterLine->set_enabled(false);
    if (audioWater) audioWater->Stop();
    if (pour.targetEndsFull) target->SetFinish();
    if (left == 0 && bottleMaskSR) bottleMaskSR->set_enabled(false);

    // Tilt back upright, then home.
    float back = 0;
    lastAngle = direction * fullAngle;
    while (back < timeToRotateBack) {
        back += engine::Time::deltaTime();
        float angle = direction * fullAngle * (1.0f - std::clamp(back / timeToRotateBack, 0.0f, 1.0f));
        TurnAbout(pivot, lastAngle - angle);
        SetScale(tables.scaleAndRotation.Evaluate(std::fabs(angle)));
        lastAngle = angle;
        co_await engine::NextFrame();
    }
    // Cleared only once the bottle is back up: pouring 1 of 3 layers gives left = 2, so slots 2
    // and 3 are emptied.
    for (int j = left; j < 4; ++j) _colors[j] = Color::clear();
    ApplyColors();
    // The tilt back undoes the whole of fullAngle even if the tilt in stopped just short of it, so
    // any remainder is removed here.
    transform()->set_rotation(engine::Quat::Identity());
    SetScale(tables.scaleAndRotation.Evaluate(0));
    co_await IE_Move(transform()->position(), originalPosition);
    AddSorting(-2);
    co_await engine::WaitForEndOfFrame();
    _pouring = false;
    // Taps return before done runs, so the callback finds the bottle at rest and ready.
    if (hitbox) hitbox->set_enabled(true);
    if (done) done(pour.id);
}

}  // namespace MiniGames::WaterSort
