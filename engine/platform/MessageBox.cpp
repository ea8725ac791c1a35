#include "engine/platform/MessageBox.h"

#include "engine/base/Log.h"

namespace engine {

void MessageBox(const char* message, const char* title) {
    const std::string m = message ? message : "";
    const std::string t = title ? title : "";
    MessageBoxRecord::shown().emplace_back(t, m);
    log("MessageBox: [%s] %s", t.c_str(), m.c_str());
}

std::vector<std::pair<std::string, std::string>>& MessageBoxRecord::shown() {
    static std::vector<std::pair<std::string, std::string>> boxes;
    return boxes;
}

}  // namespace engine
