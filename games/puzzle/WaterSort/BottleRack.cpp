/*
 * Judges taps and pours on layer data alone, without touching the scene. Tap turns a second pick
 * into StartPour, which moves the layers at once and records the pour as running; FinishPour with
 * the same id later releases the bottles. In between, IsFilling locks the source against taps,
 * while the target counts its incoming pours and can still receive more.
 */
#include "games/puzzle/WaterSort/BottleRack.h"

#include <algorithm>

namespace MiniGames::WaterSort {

void BottleRack::Build(const LevelData& level) {
    _bottles.assign(level.bottleDatas.size(), BottleLiquid{});
    for (size_t i = 0; i < level.bottleDatas.size(); ++i) _bottles[i].SetColors(level.bottleDatas[i]);
    // _nextPourId is not reset with the rest, so a late FinishPour for a pour of the old level
    // matches no new one.
    _running.clear();
    _first = -1;
}

// The index -1 fails the range check, which is how a tap on nothing and a tap on a locked bottle
// reach the same branch in Tap.
bool BottleRack::Hittable(int bottle) const {
    if (bottle < 0 || bottle >= static_cast<int>(_bottles.size())) return false;
    const auto& b = _bottles[bottle];
    return !b.IsFilling && !b.IsFinished;
}

BottleRack::TapResult BottleRack::Tap(int bottle) {
    TapResult r;
    if (!isActive) return r;
    if (!Hittable(bottle)) {
        r.outcome = TapOutcome::DeselectedAll;
        if (_first >= 0) {
            r.bottle = _first;
            // An empty bottle is selected without rising, so it must not drop either; the same
            // test guards both moves.
            r.moves = !_bottles[_first].IsEmpty();
        }
        _first = -1;
        return r;
    }
    if (_first < 0) {
        // A bottle still awaiting water cannot be the first pick, but it may be the second.
        if (_bottles[bottle].CountBottleFocusing != 0) return r;
        _first = bottle;
        r.outcome = TapOutcome::Selected;
        r.bottle = bottle;
        r.moves = !_bottles[bottle].IsEmpty();
        return r;
    }
    int first = _first;
    // Cleared before the result is known, so any second tap ends the selection, even a refused
    // pour.
    _first = -1;
    r.bottle = first;
    if (bottle == first) {
        r.outcome = TapOutcome::Deselected;
        r.moves = !_bottles[first].IsEmpty();
        return r;
    }
    r.pour = StartPour(first, bottle);
    if (r.pour) {
        r.outcome = TapOutcome::PourStarted;
    } else {
        r.outcome = TapOutcome::PourRefused;
        r.moves = !_bottles[first].IsEmpty();
    }
    return r;
}

std::optional<Pour> BottleRack::StartPour(int source, int target) {
    auto& s = _bottles[source];
    auto& t = _bottles[target];
    s.UpdateTopColorValue();
    t.UpdateTopColorValue();
    // An empty bottle has nothing to pour; its top colour is only left over.
    if (s.IsEmpty() || !t.FillBottleCheck(s.topColor)) return std::nullopt;

    Pour p;
    p.id = _nextPourId++;
    p.source = source;
    p.target = target;
    // A run of 3 into a bottle with room for 2 moves 2 layers and leaves 1 of that colour behind.
    p.layers = std::min(s.numberOfTopColorLayer, t.Room());
    p.color = s.topColor;
    p.sourceCountBefore = s.numberOfColorsInBottle;
    p.targetCountBefore = t.numberOfColorsInBottle;
    // Uses the layers really moved, unlike the bottle's own index: 4 layers with a run of 3 and
    // room for 2 give 2 - 4 + 3 = 1. It must be read before RemoveTop and AddTop change the
    // counts.
    p.rotationIndex = std::min(t.Room(), s.numberOfTopColorLayer) - s.numberOfColorsInBottle + 3;

    s.RemoveTop(p.layers);
    t.AddTop(p.color, p.layers);
    s.IsFilling = true;
    t.CountBottleFocusing += 1;
    p.targetEndsFull = t.numberOfTopColorLayer == BottleLiquid::Capacity;
    _running.push_back(p);
    return p;
}

void BottleRack::FinishPour(int pourId) {
    auto it = std::find_if(_running.begin(), _running.end(), [&](const Pour& p) { return p.id == pourId; });
    if (it == _running.end()) return;
    // Copied because erasing invalidates the iterator, and both bottle indices are needed
    // afterwards.
    Pour p = *it;
    _running.erase(it);
    auto& t = _bottles[p.target];
    t.CountBottleFocusing = std::max(0, t.CountBottleFocusing - 1);
    // With two pours into one bottle the layers are complete as soon as the second starts, but the
    // bottle is finished only when the last one lands.
    if (t.CountBottleFocusing == 0 && t.numberOfTopColorLayer == BottleLiquid::Capacity) t.IsFinished = true;
    _bottles[p.source].IsFilling = false;
}

bool BottleRack::CheckWin() const {
    // Layers move when a pour starts, so the data can look solved while water is still on its way.
    if (!_running.empty()) return false;
    return std::all_of(_bottles.begin(), _bottles.end(),
                       [](const BottleLiquid& b) { return !b.IsFilling && b.IsComplete(); });
}

}  // namespace MiniGames::WaterSort
