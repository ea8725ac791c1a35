#include "harness/Environment.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace harness {

namespace {
class GlobalEnvironment : public testing::Environment {
public:
    void SetUp() override {
        engine::LogRecord::setQuiet(true);
        engine::Random::shared().seed(12345);
    }
};
}  // namespace

testing::Environment* makeGlobalEnvironment() { return new GlobalEnvironment; }

}  // namespace harness
