/*
 * Converts mixed floats to 16-bit samples in memory and writes them to disk later. Append fills
 * the pending buffer under the lock; Flush swaps it out and does the slow file work after
 * releasing the lock, so the device thread does not wait for the disk.
 */
#include "engine/audio/OutputRecorder.h"

#include "engine/audio/WavFile.h"

namespace engine {

OutputRecorder::~OutputRecorder() { Close(); }

bool OutputRecorder::Open(const std::filesystem::path& path, int frequency, int channels) {
    Close();
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) return false;
    std::lock_guard<std::mutex> g(_lock);
    _file = f;
    _frequency = frequency;
    _channels = channels;
    _written = 0;
    _pending.clear();
    WriteHeader();
    return true;
}

void OutputRecorder::Append(const float* samples, int frames) {
    std::lock_guard<std::mutex> g(_lock);
    if (!_file) return;
    size_t n = static_cast<size_t>(frames) * static_cast<size_t>(_channels);
    for (size_t i = 0; i < n; ++i) _pending.push_back(WavFile::ToPcm16(samples[i]));
}

void OutputRecorder::Flush() {
    {
        std::lock_guard<std::mutex> g(_lock);
        _writing.swap(_pending);
    }
    if (!_file || _writing.empty()) {
        _writing.clear();
        return;
    }
    // WriteHeader leaves the file position just behind the header, so new samples must seek to the
    // end first.
    std::fseek(_file, 0, SEEK_END);
    std::fwrite(_writing.data(), sizeof(int16_t), _writing.size(), _file);
    _written += _writing.size() / static_cast<size_t>(_channels);
    _writing.clear();
    WriteHeader();
    std::fflush(_file);
}

void OutputRecorder::Close() {
    if (!_file) return;
    // Flush takes the same non-recursive lock, so it has to run before Close locks.
    Flush();
    std::lock_guard<std::mutex> g(_lock);
    std::fclose(_file);
    _file = nullptr;
}

void OutputRecorder::WriteHeader() {
    auto h = WavFile::Header16(_channels, _frequency, static_cast<uint32_t>(_written));
    std::fseek(_file, 0, SEEK_SET);
    std::fwrite(h.data(), 1, h.size(), _file);
}

}  // namespace engine
