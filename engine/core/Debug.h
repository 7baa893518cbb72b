#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's log: three levels, plain texts. Sinks receive every entry;
// the default sink writes to stderr (and to a file when one is set).
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    template <class... A>
    static void LogF(fmt::format_string<A...> f, A&&... a) {
        Log(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void LogWarningF(fmt::format_string<A...> f, A&&... a) {
        LogWarning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void LogErrorF(fmt::format_string<A...> f, A&&... a) {
        LogError(fmt::format(f, std::forward<A>(a)...));
    }

    // Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Routes the default sink's output to a file as well (empty: none).
    static void SetLogFile(const std::string& path);
    // Minimum level the default stderr sink prints (tests keep it quiet).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

// Captures every log entry while alive; tests read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }
    bool Contains(const std::string& text, LogLevel level) const;
    bool ContainsText(const std::string& text) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    int _id;
    std::vector<LogEntry> _entries;
};

}  // namespace engine
