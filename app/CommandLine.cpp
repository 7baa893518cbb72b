/*
 * Turns the argument list into a CommandLine in one pass from left to right. Two local helpers
 * fetch an option's value and move the loop's index past it, so each branch only stores or checks
 * what it got. The first bad option ends the pass with a message in error and no result, and an
 * option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace app {

std::string CommandLine::Usage() {
    return "usage: merrowfest [--headless] [--fast] [--data-dir DIR] [--frames N | --seconds S]\n"
           "                  [--scene NAME] [--screenshot PATH] [--screenshot-every SECONDS DIR]\n"
           "                  [--log FILE] [--tour DIR] [--audio-wav FILE] [--mic FILE]\n"
           "                  [--permissions grant|deny|ask] [--play \"GAME NAME\"] [--skip-loading]\n"
           "                  [--list-games] [--input FILE] [--remote-config FILE] [--seed N]\n"
           "  --input FILE: timed input, one step a line: '<s> tap X Y', '<s> hold X Y SECS',\n"
           "                '<s> drag X1 Y1 X2 Y2 SECS', '<s> key NAME [SECS]' (screen pixels)\n"
           "  --seed N: the same random draws on every run (with --fast, the same play)\n"
           "  --mic FILE: a WAV file, or raw signed 16-bit mono at the recording's rate\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and leaves i on it, so the loop's own ++i goes on to the
        // next option. With {"--scene", "EngineDemo", "--fast"}, i goes from 0 to 1 here and the
        // loop then reads "--fast" at 2. The name is passed in for the message only.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        // Builds on value(), so it also moves i. Negative numbers are refused because -1 in
        // frames, seconds and screenshotEvery stands for "not given".
        auto number = [&](const char* name, double& out) -> bool {
            auto v = value(name);
            if (!v) return false;
            char* end = nullptr;
            out = std::strtod(v->c_str(), &end);
            // The first test catches text with no number at its start ("abc"), the second one
            // catches text left over after it ("5x").
            if (end == v->c_str() || *end != '\0' || out < 0) {
                error = std::string(name) + " needs a non-negative number";
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--fast") {
            c.fast = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the list still gives an error
            // instead of the help.
            c.help = true;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            c.dataDir = *v;
        } else if (a == "--frames") {
            double n;
            if (!number("--frames", n)) return std::nullopt;
            // A fraction is cut off: 2.9 gives 2 frames.
            c.frames = static_cast<int>(n);
        } else if (a == "--seconds") {
            if (!number("--seconds", c.seconds)) return std::nullopt;
        } else if (a == "--scene") {
            auto v = value("--scene");
            if (!v) return std::nullopt;
            c.scene = *v;
        } else if (a == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            c.screenshot = *v;
        } else if (a == "--screenshot-every") {
            // This option has two values, and the order of the two calls is the order on the
            // command line: with "--screenshot-every 5 shots" the first call takes "5", the second
            // one "shots".
            if (!number("--screenshot-every", c.screenshotEvery)) return std::nullopt;
            auto v = value("--screenshot-every");
            if (!v) return std::nullopt;
            c.screenshotDir = *v;
        } else if (a == "--log") {
            auto v = value("--log");
            if (!v) return std::nullopt;
            c.logFile = *v;
        } else if (a == "--tour") {
            auto v = value("--tour");
            if (!v) return std::nullopt;
            c.tourDir = *v;
        } else if (a == "--audio-wav") {
            auto v = value("--audio-wav");
            if (!v) return std::nullopt;
            c.audioWav = *v;
        } else if (a == "--mic") {
            auto v = value("--mic");
            if (!v) return std::nullopt;
            c.mic = *v;
        } else if (a == "--remote-config") {
            auto v = value("--remote-config");
            if (!v) return std::nullopt;
            c.remoteConfig = *v;
        } else if (a == "--permissions") {
            auto v = value("--permissions");
            if (!v) return std::nullopt;
            // Checked here because main compares the same three words and has no branch for
            // another one.
            if (*v != "grant" && *v != "deny" && *v != "ask") {
                error = "--permissions needs grant, deny or ask";
                return std::nullopt;
            }
            c.permissions = *v;
        } else if (a == "--play") {
            auto v = value("--play");
            if (!v) return std::nullopt;
            c.play = *v;
        } else if (a == "--skip-loading") {
            c.skipLoading = true;
        } else if (a == "--list-games") {
            c.listGames = true;
        } else if (a == "--seed") {
            double n;
            if (!number("--seed", n)) return std::nullopt;
            // The range is tested first because casting a double outside uint32_t is undefined.
            // The round trip then refuses fractions: 2.5 becomes 2, which differs from 2.5. Zero
            // is refused since it means a seed from the clock.
            if (n < 1 || n > 4294967295.0 || n != static_cast<double>(static_cast<uint32_t>(n))) {
                error = "--seed needs a whole number from 1 to 4294967295";
                return std::nullopt;
            }
            c.seed = static_cast<uint32_t>(n);
        } else if (a == "--input") {
            auto v = value("--input");
            if (!v) return std::nullopt;
            c.inputFile = *v;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return c;
}

}  // namespace app
