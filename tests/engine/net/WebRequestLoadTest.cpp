// libcurl, with the TLS and name libraries it brings, is mapped only once a request is sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/net/WebRequest.h"

namespace {

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

}  // namespace

// In a process of its own: another test of the binary may have sent a request already.
TEST(WebRequestLoadTest, LibcurlIsMappedOnlyOnceARequestIsSent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh run of this binary, not a fork of one that may have sent
    EXPECT_EXIT(
        {
            auto unsent = engine::WebRequest::Post("http://127.0.0.1:1/", "x");
            if (Mapped("libcurl")) Fail("a request made but not sent loads libcurl");
            auto sent = engine::WebRequest::Post("http://127.0.0.1:1/", "x");
            sent->SendWebRequest();
            if (!Mapped("libcurl")) Fail("a sent request did not load libcurl");
            if (engine::WebRequest::inFlight() != 1u) Fail("not in flight: " + sent->response().error);
            sent.reset();
            if (engine::WebRequest::inFlight() != 0u) Fail("still in flight once dropped");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
