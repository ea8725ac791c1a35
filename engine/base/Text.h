#pragma once
#include <string>

namespace engine {

// The text without leading and trailing blanks, tabs and line ends (tables and asset files are hand-edited).
inline std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace engine
