// Every test run gets its own temporary data folder, so no test touches a player's saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef SPIDER_TEST_WIRING
#include "shell/Wiring.h"
#endif

int main(int argc, char** argv) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "spider-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("SPIDER_DATA_DIR", tmpl.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef SPIDER_TEST_WIRING
    // Suites above the foundation run the game as it starts: every hook filled.
    Wiring::Install();
#endif
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    if (!std::getenv("SPIDER_KEEP_TEST_DATA")) {
        std::filesystem::remove_all(tmpl, ec);
        std::filesystem::remove_all(tmpl + "-cloud", ec);  // the simulated cloud keeps its folder beside
    }
    return rc;
}
