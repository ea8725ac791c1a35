/*
 * Turns the command line into an Options, reading the arguments from left to right, so the last
 * value wins when an option is repeated. Two local helpers fetch and check an option's value and
 * leave a message in `wrong` when they cannot. The loop looks at that message after each option,
 * so the first mistake ends the parse, and options read before it stay set in the caller's object.
 * Fields that no argument names keep the values they came with.
 */
#include "host/Options.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

void usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: makeover [--headless] [--tape FILE] [--frames N] [--shots DIR] [--trace FILE] [--seed N]\n"
                 "                [--device-language CODE] [--writable DIR] [--camera take|empty|wait]\n"
                 "                [--draw-shots-only]\n"
                 "  --headless              no window even when a display is there\n"
                 "  --tape FILE             input events, one a line: FRAME EVENT ARGS (frame 0 = first frame)\n"
                 "  --frames N              frames to run, 0 to 2147483647 (headless default: to the tape's end,\n"
                 "                          or 300)\n"
                 "  --shots DIR             folder for the tape's shot pictures (default: the current folder)\n"
                 "  --trace FILE            writes what the game did, one event a line\n"
                 "  --seed N                seed of the random source, 0 to 4294967295 (default 1)\n"
                 "  --device-language CODE  the language the device reports (default en)\n"
                 "  --writable DIR          the app's writable folder (default: a fresh folder headless,\n"
                 "                          ~/.local/share/makeover in a window)\n"
                 "  --camera take|empty|wait  what the camera does when opened: takes a picture at once (default),\n"
                 "                          comes back without one, or waits for the tape's camera events\n"
                 "  --draw-shots-only       headless: draws only the frames the tape shoots (every frame still\n"
                 "                          updates; trace and shots are the same)\n");
}

namespace {

// A whole number of decimal digits only, from 0 to most.
bool parseCount(const char* s, long most, long& out) {
    // An empty word ends here too, since its first character is the terminator.
    if (*s < '0' || *s > '9') return false;  // strtol would take a sign or leading space
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    // ERANGE catches numbers too big for long, which strtol clamps to its largest value. The end
    // test refuses trailing text such as "12x". With most at 2147483647, "2147483648" still fits a
    // 64-bit long and is refused by the last test.
    if (errno == ERANGE || *end != '\0' || v > most) return false;
    out = v;
    return true;
}

// Matches whole lower-case words and leaves `out` as it was when none fits.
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

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // What is wrong with this option, when something is.
        std::string wrong;
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. The word is taken whatever it looks like: "--tape --headless" names a tape
        // called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                wrong = a + " needs a value";
                return;
            }
            out = argv[++i];
        };
        auto number = [&](long most, long& out) {
            std::string word;
            value(word);
            // The first test keeps the "needs a value" message from being replaced by one about an
            // empty number.
            if (wrong.empty() && !parseCount(word.c_str(), most, out))
                wrong = a + " takes a whole number from 0 to " + std::to_string(most) + ", not \"" + word + "\"";
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--draw-shots-only")
            o.drawShotsOnly = true;
        else if (a == "--tape")
            value(o.tape);
        else if (a == "--shots")
            value(o.shots);
        else if (a == "--trace")
            value(o.trace);
        else if (a == "--writable")
            value(o.writable);
        else if (a == "--device-language")
            value(o.deviceLanguage);
        else if (a == "--frames")
            number(INT_MAX, o.frames);  // the trace numbers frames as int
        else if (a == "--seed")
            number(long(UINT32_MAX), o.seed);  // the random source takes 32 bits
        else if (a == "--camera") {
            std::string word;
            value(word);
            if (wrong.empty() && !cameraMode(word, o.camera))
                wrong = "--camera takes take, empty or wait, not \"" + word + "\"";
        } else if (a == "--help" || a == "-h") {
            // Leaves at once, so arguments after --help are not looked at, while a mistake before
            // it is still reported as an error.
            usage(stdout);
            std::exit(0);
        } else
            wrong = "unknown option " + a;
        if (!wrong.empty()) {
            std::fprintf(stderr, "makeover: %s\n", wrong.c_str());
            usage(stderr);
            return false;
        }
    }
    return true;
}
