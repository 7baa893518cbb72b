#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace sdk {

// The state of the placeholder ads the local ad stand-ins "show": one full-screen
// ad at a time (with its countdown and close) and the framed ad boxes (MREC,
// banners, the native banner zone). It keeps time and state only; a drawing
// component reads it each frame and closes the ad when its button is tapped.
class PlaceholderAdPresenter : public engine::EngineSystem {
public:
    struct FullScreen {
        std::string network, format, placement;
        float seconds = 5.0f;
        double shownAt = 0;
        bool countdownDone = false;
        bool autoClose = true;
        std::function<void()> onCountdownEnd, onClosed;
        float Remaining() const;
        bool Closable() const { return countdownDone; }
    };
    struct Box {
        std::string label;   // "MREC", "BANNER", "NATIVE"
        engine::Vector2 positionDp;  // top-left in dp from the screen's top-left
        engine::Vector2 sizeDp;
        bool visible = false;
    };

    static PlaceholderAdPresenter& Get();

    // Shows a full-screen ad. False when one is on screen already (the caller
    // reports a display failure).
    bool ShowFullScreen(FullScreen ad);
    const std::optional<FullScreen>& Current() const { return _current; }
    // Closes the ad on screen (its close button); before the countdown ends only when forced.
    bool CloseCurrent(bool force = false);

    void SetBox(const std::string& id, Box box);
    void HideBox(const std::string& id);
    const std::map<std::string, Box>& Boxes() const { return _boxes; }

    void BeforeUpdate() override;
    int Order() const override { return -90; }

private:
    std::optional<FullScreen> _current;
    std::map<std::string, Box> _boxes;
};

}  // namespace sdk
