#pragma once
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/events/Multicast.h"
#include "framework/Manager/Singleton.h"

// One per voice-game scene: asks for the microphone, records the first device into
// a looping buffer and tells how loud the player is right now.
class MicroLoudnessController : public Singleton<MicroLoudnessController> {
public:
    ENGINE_TYPE_NAME("MicroLoudnessController")
    static constexpr int kRecordSeconds = 20;

    float threshold = 0.1f;  // loudness below this reads as 0
    std::shared_ptr<engine::AudioClip> _microAudioClip;
    std::string _deviceName;
    int _sampleWindow = 64;
    bool IsInitialized = false;
    // Told the permission answer (true = granted and a microphone is recording).
    engine::Multicast<bool> onPermissionGranted;

    void AskPermission();
    void Initialize();
    void StartMicroPhone();
    void StopMicrophone();
    // The loudness now, in [0, 1]; 0 while not initialised.
    float MicroLoudness();
    // The mean absolute value of the window of samples just before clipPosition;
    // 0 when fewer lie before it, or when the mean is under the threshold.
    float GetLoudnessFromAudioClip(int clipPosition, const engine::AudioClip* audioClip) const;

    bool IsStarted() const { return _isStart; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    engine::Routine IE_Start();
    engine::Routine IE_AllowAppOpenAtEndOfFrame();
    // Initialises the recording and reports the answer: a granted permission
    // without a microphone is reported as not granted.
    void InitializeAndReport();

    bool _isStart = false;
};
