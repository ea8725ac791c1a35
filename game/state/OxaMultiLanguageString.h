#pragma once
#include <string>

// The text of an English key in the current language. Sets LanguageID first (the device language, replaced by
// the stored pick when there is one). A key the table lacks, or an entry the table does not have, gives the key
// itself. The characters stay valid for the whole run.
const char* OxaMultiLanguageString(std::string key);
