#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/Environment.h"

// Sanitizer settings live here so that every test binary gets them however it is started. The leak checker does not
// follow __tls_get_addr: the dynamic TLS blocks it would track are reached through each thread's descriptor, which it
// scans anyway, and the blocks it tracks can go stale (the VM and the GL driver load TLS modules of their own), which
// crashes its stop-the-world at exit.
#define MAKEOVER_ASAN_OPTIONS "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
extern "C" const char* __asan_default_options() { return MAKEOVER_ASAN_OPTIONS; }
extern "C" const char* __lsan_default_options() { return "suppressions=" MAKEOVER_LSAN_SUPP ":print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

int main(int argc, char** argv) {
    // Drawing tests share the machine with other test processes; sound is never played in tests.
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The host that the end-to-end tests start is checked the same way.
    setenv("ASAN_OPTIONS", MAKEOVER_ASAN_OPTIONS, 0);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(harness::makeGlobalEnvironment());
    return RUN_ALL_TESTS();
}
