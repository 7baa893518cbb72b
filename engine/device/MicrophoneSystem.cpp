/*
 * Runs recordings from one chosen source into audio clips. Start resolves the device name, opens a
 * feed and stores a Recording; BeginFrame then pulls samples from each feed and writes them at
 * that recording's position. Changing the source ends every recording first, since their feeds
 * came from the old one. SDL audio is started on demand and stopped in Shutdown after the feeds
 * are gone.
 */
#include "engine/device/MicrophoneSystem.h"

#include <SDL.h>

#include <algorithm>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/FileMicrophoneFeed.h"
#include "engine/device/SdlMicrophoneFeed.h"

namespace engine {

MicrophoneSystem::MicrophoneSystem() {
    Engine* e = Engine::TryCurrent();
    // Headless runs hear nothing unless a file is given.
    _source = (!e || e->config().headless) ? MicrophoneSource::None : MicrophoneSource::Capture;
}

MicrophoneSystem::~MicrophoneSystem() { Shutdown(); }

void MicrophoneSystem::UseNone() {
    EndAll();
    _source = MicrophoneSource::None;
}

void MicrophoneSystem::UseCapture() {
    EndAll();
    _source = MicrophoneSource::Capture;
}

void MicrophoneSystem::UseFile(const std::filesystem::path& path) {
    EndAll();
    _source = MicrophoneSource::File;
    _file = path;
}

std::vector<std::string> MicrophoneSystem::devices() {
    switch (_source) {
        case MicrophoneSource::None: return {};
        case MicrophoneSource::File: return {"Microphone (" + _file.filename().string() + ")"};
        case MicrophoneSource::Capture:
            if (!_sdlAudio) {
                // Started at the first listing and counted once through the flag, so Shutdown
                // gives back exactly one start. A failure leaves the flag false and the next call
                // tries again.
                if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
                _sdlAudio = true;
            }
            return SdlMicrophoneFeed::DeviceNames();
    }
    return {};
}

std::string MicrophoneSystem::Resolve(const std::string& device) {
    auto list = devices();
    if (list.empty()) return {};
    if (device.empty()) return list.front();
    return std::find(list.begin(), list.end(), device) != list.end() ? device : std::string();
}

MicrophoneSystem::Recording* MicrophoneSystem::Find(const std::string& device) {
    // Only an empty name needs the device list; a given name is compared as it stands.
    std::string name = device.empty() ? Resolve(device) : device;
    for (auto& r : _recordings)
        if (r.device == name) return &r;
    return nullptr;
}

std::shared_ptr<AudioClip> MicrophoneSystem::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    // These limits also keep the clip size within an int: 3600 * 192000 is 691,200,000 frames.
    if (lengthSec <= 0 || lengthSec > 3600 || frequency <= 0 || frequency > 192000) {
        Debug::LogError("Microphone.Start needs a length of 1..3600 s and a positive frequency");
        return nullptr;
    }
    // In capture mode this also brings up SDL audio, which opening the device needs.
    std::string name = Resolve(device);
    if (name.empty()) {
        Debug::LogError("Microphone.Start: no microphone named '" + device + "'");
        return nullptr;
    }
    // One recording per device. The old one ends before the new feed opens, so it stays ended even
    // if opening fails.
    End(name);
    std::unique_ptr<MicrophoneFeed> feed;
    std::string error;
    if (_source == MicrophoneSource::File) {
        feed = FileMicrophoneFeed::Open(_file, frequency, &error);
    } else {
        feed = SdlMicrophoneFeed::Open(name, frequency);
    }
    if (!feed) {
        Debug::LogError("Microphone.Start: '" + name + "' does not record" + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    Recording r;
    r.device = name;
    r.clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    r.feed = std::move(feed);
    r.loop = loop;
    r.frequency = frequency;
    _recordings.push_back(std::move(r));
    return _recordings.back().clip;
}

void MicrophoneSystem::End(const std::string& device) {
    std::string name = device.empty() ? Resolve(device) : device;
    std::erase_if(_recordings, [&](const Recording& r) { return r.device == name; });
}

bool MicrophoneSystem::IsRecording(const std::string& device) { return Find(device) != nullptr; }

int MicrophoneSystem::GetPosition(const std::string& device) {
    Recording* r = Find(device);
    return r ? r->position : 0;
}

void MicrophoneSystem::BeginFrame() {
    if (_recordings.empty()) return;
    double dt = Engine::Current().time().unscaledDeltaTime;
    for (auto it = _recordings.begin(); it != _recordings.end();) {
        Recording& r = *it;
        // Carries the fraction of a sample between frames. At 8000 Hz and 1/60 s, 133.33 are owed
        // each frame, so due runs 133, 133, 134. The small addition keeps a sum just under a whole
        // number from losing a sample.
        r.owed += dt * r.frequency;
        int due = static_cast<int>(r.owed + 1e-6);
        r.owed -= due;
        _scratch.clear();
        r.feed->Pull(_scratch, due);
        const int length = r.clip->samples();
        // What the feed delivered counts, not due: a live device may bring more or fewer.
        int n = static_cast<int>(_scratch.size());
        bool full = false;
        if (!r.loop && r.position + n >= length) {
            // Cuts the delivery to the room left: at position 900 of 1000, a delivery of 150
            // writes 100.
            n = length - r.position;
            full = true;
        }
        if (n > 0) {
            // More than a whole buffer in one frame: only the newest samples stay.
            int skip = std::max(0, n - length);
            r.clip->SetData(std::span<const float>(_scratch.data() + skip, static_cast<size_t>(n - skip)),
                            (r.position + skip) % length);
            // Advances by all of n, skipped samples included: with length 1000, position 100 and n
            // 1200, 200 are skipped, writing starts at 300 and position ends there too.
            r.position = (r.position + n) % length;
        }
        if (full) {
            // Drops the feed with the recording; a caller holding the shared clip keeps the
            // samples.
            it = _recordings.erase(it);  // a buffer without looping ends when full
        } else {
            ++it;
        }
    }
}

void MicrophoneSystem::EndAll() { _recordings.clear(); }

void MicrophoneSystem::Shutdown() {
    // Feeds close their devices when destroyed, so they must go before the subsystem quits. The
    // flag makes a second call, from the destructor, harmless.
    EndAll();
    if (_sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _sdlAudio = false;
    }
}

}  // namespace engine
