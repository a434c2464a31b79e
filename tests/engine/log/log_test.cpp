/*
 * Checks that log lines reach every sink unchanged, non-ASCII text included, and that plainText
 * strips colour tags and no other markup.
 */
#include <gtest/gtest.h>

#include "engine/log/log.hpp"

using namespace engine;

TEST(Log, EverySinkGetsEveryLineAsWrittenUntilRemoved) {
    Log log;
    std::vector<std::string> second;
    auto id = log.addSink([&](LogLevel, std::string_view t) { second.emplace_back(t); });
    {
        // Lives only in this block, while the log goes on to write another line after it.
        MemoryLogSink memory(log);
        log.info("接收成功");
        log.error("err：x");
        EXPECT_EQ(memory.lines(), (std::vector<std::string>{"接收成功", "err：x"}));
    }
    log.removeSink(id);
    log.warning("nobody hears this");
    EXPECT_EQ(second.size(), 2u);
}

TEST(Log, PlainTextDropsOnlyTheColourTags) {
    struct Case {
        const char* line;
        const char* plain;
    };
    // Spaces just inside the outer tags go with them in the first case, but the last, which has no
    // tag, keeps its own. A tag that is never closed with > stays as text.
    const Case cases[] = {
        {"<color=#005aff> ============== Cell: ADShow , parame: 1 ============ </color>",
         "============== Cell: ADShow , parame: 1 ============"},
        {"a <color=red>b</color> c", "a b c"},
        {"x < y and <b>bold</b>", "x < y and <b>bold</b>"},
        {"<color=unclosed", "<color=unclosed"},
        {"<color=#fff></color>", ""},
        {"  接收成功 ", "  接收成功 "},
    };
    for (const Case& c : cases) EXPECT_EQ(plainText(c.line), c.plain) << c.line;
}
