/*
 * Parse turns the script's text into steps sorted by time, and InputScriptPlayer plays them
 * against a clock of its own. Each frame the player moves the steps that have come due from the
 * sorted list to a list of active ones, and advances those until they are released. Several steps
 * can be active at once, such as a key held during a drag. The player relies on the sorting, since
 * it stops looking at the first step that is not yet due.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"

namespace app {

std::optional<engine::KeyCode> InputScript::KeyByName(const std::string& raw) {
    using engine::KeyCode;
    std::string n = raw;
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Letters, digits and F keys are found by their distance from the first of their group, so
    // each group must be consecutive in KeyCode: "c" is A + 2.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    // A lone "f" was already taken as a letter above. "f5" gives F1 + 4, while "f0" and "f13" fall
    // through to the table and are not found there.
    if (n.size() >= 2 && n[0] == 'f' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
        int k = std::stoi(n.substr(1));
        if (k >= 1 && k <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + k - 1);
    }
    static const std::pair<const char*, KeyCode> names[] = {
        {"space", KeyCode::Space},       {"return", KeyCode::Return},        {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},     {"esc", KeyCode::Escape},           {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},           {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},
        {"up", KeyCode::UpArrow},        {"down", KeyCode::DownArrow},       {"leftshift", KeyCode::LeftShift},
        {"rightshift", KeyCode::RightShift}, {"leftcontrol", KeyCode::LeftControl},
        {"rightcontrol", KeyCode::RightControl}};
    for (auto& [name, key] : names)
        if (n == name) return key;
    return std::nullopt;
}

std::optional<std::vector<InputStep>> InputScript::Parse(const std::string& text, std::string& error) {
    std::vector<InputStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The "\r" lets blank lines of a file with Windows line ends count as blank.
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        InputStep s;
        std::string kind;
        // Extraction stops at the first failure, and ok then keeps every branch below from
        // matching, so the line ends up in the final else.
        bool ok = static_cast<bool>(in >> s.at >> kind) && s.at >= 0;
        if (ok && kind == "tap") {
            s.kind = InputStep::Kind::Tap;
            ok = static_cast<bool>(in >> s.from.x >> s.from.y);
            // A tap and a hold release at to, so it must be the point where they pressed.
            s.to = s.from;
        } else if (ok && kind == "hold") {
            s.kind = InputStep::Kind::Hold;
            ok = static_cast<bool>(in >> s.from.x >> s.from.y >> s.duration) && s.duration >= 0;
            s.to = s.from;
        } else if (ok && kind == "drag") {
            s.kind = InputStep::Kind::Drag;
            ok = static_cast<bool>(in >> s.from.x >> s.from.y >> s.to.x >> s.to.y >> s.duration) && s.duration >= 0;
        } else if (ok && kind == "key") {
            s.kind = InputStep::Kind::Key;
            std::string name;
            ok = static_cast<bool>(in >> name);
            auto key = ok ? KeyByName(name) : std::nullopt;
            ok = key.has_value();
            if (ok) s.key = *key;
            // The duration of a key is optional: "1.5 key space" ends after the name, and the
            // duration is 0.
            if (ok && !(in >> s.duration)) s.duration = 0;
        } else {
            ok = false;
        }
        std::string rest;
        // Extra words make a line bad, so "1 tap 10 20 30" is refused and not read as a tap with a
        // part ignored.
        if (ok && (in >> rest)) ok = false;
        if (!ok) {
            error = "input script line " + std::to_string(number) + " cannot be read: " + line;
            return std::nullopt;
        }
        steps.push_back(s);
    }
    // Lines may come in any order of time. The stable sort keeps steps with the same time in the
    // order of the script.
    std::stable_sort(steps.begin(), steps.end(), [](const InputStep& a, const InputStep& b) { return a.at < b.at; });
    return steps;
}

void InputScriptPlayer::Update() {
    using engine::InputSimulator;
    // Unscaled time keeps the script running at the same pace when the game pauses or slows its
    // own time.
    _clock += engine::Time::unscaledDeltaTime();
    while (_next < steps.size() && steps[_next].at <= _clock) _active.push_back({steps[_next++], false});
    // The iterator moves on only when nothing was erased, as erase already returns the next
    // element. The reference s is dead after an erase, hence the continue right after it.
    for (auto it = _active.begin(); it != _active.end();) {
        const InputStep& s = it->step;
        double t = _clock - s.at;
        if (s.kind == InputStep::Kind::Key) {
            if (!it->pressed) {
                InputSimulator::KeyDown(s.key);
                it->pressed = true;
            }
            // Not an else: a key with duration 0 goes down and up within the same Update.
            if (t >= s.duration) {
                InputSimulator::KeyUp(s.key);
                it = _active.erase(it);
                continue;
            }
        } else {
            if (!it->pressed) {
                InputSimulator::Press(s.from);
                // The release is in an else branch, so a press lasts at least until the next
                // Update, even for a tap with duration 0.
                it->pressed = true;
            } else if (t >= s.duration) {
                InputSimulator::Release(s.to);
                it = _active.erase(it);
                continue;
            } else if (s.kind == InputStep::Kind::Drag) {
                // The share of the way covered so far: a drag of 2 seconds that began 0.5 seconds
                // ago gives 0.25, a quarter of the way from from to to. The end point itself is
                // reached by the Release above.
                float k = s.duration > 0 ? static_cast<float>(t / s.duration) : 1.0f;
                InputSimulator::Move(s.from + (s.to - s.from) * k);
            }
        }
        ++it;
    }
}

}  // namespace app
