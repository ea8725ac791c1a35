#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "host/Tape.h"

// Hands a tape's events to the game frame by frame: touches and back keys into the input queue, lifecycle calls
// and Java callbacks straight away, shot names to the caller.
class TapePlayer {
public:
    // Taps become a down on their frame and an up on the next.
    explicit TapePlayer(const Tape& tape);
    // Delivers every event due by `frame`; appends the names of the shots wanted after this frame.
    void deliver(long frame, std::vector<std::string>& shots);

private:
    void deliverOne(const TapeEvent& e, std::vector<std::string>& shots);

    std::string name_;
    std::vector<TapeEvent> events_;
    std::size_t next_ = 0;
};
