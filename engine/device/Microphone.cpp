/*
 * Passes calls on to the current engine's MicrophoneSystem, which owns the recordings and does the
 * work. GetDeviceCaps is the exception: it ignores the device name and answers without asking the
 * system, so it gives the same result for unknown devices.
 */
#include "engine/device/Microphone.h"

#include "engine/core/Engine.h"
#include "engine/device/MicrophoneSystem.h"

namespace engine {

namespace {
MicrophoneSystem& S() { return Engine::Current().GetSystem<MicrophoneSystem>(); }
}  // namespace

std::vector<std::string> Microphone::devices() { return S().devices(); }
std::shared_ptr<AudioClip> Microphone::Start(const std::string& d, bool loop, int lengthSec, int frequency) {
    return S().Start(d, loop, lengthSec, frequency);
}
void Microphone::End(const std::string& d) { S().End(d); }
bool Microphone::IsRecording(const std::string& d) { return S().IsRecording(d); }
int Microphone::GetPosition(const std::string& d) { return S().GetPosition(d); }
void Microphone::GetDeviceCaps(const std::string&, int& minFreq, int& maxFreq) {
    minFreq = 0;
    maxFreq = 0;
}

}  // namespace engine
