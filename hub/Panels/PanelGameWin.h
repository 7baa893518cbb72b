#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/UI/PanelBase.h"

// The win screen: the photo taken at the decisive moment, a likes count, and
// home, next and save-photo buttons. It owns the photo once given it.
class PanelGameWin : public PanelBase {
public:
    ENGINE_TYPE_NAME("PanelGameWin")
    static constexpr const char* kAlbum = "Merrowfest";

    engine::Ref<engine::Button> _homeButton, _nextButton, _saveButton;
    engine::Ref<engine::RawImage> _captureRawImage;
    engine::Ref<engine::Image> _imgBgCapture;
    engine::Ref<engine::Text> _tmpLike;

    void Init(std::shared_ptr<engine::Texture2D> texture);
    void Show(std::function<void()> callBack = {}) override;
    void Hide(std::function<void()> callBack = {}) override;
    void SetColorBackground(engine::Color color);

    void OnHomeClicked();
    void OnNextClicked();
    void OnSaveClicked();

    engine::Texture2D* Texture() const { return _texture.get(); }
    // The file name of the last photo saved ("{GUID}.png"), empty before any.
    const std::string& LastPhotoName() const { return _lastPhotoName; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRateHide();
    void CountLikes();
    void SavePhoto();

    std::shared_ptr<engine::Texture2D> _texture;
    engine::TweenPtr _likesTween;
    std::string _lastPhotoName;
};
