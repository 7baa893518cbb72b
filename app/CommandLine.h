#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The executable's options.
struct CommandLine {
    bool headless = false;
    bool fast = false;
    std::string dataDir;
    int frames = -1;
    double seconds = -1;
    std::string scene;
    std::string screenshot;
    double screenshotEvery = -1;   // seconds between numbered frames (-1: none)
    std::string screenshotDir;
    std::string logFile;
    std::string tourDir;
    std::string audioWav;     // write the mixed sound here
    std::string mic;          // a sound file heard as the microphone
    std::string remoteConfig; // remote configuration values read instead of the shipped ones
    std::string permissions;  // grant, deny or ask ("": the default)
    std::string play;         // open this mini-game through the road
    bool skipLoading = false; // straight to the hub
    bool listGames = false;   // print the catalogue and exit
    std::string inputFile;    // a script of timed input to replay
    uint32_t seed = 0;        // random seed (0: from the clock)
    bool help = false;

    // Parses argv; on a bad option returns nothing and sets error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace app
