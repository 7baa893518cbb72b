/*
 * Runs the win screen from the handed-over photo to the player's exit. Init stores the photo and
 * puts it in the raw image, Show starts the feedback and the likes count, and the button handlers
 * quit, reload or save. The photo lives in _texture until OnDisable drops it, so each new display
 * needs a fresh Init. Home and next hide the panel, while save leaves it open so that the player
 * can still choose where to go.
 */
#include "hub/Panels/PanelGameWin.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/device/Gallery.h"
#include "engine/tween/Tweens.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Common/Guid.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Panels/PanelMessage.h"
#include "hub/Services/HubServices.h"
#include "framework/UI/UIController.h"

void PanelGameWin::Start() {
    if (_homeButton) _homeButton->onClick.AddListener(this, &PanelGameWin::OnHomeClicked);
    if (_nextButton) _nextButton->onClick.AddListener(this, &PanelGameWin::OnNextClicked);
    if (_saveButton) _saveButton->onClick.AddListener(this, &PanelGameWin::OnSaveClicked);
}

void PanelGameWin::OnEnable() { HubServices::OnRateHide.Add(this, &PanelGameWin::OnRateHide); }

// Undoes what the enabled panel set up: the rate subscription, the running count and both of its
// references to the photo. The raw image shares ownership with _texture, so clearing one alone
// would keep the pixels in memory.
void PanelGameWin::OnDisable() {
    HubServices::OnRateHide.Remove(this, &PanelGameWin::OnRateHide);
    if (_likesTween) _likesTween->Kill();
    _likesTween.reset();
    if (_captureRawImage) _captureRawImage->texture.reset();
    _texture.reset();
}

// Brings the ads back once the rate prompt has closed; subscribed in OnEnable, so a disabled panel
// does not react.
void PanelGameWin::OnRateHide() {
    HubServices::Get().ShowMREC(true);
    HubServices::Get().ShowSmallBanner();
}

void PanelGameWin::Init(std::shared_ptr<engine::Texture2D> texture) {
    _texture = std::move(texture);
    if (_captureRawImage) _captureRawImage->texture = _texture;
}

void PanelGameWin::Show(std::function<void()> callBack) {
    HubServices::Get().CheckShowRate();
    PanelBase::Show(std::move(callBack));
    HubFeedback::PlayHaptic(HubFeedback::Haptic::MediumImpact);
    HubFeedback::PlaySound(TypeSound::SFX_Win);
    CountLikes();
}

// Rolls the label up from two thirds of a random target to the target itself. A target of 50000,
// for example, starts at floor(33333.3) = 33333.
void PanelGameWin::CountLikes() {
    if (!_tmpLike) return;
    int target = engine::Random::Range(1500, 80000);
    int from = static_cast<int>(std::floor(target * 2.0 / 3.0));
    // Showing the panel again while a count still runs would otherwise leave two tweens writing to
    // the same label.
    if (_likesTween) _likesTween->Kill();
    // The tween captures its own Ref to the label rather than this, and checks it on each step in
    // case the label has gone.
    engine::Ref<engine::Text> label = _tmpLike;
    _likesTween = engine::Tweens::Virtual(static_cast<float>(from), static_cast<float>(target), 2.0f, [label](float v) {
        if (label) label->text = fmt::format("{0} LIKES", static_cast<int>(v));
    });
    _likesTween->SetLink(this);
}

void PanelGameWin::Hide(std::function<void()> callBack) {
    PanelBase::Hide(std::move(callBack));
    HubServices::Get().HideMREC();
}

void PanelGameWin::SetColorBackground(engine::Color color) {
    if (_imgBgCapture) _imgBgCapture->set_color(color);
}

void PanelGameWin::OnHomeClicked() {
    if (auto* gm = GamePlayManager::I()) gm->QuitGame(true);
    HubFeedback::Tap();
    HubServices::ButtonClick("PanelGameWin_Home");
    HubServices::ShowInterstitial("PanelGameWin_Home");
    Hide();
}

void PanelGameWin::OnNextClicked() {
    if (auto* gm = GamePlayManager::I()) gm->ReloadGame();
    HubFeedback::Tap();
    HubServices::ButtonClick("PanelGameWin_NextLevel");
    HubServices::ShowInterstitial("PanelGameWin_NextLevel");
    Hide();
}

void PanelGameWin::OnSaveClicked() {
    SavePhoto();
    HubFeedback::Tap();
    HubServices::ButtonClick("PanelGameWin_SavePhoto");
    HubServices::ShowInterstitial("PanelGameWin_Save_Photo");
}

// Encodes the photo as PNG and passes it to the gallery under a new GUID name, so that saving
// twice gives two different file names. The outcome comes through a callback.
void PanelGameWin::SavePhoto() {
    // Captures nothing and looks up the message panel when the result arrives, so the gallery
    // callback does not depend on this panel still existing.
    auto showResult = [](bool ok) {
        auto* ui = UIController::I();
        auto* message = ui ? ui->Get<PanelMessage>() : nullptr;
        if (!message) return;
        if (ok)
            message->ShowMessage("SAVE COMPLETED!", engine::Color(0, 1, 0, 1));
        else
            message->ShowMessage("SAVE FAILED!", engine::Color(1, 0, 0, 1));
    };
    // Without a photo there is nothing to encode, so the failure message is shown at once and the
    // gallery is not called.
    if (!_texture) {
        showResult(false);
        return;
    }
    std::vector<uint8_t> png = _texture->EncodeToPNG();
    _lastPhotoName = fmt::format("{0}.png", Guid::NewGuid());
    engine::Gallery::SaveImageToGallery(png, kAlbum, _lastPhotoName,
                                        [showResult](bool ok, const std::string&) { showResult(ok); });
}
