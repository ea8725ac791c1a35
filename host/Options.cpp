/*
 * Reads the command line into Options in one pass, stopping at the first word it cannot accept.
 * Options that take a value consume the following word as well, and one shared check after the
 * chain reports any failure with the usage text.
 */
#include "host/Options.h"

#include <cstdlib>

void usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: makeover [--headless] [--tape FILE] [--frames N] [--shots DIR] [--trace FILE] [--seed N]\n"
                 "                [--device-language CODE] [--writable DIR] [--camera take|empty|wait]\n"
                 "  --headless              no window even when a display is there\n"
                 "  --tape FILE             input events, one a line: FRAME EVENT ARGS (frame 0 = first frame)\n"
                 "  --frames N              frames to run (headless default: to the tape's end, or 300)\n"
                 "  --shots DIR             folder for the tape's shot pictures (default: the current folder)\n"
                 "  --trace FILE            writes what the game did, one event a line\n"
                 "  --seed N                seed of the random source (default 1)\n"
                 "  --device-language CODE  the language the device reports (default en)\n"
                 "  --writable DIR          the app's writable folder (default: a fresh folder headless,\n"
                 "                          ~/.local/share/makeover in a window)\n"
                 "  --camera take|empty|wait  what the camera does when opened: takes a picture at once (default),\n"
                 "                          comes back without one, or waits for the tape's camera events\n");
}

namespace {

// The whole word must be a number: "12" gives 12, while "12x", an empty word and "-1" are refused.
// On refusal out keeps its value, and since negatives cannot be entered, the -1 defaults of frames
// and seed still mean that nothing was given.
bool parseLong(const char* s, long& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

// An unknown word leaves out as it was. The empty word passed for a missing value is refused here
// too.
bool cameraMode(const std::string& word, DesktopCamera& out) {
    if (word == "take")
        out = DesktopCamera::Take;
    else if (word == "empty")
        out = DesktopCamera::Empty;
    else if (word == "wait")
        out = DesktopCamera::Wait;
    else
        return false;
    return true;
}

}  // namespace

// A repeated option overwrites the earlier one. After a failure o still holds what was read before
// it, so the caller must go by the result.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advancing i here makes the loop skip the value. The next word is taken as it stands,
        // even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // The bounds test comes first, so argv is not read past its last word.
        auto number = [&](long& out) { return i + 1 < argc && parseLong(argv[++i], out); };
        bool ok = true;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--tape")
            ok = value(o.tape);
        else if (a == "--shots")
            ok = value(o.shots);
        else if (a == "--trace")
            ok = value(o.trace);
        else if (a == "--writable")
            ok = value(o.writable);
        else if (a == "--device-language")
            ok = value(o.deviceLanguage);
        else if (a == "--frames")
            ok = number(o.frames);
        else if (a == "--seed")
            ok = number(o.seed);
        else if (a == "--camera")
            ok = cameraMode(i + 1 < argc ? argv[++i] : "", o.camera);
        else if (a == "--help" || a == "-h") {
            // Requested help goes to stdout with exit status 0; the usage after a bad option goes
            // to stderr.
            usage(stdout);
            std::exit(0);
        } else
            ok = false;
        if (!ok) {
            // The message names the option, not its value: "--frames abc" reports --frames.
            std::fprintf(stderr, "makeover: bad option %s\n", a.c_str());
            usage(stderr);
            return false;
        }
    }
    return true;
}
