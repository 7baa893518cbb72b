/*
 * Turns a text list of timed parts into mono samples in two steps. Parsing checks each item and
 * fills a list of parts; rendering walks that list in order and appends the samples of each part
 * to one buffer. The oscillator phase and the noise seed run on from part to part but start afresh
 * in each render, so no state passes between calls.
 */
#include "tools/voice_wav/VoiceSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kEdge = 0.03f;  // soft attack and release, seconds
}  // namespace

// On failure `out` keeps the parts read before the bad one, so use it only after true. `error` may
// be null.
bool VoiceSynth::ParsePattern(const std::string& text, std::vector<Part>& out, std::string* error) {
    out.clear();
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        auto colon = item.find(':');
        if (colon == std::string::npos) {
            if (error) *error = "a part needs kind:seconds, got '" + item + "'";
            return false;
        }
        std::string kind = item.substr(0, colon);
        Part p;
        if (kind == "silence")
            p.kind = Kind::Silence;
        else if (kind == "steady")
            p.kind = Kind::Steady;
        else if (kind == "shout")
            p.kind = Kind::Shout;
        else {
            if (error) *error = "unknown part '" + kind + "' (silence, steady, shout)";
            return false;
        }
        try {
            p.seconds = std::stof(item.substr(colon + 1));
        } catch (const std::exception&) {
            if (error) *error = "the seconds of '" + item + "' do not read";
            return false;
        }
        // The negated test also turns away NaN, which stof accepts and which would pass a plain `<
        // 0`. The upper limit keeps the sample count within int: 3600 s at 192000 is 691,200,000.
        if (!(p.seconds >= 0) || p.seconds > 3600) {
            if (error) *error = "the seconds of '" + item + "' are out of range";
            return false;
        }
        out.push_back(p);
    }
    if (out.empty() && error) *error = "no parts";
    return !out.empty();
}

std::vector<float> VoiceSynth::Render(const std::vector<Part>& parts, int rate) {
    std::vector<float> out;
    float phase = 0;
    uint32_t seed = 0x9E3779B9u;  // the breath is the same noise in every file
    for (const auto& part : parts) {
        int n = static_cast<int>(part.seconds * static_cast<float>(rate));
        float amp = part.kind == Kind::Steady ? 0.3f : part.kind == Kind::Shout ? 0.55f : 0.0f;
        // Breath under the vowel: without it a short window around a zero
        // crossing of the low fundamental reads as silence to a loudness meter.
        float breath = part.kind == Kind::Steady ? 0.36f : part.kind == Kind::Shout ? 0.4f : 0.0f;
        float pitch = part.kind == Kind::Shout ? 260.0f : 180.0f;
        int harmonics = part.kind == Kind::Shout ? 8 : 5;
        for (int i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(rate);
            float left = part.seconds - t;
            // The gain climbs over the first 0.03 s and falls over the last. A part shorter than
            // 0.06 s never reaches full gain: one of 0.03 s peaks at 0.5.
            float env = std::min({1.0f, t / kEdge, left / kEdge});
            float f = pitch * (1.0f + 0.01f * std::sin(2 * kPi * 5.0f * t));
            // Summing small steps keeps the wave continuous while the vibrato bends the pitch.
            // Dropping a whole turn is inaudible because the harmonics are whole multiples of the
            // phase.
            phase += 2 * kPi * f / static_cast<float>(rate);
            if (phase > 2 * kPi) phase -= 2 * kPi;
            float s = 0, norm = 0;
            for (int h = 1; h <= harmonics; ++h) {
                s += std::sin(phase * static_cast<float>(h)) / static_cast<float>(h);
                norm += 1.0f / static_cast<float>(h);
            }
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly and map to -1 up to just under 1.
            float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            // Dividing by `norm` bounds the vowel by `amp`, so the peaks stay below 0.3 + 0.36 =
            // 0.66 for steady and 0.55 + 0.4 = 0.95 for a shout.
            out.push_back(env * (amp * s / norm + breath * noise));
        }
    }
    return out;
}
