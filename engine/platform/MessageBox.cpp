/*
 * Passes each message box to the kept records, the log and the observer, in that order, and
 * returns without waiting for an answer.
 */
#include "engine/platform/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/platform/ServiceRecords.h"

namespace engine {

namespace {
// A local static is built on first use, so an observer can be set even during static
// initialisation.
std::function<void(const std::string&, const std::string&)>& observer() {
    static std::function<void(const std::string&, const std::string&)> fn;
    return fn;
}
}  // namespace

void MessageBox(const char* message, const char* title) {
    // Building a std::string from null is undefined, so null becomes empty text.
    const std::string m = message ? message : "";
    const std::string t = title ? title : "";
    if (serviceRecordsKept()) MessageBoxRecord::shown().emplace_back(t, m);
    log("MessageBox: [%s] %s", t.c_str(), m.c_str());
    if (observer()) observer()(t, m);
}

void MessageBoxRecord::setObserver(std::function<void(const std::string&, const std::string&)> fn) {
    observer() = std::move(fn);
}

std::vector<std::pair<std::string, std::string>>& MessageBoxRecord::shown() {
    static std::vector<std::pair<std::string, std::string>> boxes;
    return boxes;
}

}  // namespace engine
