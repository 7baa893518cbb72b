// Writes a voice-like WAV for the voice games' scripted plays:
//   voice_wav <out.wav> [pattern] [rate]
// The pattern lists parts as kind:seconds (silence, steady, shout).
#include <iostream>
#include <string>

#include "engine/audio/WavFile.h"
#include "tools/voice_wav/VoiceSynth.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: voice_wav <out.wav> [silence:0.5,steady:2,shout:0.4,...] [rate]\n";
        return 2;
    }
    std::string pattern = argc > 2 ? argv[2] : "silence:0.5,steady:2,silence:1,shout:0.4,silence:1,steady:1.5";
    int rate = argc > 3 ? std::atoi(argv[3]) : 44100;
    if (rate < 8000 || rate > 192000) {
        std::cerr << "the rate must lie between 8000 and 192000\n";
        return 2;
    }
    std::vector<VoiceSynth::Part> parts;
    std::string why;
    if (!VoiceSynth::ParsePattern(pattern, parts, &why)) {
        std::cerr << why << "\n";
        return 2;
    }
    engine::WavFile wav;
    wav.channels = 1;
    wav.frequency = rate;
    wav.samples = VoiceSynth::Render(parts, rate);
    if (!wav.Write(argv[1])) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << "wrote " << wav.frames() << " frames to " << argv[1] << "\n";
    return 0;
}
