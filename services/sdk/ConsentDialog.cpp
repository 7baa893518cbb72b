#include "services/sdk/ConsentDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteFactory.h"
#include "services/UI/ServicesUi.h"
#include "services/sdk/LocalConsentSdk.h"
#include "services/sdk/SdkHost.h"

using engine::Color;

namespace sdk {

namespace {
LocalConsentSdk* LocalConsent() {
    try {
        return dynamic_cast<LocalConsentSdk*>(&SdkHost::Get().Consent());
    } catch (const std::exception&) {
        return nullptr;
    }
}

constexpr const char* kConsentText =
    "Merrowfest and its partners use your device's identifiers to show ads that suit you, "
    "measure them and improve the game. You can change your choice at any time from the "
    "privacy button in the settings.";
constexpr const char* kOptionsText =
    "Choose again whether Merrowfest and its partners may use your device's identifiers "
    "for personalised ads and measurement.";
}  // namespace

void ConsentDialog::Awake() {
    Build();
    engine::Ref<ConsentDialog> self(this);
    if (auto* consent = LocalConsent())
        consent->SetFormPresenter([self](bool privacyOptions, std::function<void(bool)> answer) {
            if (self) {
                self->Show(privacyOptions, std::move(answer));
            } else {
                engine::Debug::LogWarning("Consent form asked with no dialog: no consent");
                if (answer) answer(false);
            }
        });
}

void ConsentDialog::OnDestroy() {
    if (engine::Engine::TryCurrent())
        if (auto* consent = LocalConsent()) consent->SetFormPresenter({});
    if (_answer) Answer(false);
}

void ConsentDialog::Build() {
    auto* canvas = ServicesUi::ScreenCanvas("ConsentCanvas", transform(), SortingOrder);
    auto* root = ServicesUi::Stretch("ConsentForm", canvas->transform());
    _content.Reset(root->gameObject());
    ServicesUi::Fill(root, Color(0.05f, 0.05f, 0.09f, 0.78f), true);

    auto* card = ServicesUi::Rect("Card", root, {0, 0}, {940, 1100});
    ServicesUi::Card(card, Color::white());
    auto* icon = ServicesUi::Rect("Icon", card, {0, -60}, {170, 170}, {0.5f, 1.0f});
    icon->gameObject()->AddComponent<engine::Image>([](engine::Image& i) {
        i.sprite = engine::SpriteFactory::Emoji("\xF0\x9F\x94\x92", 160);  // lock
        i.raycastTarget = false;
        i.preserveAspect = true;
    });
    auto* title = ServicesUi::Rect("Title", card, {0, -260}, {860, 110}, {0.5f, 1.0f});
    _title.Reset(ServicesUi::Label(title, "", 72, true, ServicesUi::TextDark()));
    auto* body = ServicesUi::Rect("Body", card, {0, -390}, {820, 330}, {0.5f, 1.0f});
    _body.Reset(ServicesUi::Label(body, "", 40, false, ServicesUi::TextDark(), engine::TextAnchor::UpperCenter));
    _consent.Reset(ServicesUi::MakeButton("Consent", card, {0, 250}, {720, 150}, "Consent", ServicesUi::Primary(),
                                          [this] { Answer(true); }, 56, {0.5f, 0.0f}));
    _decline.Reset(ServicesUi::MakeButton("DoNotConsent", card, {0, 70}, {720, 150}, "Do not consent",
                                          ServicesUi::Secondary(), [this] { Answer(false); }, 48, {0.5f, 0.0f}));
    _content->SetActive(false);
}

void ConsentDialog::Show(bool privacyOptions, std::function<void(bool)> answer) {
    if (_answer) Answer(false);
    _answer = std::move(answer);
    _title->text = privacyOptions ? "Privacy options" : "Your privacy";
    _body->text = privacyOptions ? kOptionsText : kConsentText;
    _content->SetActive(true);
    engine::Debug::Log(privacyOptions ? "Privacy options form shown." : "Consent form shown.");
}

bool ConsentDialog::IsOpen() const { return _content && _content->activeSelf(); }

void ConsentDialog::Answer(bool consent) {
    if (_content) _content->SetActive(false);
    auto answer = std::move(_answer);
    _answer = nullptr;
    if (!answer) return;
    try {
        answer(consent);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Consent answer failed: ") + ex.what());
    }
}

}  // namespace sdk
