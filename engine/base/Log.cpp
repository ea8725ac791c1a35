/*
 * Formats printf-style messages and hands them to LogRecord::append(), which prints each to stderr
 * unless silenced and keeps it in one process-wide list. The list and the quiet flag are
 * function-local statics, so they are built on first use, even when that comes from another
 * static's constructor.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
std::vector<LogLine>& store() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& quiet() {
    static bool q = false;
    return q;
}
std::string vformat(const char* fmt, va_list ap) {
    char buf[1024];
    // vsnprintf uses up its argument list, so the first try works on a copy and leaves ap for a
    // second pass.
    va_list copy;
    va_copy(copy, ap);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the terminator: 1023 characters still fit buf, 1024 need the second pass.
    if (size_t(n) < sizeof buf) return std::string(buf, size_t(n));
    std::string big(size_t(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    big.resize(size_t(n));
    return big;
}
}  // namespace

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    LogRecord::append({0, {}, vformat(fmt, ap)});
    va_end(ap);
}

void syslog(int priority, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    LogRecord::append({priority, tag ? tag : "", vformat(fmt, ap)});
    va_end(ap);
}

const std::vector<LogLine>& LogRecord::lines() { return store(); }
void LogRecord::clear() { store().clear(); }
void LogRecord::setQuiet(bool q) { quiet() = q; }

int LogRecord::count(const std::string& needle) {
    int n = 0;
    for (const auto& l : store())
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

void LogRecord::append(LogLine line) {
    if (!quiet()) {
        if (line.tag.empty())
            std::fprintf(stderr, "%s\n", line.text.c_str());
        else
            std::fprintf(stderr, "[%s] %s\n", line.tag.c_str(), line.text.c_str());
    }
    // Bounded so that a long session's log never grows without end.
    if (store().size() > 200000) store().erase(store().begin(), store().begin() + 100000);
    // Moved only after the printing has read it. At 200001 lines the trim drops the oldest 100000,
    // so this push makes 100002.
    store().push_back(std::move(line));
}

}  // namespace engine
