#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/MicrophoneFeed.h"

namespace engine {

class AudioClip;

enum class MicrophoneSource { None, Capture, File };

// The microphone of one run: which source feeds it (SDL capture in a window,
// nothing when headless, or a sound file), the recordings and the delivery of
// their samples at the start of every frame.
class MicrophoneSystem : public EngineSystem {
public:
    MicrophoneSystem();
    ~MicrophoneSystem() override;

    void UseNone();
    void UseCapture();
    void UseFile(const std::filesystem::path& path);
    MicrophoneSource source() const { return _source; }

    std::vector<std::string> devices();
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    void End(const std::string& device);
    bool IsRecording(const std::string& device);
    int GetPosition(const std::string& device);

    void BeginFrame() override;
    void Shutdown() override;
    int Order() const override { return -50; }

private:
    struct Recording {
        std::string device;
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<MicrophoneFeed> feed;
        bool loop = false;
        int frequency = 0;
        int position = 0;
        double owed = 0;
    };
    std::string Resolve(const std::string& device);
    Recording* Find(const std::string& device);
    void EndAll();

    MicrophoneSource _source;
    std::filesystem::path _file;
    bool _sdlAudio = false;
    std::vector<Recording> _recordings;
    std::vector<float> _scratch;
};

}  // namespace engine
