#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sdk {

// The in-game consent form of the local consent stand-in: asked on the first
// launch (and again from the privacy options), answered by one of its two
// buttons. It registers itself as the stand-in's form presenter while it lives.
class ConsentDialog : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("ConsentDialog")
    static constexpr int SortingOrder = 4900;

    // Opens the form; answer receives true for consent. A form already open is
    // answered "no consent" first, so no caller waits for ever.
    void Show(bool privacyOptions, std::function<void(bool)> answer);
    bool IsOpen() const;
    void Answer(bool consent);
    engine::Button* ConsentButton() const { return _consent.get(); }
    engine::Button* DeclineButton() const { return _decline.get(); }
    std::string TitleText() const { return _title ? _title->text : ""; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Text> _title, _body;
    engine::Ref<engine::Button> _consent, _decline;
    std::function<void(bool)> _answer;
};

}  // namespace sdk
