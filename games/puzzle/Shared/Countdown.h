#pragma once
#include <string>

namespace MiniGames {

// The count of a timed play (the rules of the countdown label): it runs while the
// game is playing, holds while paused, and ends the play once, at zero. Only one
// count runs at a time: starting again replaces the running count.
class Countdown {
public:
    enum class Step { Idle, Running, Expired };

    // Starts a count of the given seconds, replacing any count still running.
    void Start(float seconds);
    // Stops the count without ending the play (a win, a loss, the component disabled).
    void Stop();
    // One frame: counts down by the scaled delta while playing, holds while paused.
    // Returns Expired exactly once, on the frame that ends the play; the label then reads 00:00.
    Step Tick(float scaledDelta, bool playing, bool paused);

    bool IsRunning() const { return _running; }
    float Remaining() const { return _time; }
    // The label text of the remaining time.
    std::string Label() const { return FormatTime(_time); }

    // "MM:SS" from whole minutes and whole seconds of the remainder.
    static std::string FormatTime(float time);

private:
    float _time = 0;
    bool _running = false;
};

}  // namespace MiniGames
