#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The system message box: non-blocking; every box is recorded (message, title).
void MessageBox(const char* message, const char* title);

struct MessageBoxRecord {
    static std::vector<std::pair<std::string, std::string>>& shown();  // (title, message)
};

}  // namespace engine
