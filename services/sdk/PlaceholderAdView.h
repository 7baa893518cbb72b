#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

// Draws what the ad stand-ins show, from the placeholder presenter's state: the
// full-screen ad as a dark "TEST AD" card with its format, placement and
// countdown, then a close button; MREC, banners and the native zone as framed
// "TEST AD" boxes. Its canvas lies over every game canvas, so a full-screen ad
// takes every touch while it is up.
class PlaceholderAdView : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("PlaceholderAdView")
    static constexpr int SortingOrder = 5000;

    // The texts on screen (empty while no full-screen ad shows).
    std::string HeadlineText() const;
    std::string CountdownText() const;
    std::string StatusText() const;
    bool CloseButtonShown() const;
    engine::Button* CloseButton() const { return _close.get(); }
    // The rectangle (canvas units, bottom-left origin) of a box id, when it shows.
    bool BoxShown(const std::string& id) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct BoxView {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Text> label;
    };
    void Build();
    void Sync();
    void SyncBoxes();
    BoxView& MakeBox(const std::string& id);
    void OnCloseClicked();

    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::GameObject> _fullScreen;
    engine::Ref<engine::Text> _headline, _format, _placement, _countdown, _status;
    engine::Ref<engine::Button> _close;
    std::map<std::string, BoxView> _boxes;
};

}  // namespace sdk
