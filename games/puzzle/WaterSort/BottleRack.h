#pragma once
#include <optional>
#include <vector>

#include "games/puzzle/WaterSort/BottleLiquid.h"
#include "games/puzzle/WaterSort/LevelData.h"

namespace MiniGames::WaterSort {

// One pour chosen by the player. The layers move in the rules at once, when the
// pour is chosen, so the target's room is taken before the animation runs and
// a second pour into the same bottle sees the real free room.
struct Pour {
    int id = 0;
    int source = -1;
    int target = -1;
    int layers = 0;               // layers moved
    engine::Color color;          // their colour
    int sourceCountBefore = 0;    // layer counts before the pour (for the animation)
    int targetCountBefore = 0;
    int rotationIndex = 0;        // the source's tilt index for this pour
    bool targetEndsFull = false;  // the target becomes four of one colour
};

// The bottles of the current level and the player's two-tap selection: the
// first tap picks the bottle to pour from, the second the bottle to pour into.
class BottleRack {
public:
    enum class TapOutcome {
        Ignored,        // the player is not active, or a bottle that cannot be picked yet
        Selected,       // the first bottle is chosen
        Deselected,     // the first bottle was tapped again
        DeselectedAll,  // a tap on no bottle
        PourStarted,    // the second bottle takes the pour
        PourRefused,    // the second bottle cannot take it; the first drops back
    };
    struct TapResult {
        TapOutcome outcome = TapOutcome::Ignored;
        int bottle = -1;        // the bottle concerned (selected, deselected, dropped back)
        bool moves = false;     // that bottle rises (selected) or drops back (deselected, refused)
        std::optional<Pour> pour;
    };

    // Builds the bottles of a level. Any selection and any pour still running
    // belong to the old bottles and are dropped.
    void Build(const LevelData& level);

    // A tap on a bottle (its index), or -1 for a tap on nothing. A bottle that is
    // pouring or finished cannot be hit, so a tap on it counts as a tap on nothing.
    TapResult Tap(int bottle);
    // The animation of a pour has ended: the bottles can be picked again, and a
    // target filled to four of one colour is finished. Unknown pours are ignored.
    void FinishPour(int pourId);

    // Every bottle at rest and either empty or four of one colour.
    bool CheckWin() const;

    const std::vector<BottleLiquid>& bottles() const { return _bottles; }
    int FirstBottle() const { return _first; }
    bool isActive = true;
    bool HasPoursRunning() const { return !_running.empty(); }

private:
    bool Hittable(int bottle) const;
    std::optional<Pour> StartPour(int source, int target);

    std::vector<BottleLiquid> _bottles;
    std::vector<Pour> _running;
    int _first = -1;
    int _nextPourId = 1;
};

}  // namespace MiniGames::WaterSort
