#pragma once
#include <cstdio>
#include <string>

#include "game/app/AppLaunch.h"

// The host's command line.
struct Options {
    bool headless = false;
    // Headless: only the frames a tape shoots are drawn on screen; every frame still updates.
    bool drawShotsOnly = false;
    std::string tape, shots, trace, writable, deviceLanguage;
    long frames = -1;
    long seed = -1;
    // --camera take|empty|wait.
    DesktopCamera camera = DesktopCamera::Take;
};

// Prints the options to `to`.
void usage(std::FILE* to);
// Reads argv into o; false (one line saying what is wrong, then the usage, on stderr) on an unknown option or a
// bad value. --help exits.
bool parseOptions(int argc, char** argv, Options& o);
