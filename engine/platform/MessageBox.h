#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The system message box: non-blocking; every box is recorded (message, title).
void MessageBox(const char* message, const char* title);

struct MessageBoxRecord {
    static std::vector<std::pair<std::string, std::string>>& shown();  // (title, message)
    // Told of every box (title, message), kept records or not (the host's trace).
    static void setObserver(std::function<void(const std::string& title, const std::string& message)> fn);
};

}  // namespace engine
