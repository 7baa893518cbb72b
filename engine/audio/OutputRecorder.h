#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

namespace engine {

// Writes the mixed output to a 16-bit stereo WAV file. The device thread appends
// blocks; the main thread writes them out once a frame and keeps the header's
// sizes right, so the file is playable whenever the game stops.
class OutputRecorder {
public:
    OutputRecorder() = default;
    ~OutputRecorder();
    OutputRecorder(const OutputRecorder&) = delete;
    OutputRecorder& operator=(const OutputRecorder&) = delete;

    bool Open(const std::filesystem::path& path, int frequency, int channels);
    bool isOpen() const { return _file != nullptr; }
    // Any thread.
    void Append(const float* samples, int frames);
    // Main thread.
    void Flush();
    void Close();
    uint64_t framesWritten() const { return _written; }

private:
    void WriteHeader();

    std::mutex _lock;
    std::vector<int16_t> _pending;
    std::vector<int16_t> _writing;
    std::FILE* _file = nullptr;
    int _frequency = 48000;
    int _channels = 2;
    uint64_t _written = 0;
};

}  // namespace engine
