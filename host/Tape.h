#pragma once
#include <string>
#include <vector>

// One recorded input event: "FRAME EVENT ARGS", frame 0 being the first frame after launching finished.
struct TapeEvent {
    enum class Kind { DOWN, MOVE, UP, CANCEL, TAP, BACK, BACKGROUND, FOREGROUND, CALLBACK, SHOT, CAMERA };
    int frame = 0;
    Kind kind = Kind::DOWN;
    // Design units, origin bottom left (down, move, up, cancel, tap).
    float x = 0.0f, y = 0.0f;
    // The callback's or the shot's name; the camera's answer ("take" or "empty").
    std::string name;
    // The callback's text argument (may be empty).
    std::string text;
    // Line in the tape file, for messages.
    int line = 0;
};

// A parsed tape, sorted by frame (events of one frame keep their file order).
class Tape {
public:
    // Parses tape text; a malformed line is logged once and skipped.
    static Tape parse(const std::string& text, const std::string& nameForLog = "<tape>");
    // The largest tape file read.
    static constexpr long long kMaxBytes = 16ll << 20;
    // Reads and parses a regular file of at most kMaxBytes; false, with the reason in `why`, when it cannot be read.
    static bool load(const std::string& path, Tape& out, std::string& why);

    // The name its messages give (the file's path).
    const std::string& name() const { return name_; }
    const std::vector<TapeEvent>& events() const { return events_; }
    // Lines that were skipped as malformed.
    int skippedLines() const { return skipped_; }
    // The last frame any event needs (a tap's up comes one frame after its down); -1 for an empty tape.
    int lastFrame() const;

private:
    std::string name_;
    std::vector<TapeEvent> events_;
    int skipped_ = 0;
};
