#include <gtest/gtest.h>

#include "engine/log/log.hpp"

using namespace engine;

TEST(Log, EverySinkGetsEveryLineAsWrittenUntilRemoved) {
    Log log;
    std::vector<std::string> second;
    auto id = log.addSink([&](LogLevel, std::string_view t) { second.emplace_back(t); });
    {
        MemoryLogSink memory(log);
        log.info("接收成功");
        log.error("err：x");
        EXPECT_EQ(memory.lines(), (std::vector<std::string>{"接收成功", "err：x"}));
    }
    log.removeSink(id);
    log.warning("nobody hears this");
    EXPECT_EQ(second.size(), 2u);
}
