#pragma once
#include <string>

#include "host/Options.h"

// The run's writable and shots folders.
struct Folders {
    // The writable folder, absolute.
    std::string writable;
    // The shots folder, absolute, with a trailing slash.
    std::string shots;
    // A fresh writable folder made for this run (in TMPDIR, else /tmp), removed at exit; empty when the folder was
    // given or is the user's.
    std::string temporary;
};

// Settles and makes the folders: a fresh writable folder headless (so every run starts from the same store), the
// user's in a window. False, with a message on stderr, when one cannot be made.
bool prepareFolders(const Options& opt, bool windowed, Folders& out);
// Removes the run's fresh writable folder, if it made one.
void removeTemporaryFolder(const Folders& folders);
