/*
 * Takes the player from the permission question to a live loudness value. Start asks or goes on
 * directly, Initialize picks the device and starts the looping recording, and onPermissionGranted
 * tells listeners the outcome. After that MicroLoudness measures the newest samples at each call.
 * IsInitialized means a device was found, _isStart that this object has started recording; pausing
 * changes only the second, so resuming needs no new question.
 */
#include "hub/Microphone/MicroLoudnessController.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/async/Awaitables.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permission.h"
#include "hub/Panels/PanelMessage.h"
#include "hub/Services/HubServices.h"
#include "framework/UI/UIController.h"

void MicroLoudnessController::Start() { StartCoroutine(IE_Start()); }

engine::Routine MicroLoudnessController::IE_Start() {
    // Leaves listeners the rest of the first frame to subscribe before the answer is raised.
    co_await engine::WaitForEndOfFrame();
    if (engine::Permission::HasUserAuthorizedPermission(engine::Permission::Microphone)) {
        InitializeAndReport();
    } else {
        AskPermission();
    }
}

void MicroLoudnessController::AskPermission() {
    // Held off while the system question is open; both answers switch it back on, at the end of a
    // frame.
    HubServices::Get().SetIsCanShowAOAWhenBackToGame(false);
    engine::PermissionCallbacks callbacks;
    callbacks.PermissionGranted = [this](const std::string&) {
        StartCoroutine(IE_AllowAppOpenAtEndOfFrame());
        InitializeAndReport();
    };
    callbacks.PermissionDenied = [this](const std::string& permission) {
        engine::Debug::LogWarning("Permission " + permission + " Denied");
        auto* ui = UIController::I();
        if (auto* message = ui ? ui->Get<PanelMessage>() : nullptr)
            message->ShowMessage("PLEASE ALLOW MICROPHONE ACCESS", engine::Color(1, 0, 0, 1));
        StartCoroutine(IE_AllowAppOpenAtEndOfFrame());
        onPermissionGranted.Raise(false);
    };
    // The answers are dropped if this controller is gone by then.
    engine::Permission::RequestUserPermission(engine::Permission::Microphone, std::move(callbacks), this);
}

engine::Routine MicroLoudnessController::IE_AllowAppOpenAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    HubServices::Get().SetIsCanShowAOAWhenBackToGame(true);
}

void MicroLoudnessController::InitializeAndReport() {
    Initialize();
    onPermissionGranted.Raise(IsInitialized);
}

void MicroLoudnessController::Initialize() {
    auto devices = engine::Microphone::devices();
    if (devices.empty()) {
        engine::Debug::LogError("Microphone can not found!");
        // IsInitialized stays false, so starting, stopping and measuring all do nothing and the
        // answer is reported as false.
        return;
    }
    _deviceName = devices.front();
    IsInitialized = true;
    StartMicroPhone();
}

void MicroLoudnessController::StartMicroPhone() {
    if (_isStart || !IsInitialized || engine::Microphone::IsRecording(_deviceName)) return;
    // The true makes the buffer loop: at 48000 Hz it holds 960000 samples, and then the write
    // position starts again at 0.
    _microAudioClip =
        engine::Microphone::Start(_deviceName, true, kRecordSeconds, engine::AudioSettings::outputSampleRate());
    _isStart = true;
}

void MicroLoudnessController::StopMicrophone() {
    if (!_isStart || !IsInitialized || !engine::Microphone::IsRecording(_deviceName)) return;
    engine::Microphone::End(_deviceName);
    _isStart = false;
}

float MicroLoudnessController::MicroLoudness() {
    if (!IsInitialized || !_microAudioClip) return 0.0f;
    return GetLoudnessFromAudioClip(engine::Microphone::GetPosition(_deviceName), _microAudioClip.get());
}

float MicroLoudnessController::GetLoudnessFromAudioClip(int clipPosition, const engine::AudioClip* audioClip) const {
    if (!audioClip || _sampleWindow <= 0) return 0.0f;
    // At position 1000 the window of 64 covers samples 936 to 999. At position 50 the start would
    // be -14, so the first moments of each pass through the buffer read 0.
    int startPosition = clipPosition - _sampleWindow;
    if (startPosition < 0) return 0.0f;
    // The recording is mono: one sample per frame.
    std::vector<float> wave(static_cast<size_t>(_sampleWindow));
    if (!audioClip->GetData(wave, startPosition)) return 0.0f;
    float total = 0.0f;
    // Samples swing around zero, so a signed sum would cancel out: 0.3 and -0.3 average 0.3 here,
    // not 0.
    for (float v : wave) total += std::fabs(v);
    float mean = total / static_cast<float>(_sampleWindow);
    return mean < threshold ? 0.0f : mean;
}

void MicroLoudnessController::OnApplicationPause(bool paused) {
    if (!IsInitialized) return;
    if (paused) {
        StopMicrophone();
    } else {
        StartMicroPhone();
    }
}

void MicroLoudnessController::OnDestroyed() {
    Singleton::OnDestroyed();
    StopMicrophone();
}
