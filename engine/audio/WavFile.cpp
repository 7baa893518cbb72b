/*
 * Reads RIFF/WAVE bytes into interleaved floats and writes such floats back as 16-bit PCM. Read
 * loads the whole file and hands it to Parse, which walks the chunks for the format and the data,
 * checks them, and only then converts sample by sample. Write puts the Header16 bytes first and
 * the samples, converted by ToPcm16, after them. Multi-byte fields are put together from single
 * bytes, low byte first, so they need no alignment.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
// The top byte is widened to unsigned first, because shifting it as an int could reach the sign
// bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// The caller may pass no error string, so the reason is stored only when there is somewhere to put
// it.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

int16_t WavFile::ToPcm16(float s) {
    // Clamping lets NaN through, and rounding NaN to an integer has no defined result, so it
    // becomes silence first.
    if (std::isnan(s)) s = 0;
    s = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1.0 within 16 bits; -1.0 becomes -32767, and 0.5 rounds to 16384.
    return static_cast<int16_t>(std::lround(s * 32767.0f));
}

std::vector<uint8_t> WavFile::Header16(int channels, int frequency, uint32_t frames) {
    std::vector<uint8_t> h;
    h.reserve(44);
    uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2u;
    auto tag = [&](const char* t) { h.insert(h.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's head make 36. One second of mono at 48000 Hz has 96000 data bytes, so 96036
    // is written.
    Put32(h, 36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    Put32(h, 16);
    Put16(h, 1);
    Put16(h, static_cast<uint16_t>(channels));
    Put32(h, static_cast<uint32_t>(frequency));
    // Bytes per second, followed by bytes per frame; both follow from 2 bytes per sample and must
    // agree with the fields above.
    Put32(h, static_cast<uint32_t>(frequency) * static_cast<uint32_t>(channels) * 2u);
    Put16(h, static_cast<uint16_t>(channels * 2));
    Put16(h, 16);
    tag("data");
    Put32(h, dataBytes);
    return h;
}

std::optional<WavFile> WavFile::Read(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open the file");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, error);
}

std::optional<WavFile> WavFile::Parse(const std::vector<uint8_t>& b, std::string* error) {
    // The length test comes first because the comparisons read up to byte 12.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    // Zeros mean that no fmt chunk has been seen, so the checks after the loop refuse such a file.
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + at;
        size_t size = U32(chunk + 4);
        size_t body = at + 8;
        // Can't wrap below zero, since the loop condition leaves at least the 8 bytes of the
        // chunk's head.
        size_t avail = b.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            if (format == 0xFFFE && size >= 40 && avail >= 40) format = U16(chunk + 32);  // extensible: sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, avail);  // a truncated file keeps what it has
            // The walk ends at the data, so a fmt chunk counts only if it comes before it.
            break;
        }
        // A chunk that claims more bytes than remain ends the walk, so the next position can't run
        // past the buffer.
        if (size > avail) break;
        // Chunks start at even offsets: one of 5 bytes takes up 6, and the pad byte is not part of
        // its size.
        at = body + size + (size & 1);
    }
    if (!data || channels <= 0 || channels > 16 || rate == 0 || rate > 768000) {
        Fail(error, "no usable fmt and data chunks");
        return std::nullopt;
    }
    int bytesPer = bits / 8;
    // Runs before the division by frameBytes below; accepted formats have at least one byte per
    // sample, so the divisor isn't zero.
    bool ok = (format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) || (format == 3 && bits == 32);
    if (!ok) {
        Fail(error, "unsupported sample format");
        return std::nullopt;
    }
    WavFile w;
    w.channels = channels;
    w.frequency = static_cast<int>(rate);
    size_t frameBytes = static_cast<size_t>(bytesPer) * static_cast<size_t>(channels);
    // Rounds down, so an incomplete last frame is dropped: 10 bytes of 16-bit stereo give 2
    // frames.
    size_t frames = dataSize / frameBytes;
    w.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < w.samples.size(); ++i) {
        const uint8_t* p = data + i * static_cast<size_t>(bytesPer);
        float s = 0;
        if (format == 3) {
            // Copies the bit pattern into the float; a plain cast would convert the integer's
            // value instead.
            uint32_t u = U32(p);
            std::memcpy(&s, &u, 4);
            if (!std::isfinite(s)) s = 0;
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128, while the wider integer formats are
            // signed.
            s = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            s = static_cast<int16_t>(U16(p)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word, and shifting down by 8 carries the sign
            // along: FF FF FF becomes -1.
            int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
            s = static_cast<float>(v) / 8388608.0f;
        } else {
            s = static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
        }
        // Integer samples already fit this range; float files can hold louder values, which are
        // cut here.
        w.samples[i] = std::clamp(s, -1.0f, 1.0f);
    }
    return w;
}

bool WavFile::Write(const std::filesystem::path& path) const {
    // An existing file is emptied as soon as it is opened, before anything new is written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    auto h = Header16(channels, frequency, static_cast<uint32_t>(frames()));
    out.write(reinterpret_cast<const char*>(h.data()), static_cast<std::streamsize>(h.size()));
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = ToPcm16(samples[i]);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    // The stream remembers an earlier failure, so this one test reports an error from either write
    // call.
    return static_cast<bool>(out);
}

}  // namespace engine
