// libcurl, with the TLS and name libraries it brings, is mapped only once a request is sent.
#include <gtest/gtest.h>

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

}  // namespace

TEST(WebRequestLoadTest, LibcurlIsMappedOnlyOnceARequestIsSent) {
    auto unsent = engine::WebRequest::Post("http://127.0.0.1:1/", "x");
    EXPECT_FALSE(Mapped("libcurl")) << "a request made but not sent loads nothing";
    auto sent = engine::WebRequest::Post("http://127.0.0.1:1/", "x");
    sent->SendWebRequest();
    EXPECT_TRUE(Mapped("libcurl"));
    EXPECT_EQ(engine::WebRequest::inFlight(), 1u) << sent->response().error;
    sent.reset();
    EXPECT_EQ(engine::WebRequest::inFlight(), 0u);
}
