/*
 * Asks for camera permission if needed, builds a texture for each camera device and plays the
 * chosen one on the raw image. Start either sets the cameras up or sends the request, whose answer
 * leads back to InitializeCamera. From then on Play, Stop and SwitchWebCam act on the texture at
 * _currentIndex, and a coroutine fits the picture to the camera's shape and rotation.
 */
#include "hub/WebCam/WebCam.h"

#include "engine/core/Core.h"
#include "engine/device/Permission.h"
#include "engine/render/Screen.h"
#include "hub/Services/HubServices.h"

void WebCam::Awake() {
    _rawImage.Reset(GetComponent<engine::RawImage>());
    _fitter.Reset(GetComponent<engine::AspectRatioFitter>());
}

void WebCam::Start() {
    if (CanUse())
        InitializeCamera();
    else
        AskCameraPermission();
}

bool WebCam::CanUse() const { return engine::Permission::HasUserAuthorizedPermission(kPermission); }

// Null until InitializeCamera has filled the list, so callers check the result.
engine::WebCamTexture* WebCam::Current() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_webCams.size())) return nullptr;
    return _webCams[static_cast<size_t>(_currentIndex)].get();
}

void WebCam::AskCameraPermission() {
    // The app-open ad is held back while the request is open; both answers below allow it again
    // from a coroutine.
    HubServices::Get().SetIsCanShowAOAWhenBackToGame(false);
    // The answer can come after this object is gone, so the callbacks hold a Ref and test it.
    engine::Ref<WebCam> self(this);
    engine::PermissionCallbacks cb;
    cb.PermissionGranted = [self](const std::string&) {
        if (self) self->StartCoroutine(self->IE_InitializeNextFrame());
    };
    cb.PermissionDenied = [self](const std::string& name) {
        engine::Debug::LogWarning("Permission " + name + " Denied");
        if (self) self->StartCoroutine(self->IE_AllowAOAAtEndOfFrame());
    };
    engine::Permission::RequestUserPermission(kPermission, cb, this);
}

engine::Routine WebCam::IE_InitializeNextFrame() {
    co_await engine::NextFrame();
    InitializeCamera();
    // Allowed only after the cameras are set up, one frame after the grant.
    HubServices::Get().SetIsCanShowAOAWhenBackToGame(true);
}

engine::Routine WebCam::IE_AllowAOAAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    HubServices::Get().SetIsCanShowAOAWhenBackToGame(true);
}

void WebCam::InitializeCamera() {
    if (_isInitialized) return;
    auto devices = engine::WebCamTexture::devices();
    // _isInitialized stays false here, so a later call can look for devices again.
    if (devices.empty()) {
        engine::Debug::LogWarning("Can't found cameras on device!");
        return;
    }
    if (_rawImage) _rawImage->set_color(engine::Color::white());
    _webCams.clear();
    for (size_t i = 0; i < devices.size(); ++i) {
        _webCams.push_back(std::make_shared<engine::WebCamTexture>(devices[i].name, engine::Screen::width(),
                                                                   engine::Screen::height()));
        // The last front-facing device wins. With none, the index keeps its value and the name
        // stays empty.
        if (devices[i].isFrontFacing) {
            _currentIndex = static_cast<int>(i);
            _frontWebCam = devices[i].name;
        }
    }
    _isInitialized = true;
    // An OnEnable that came before the set-up had its Play ignored, so playback starts here.
    Play();
}

void WebCam::Play() {
    if (!_isInitialized || !isActiveAndEnabled()) return;
    // Replaces a start still waiting for its end of frame, so two never lay out the picture
    // together.
    if (_playCoroutine) StopCoroutine(_playCoroutine);
    _playCoroutine = StartCoroutine(IE_Play());
}

void WebCam::Stop() {
    if (!_isInitialized) return;
    if (_playCoroutine) StopCoroutine(_playCoroutine);
    _playCoroutine = {};
    if (auto* cam = Current()) cam->Stop();
}

void WebCam::SwitchWebCam() {
    auto* cam = Current();
    if (_webCams.size() <= 1 || !cam || !cam->isPlaying()) return;
    // Stopped before the index moves, because Current() follows the index. With two cameras, index
    // 1 goes to (1 + 1) % 2 = 0.
    cam->Stop();
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_webCams.size());
    Play();
}

engine::Routine WebCam::IE_Play() {
    auto* cam = Current();
    if (!cam) co_return;
    cam->Play();
    co_await engine::WaitForEndOfFrame();
    // A height of 0 counts as 1 to avoid a division by zero. A 1280 by 720 picture gives about
    // 1.78.
    float ratio = static_cast<float>(cam->width()) / static_cast<float>(std::max(1, cam->height()));
    if (_fitter) _fitter->aspectRatio = ratio;
    if (_rawImage) _rawImage->texture = _webCams[static_cast<size_t>(_currentIndex)];
    bool front = !_frontWebCam.empty() && cam->deviceName() == _frontWebCam;
    // At 1280 by 720 every axis is divided by 1.78, so x is about 0.56; a front camera gets y
    // -0.56, which flips it.
    transform()->set_localScale(engine::Vector3(1.0f, front ? -1.0f : 1.0f, 1.0f) / ratio);
    transform()->set_localRotation(engine::Quat::Euler(0, 0, -static_cast<float>(cam->videoRotationAngle())));
}
