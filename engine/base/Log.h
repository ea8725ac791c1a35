#pragma once
#include <string>
#include <vector>

namespace engine {

// One line written to the debug or system log.
struct LogLine {
    int priority = 0;  // 0 for the debug log, else the system log priority
    std::string tag;   // empty for the debug log
    std::string text;
};

// System log priorities, as the phone's log library numbers them.
enum LogPriority { LOG_VERBOSE = 2, LOG_DEBUG = 3, LOG_INFO = 4, LOG_WARN = 5, LOG_ERROR = 6 };

// The engine's debug log (printf-style).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The system log with a priority and a tag.
void syslog(int priority, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// In-memory copy of the log for tests.
class LogRecord {
public:
    // Every line since the last clear.
    static const std::vector<LogLine>& lines();
    // Forgets the recorded lines.
    static void clear();
    // Number of recorded lines containing the text.
    static int count(const std::string& needle);
    // Silences stderr output (tests keep the record only).
    static void setQuiet(bool quiet);
    static void append(LogLine line);
};

}  // namespace engine
