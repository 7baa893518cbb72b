/*
 * Declares a camera feed whose playback follows the component's enable and disable calls. Play and
 * Stop do nothing until the devices have been found, so they may be called early.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/device/WebCamTexture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"

// The front-camera feed behind a mini-game, on a raw image. It plays exactly
// while its object is enabled and the cameras are set up.
class WebCam : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("WebCam")
    static constexpr const char* kPermission = "android.permission.CAMERA";

    bool IsInitialized() const { return _isInitialized; }
    bool CanUse() const;
    int CurrentIndex() const { return _currentIndex; }
    const std::string& FrontWebCam() const { return _frontWebCam; }
    // Points into _webCams, which keeps ownership; null when the index is out of range.
    engine::WebCamTexture* Current() const;

    void AskCameraPermission();
    void Play();
    void Stop();
    void SwitchWebCam();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

private:
    void InitializeCamera();
    engine::Routine IE_Play();
    engine::Routine IE_InitializeNextFrame();
    engine::Routine IE_AllowAOAAtEndOfFrame();

    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<engine::AspectRatioFitter> _fitter;
    std::vector<std::shared_ptr<engine::WebCamTexture>> _webCams;
    // Index into _webCams; stays 0 when no device faces front.
    int _currentIndex = 0;
    // Device name of the front camera, compared in IE_Play to decide the flip.
    std::string _frontWebCam;
    engine::Coroutine _playCoroutine;
    // Turns true once devices were found and is not reset, so the list is built once.
    bool _isInitialized = false;
};
