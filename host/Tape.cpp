/*
 * Turns tape text into a list of events ordered by frame. Loading checks the file, reads it whole
 * and passes the text to the parser, which takes each line apart into a frame, a kind and
 * arguments. A line that does not fit is logged, counted and left out, so a tape with bad lines
 * still loads; failure means that the file itself could not be read. A tap stays one event in the
 * list, and the last-frame count allows for the extra frame it needs.
 */
#include "host/Tape.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace {

// Accepts 0 to 100000000. The upper limit keeps the value inside int with room to spare, so adding
// one frame for a tap's release cannot overflow.
bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0 || v > 100000000L) return false;
    out = int(v);
    return true;
}

bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // strtod reads "nan" and "inf" without an error, so they need a test of their own to be kept
    // out of the touch positions.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = float(v);
    return true;
}

// The carriage return is in the set because getline drops just the newline, leaving "\r" on lines
// that end the Windows way.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

Tape Tape::parse(const std::string& text, const std::string& nameForLog) {
    Tape tape;
    tape.name_ = nameForLog;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count as well, so the number in a message matches the one an
        // editor shows.
        ++lineNo;
        // The first '#' starts a comment wherever it stands, even inside a callback's text.
        const auto hash = raw.find('#');
        const std::string line = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;

        std::istringstream words(line);
        std::string frameWord, kind;
        words >> frameWord >> kind;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);

        TapeEvent ev;
        ev.line = lineNo;
        bool ok = parseInt(frameWord, ev.frame);
        auto point = [&](TapeEvent::Kind k) {
            ev.kind = k;
            return args.size() == 2 && parseFloat(args[0], ev.x) && parseFloat(args[1], ev.y);
        };
        // A bad frame number skips the kinds and goes straight to the shared report below.
        if (!ok) {
        } else if (kind == "down") {
            ok = point(TapeEvent::Kind::DOWN);
        } else if (kind == "move") {
            ok = point(TapeEvent::Kind::MOVE);
        } else if (kind == "up") {
            ok = point(TapeEvent::Kind::UP);
        } else if (kind == "cancel") {
            ok = point(TapeEvent::Kind::CANCEL);
        } else if (kind == "tap") {
            ok = point(TapeEvent::Kind::TAP);
        } else if (kind == "back" || kind == "background" || kind == "foreground") {
            ev.kind = kind == "back"   ? TapeEvent::Kind::BACK
                : kind == "background" ? TapeEvent::Kind::BACKGROUND
                                       : TapeEvent::Kind::FOREGROUND;
            ok = args.empty();
        } else if (kind == "callback") {
            ev.kind = TapeEvent::Kind::CALLBACK;
            ok = !args.empty();
            if (ok) {
                // The search starts past the word "callback", so a name such as "call" is not
                // found inside it. For "12 callback onDone a  b" the kind is at 3, the search
                // starts at 11, the name is found at 12 and ends at 18, and the text is "a  b".
                ev.name = args[0];
                // The text is the rest of the line after the name, spaces kept.
                const auto at = line.find(ev.name, line.find("callback") + 8) + ev.name.size();
                ev.text = trim(line.substr(at));
            }
        } else if (kind == "camera") {
            ev.kind = TapeEvent::Kind::CAMERA;
            ok = args.size() == 1 && (args[0] == "take" || args[0] == "empty");
            if (ok) ev.name = args[0];
        } else if (kind == "shot") {
            ev.kind = TapeEvent::Kind::SHOT;
            // A slash is refused, so a shot's name cannot carry a folder path.
            ok = args.size() == 1 && args[0].find('/') == std::string::npos;
            if (ok) ev.name = args[0];
        } else {
            ok = false;
        }
        if (!ok) {
            engine::log("%s:%d: cannot read tape line \"%s\"; skipped", nameForLog.c_str(), lineNo, line.c_str());
            ++tape.skipped_;
            continue;
        }
        tape.events_.push_back(std::move(ev));
    }
    std::stable_sort(tape.events_.begin(), tape.events_.end(),
                     [](const TapeEvent& a, const TapeEvent& b) { return a.frame < b.frame; });
    return tape;
}

bool Tape::load(const std::string& path, Tape& out, std::string& why) {
    // Only a regular file of a sane size: a device or a pipe could be read for ever.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = errno == ENOENT ? "it does not exist" : std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (st.st_size > kMaxBytes) {
        why = std::to_string(st.st_size) + " bytes, more than the " + std::to_string(kMaxBytes) + " a tape may hold";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    std::string text(std::size_t(st.st_size), '\0');
    f.read(text.data(), std::streamsize(text.size()));
    // Keeps just the bytes that were read, in case the file became shorter after its size was
    // taken.
    text.resize(std::size_t(f.gcount()));
    out = parse(text, path);
    return true;
}

// Looks at every event, because the last in order need not be the one that ends latest: a tap on
// frame 10 followed by a shot on frame 10 gives 11.
int Tape::lastFrame() const {
    int last = -1;
    for (const auto& e : events_) last = std::max(last, e.kind == TapeEvent::Kind::TAP ? e.frame + 1 : e.frame);
    return last;
}
