#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/web/web_client.hpp"
#include "loopback_server.hpp"
#include "support/test_world.hpp"

namespace engine {
namespace {

const char* curlState() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return "not loaded";
    dlclose(handle);  // only drops the reference RTLD_NOLOAD just took
    return "loaded";
}

// libcurl is costly to load, so only a request may load it. Checked in a freshly started copy
// of this program, because the other tests here load it into this one.
TEST(WebLibraryLoading, OnlyTheFirstRequestLoadsLibcurl) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            webtest::LoopbackServer server;
            std::fprintf(stderr, "at start: %s\n", curlState());
            {
                support::TestWorld world;
                world.web().pump();
                world.tick(1.0 / 60);
                std::fprintf(stderr, "with an idle client: %s\n", curlState());
                world.web().get(server.url("/files/none"), {}, {});
                std::fprintf(stderr, "after a request: %s\n", curlState());
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "at start: not loaded\nwith an idle client: not loaded\nafter a request: loaded\n");
}

}  // namespace
}  // namespace engine
