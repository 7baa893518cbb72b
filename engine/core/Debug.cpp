/*
 * Sends each log entry to stderr, an optional file and the registered sinks, in that order. The
 * logging calls all end in Write, which shares one mutex-guarded state with the setters.
 * LogCapture is itself a sink: it registers on construction, collects entries and unregisters on
 * destruction.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Debug::Sink> sinks;
    int nextId = 1;
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
};

LogState& State() {
    // Built on first use, so logging already works from the constructors of other static objects.
    static LogState s;
    return s;
}

const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Debug::Log(const std::string& m) { Write(LogLevel::Info, m); }
void Debug::LogWarning(const std::string& m) { Write(LogLevel::Warning, m); }
void Debug::LogError(const std::string& m) { Write(LogLevel::Error, m); }

void Debug::Write(LogLevel level, const std::string& message) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The level and the switch affect stderr only; the file and the sinks still receive every
        // entry.
        if (s.consoleEnabled && level >= s.consoleLevel) {
            std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
        }
        if (s.file.is_open()) {
            s.file << Prefix(level) << message << '\n';
            s.file.flush();
        }
        // Sinks run from a copy after the lock is released, because the mutex is not recursive: a
        // sink that logs or adds or removes a sink would otherwise deadlock. Such changes take
        // effect from the next Write.
        sinks = s.sinks;
    }
    LogEntry e{level, message};
    for (auto& [id, sink] : sinks) sink(e);
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused, and the map's order means sinks are called in the order
    // they were added.
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Debug::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Closed first because opening a stream that is already open fails. An empty path therefore
    // just ends file logging.
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::out | std::ios::app);
}

void Debug::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void Debug::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleEnabled = enabled;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why a LogCapture cannot be copied.
    _id = Debug::AddSink([this](const LogEntry& e) { _entries.push_back(e); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(_id); }

bool LogCapture::Contains(const std::string& text, LogLevel level) const {
    for (auto& e : _entries)
        if (e.level == level && e.message == text) return true;
    return false;
}

bool LogCapture::ContainsText(const std::string& text) const {
    for (auto& e : _entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
