// docs/host.md lists every message the game may send and every callback of its receiver;
// the lists must match the game's own names, so the page cannot fall behind the code.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/common/components.hpp"
#include "engine/core/class_info.hpp"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in the first column of the table under `heading`.
std::set<std::string> firstColumn(const std::string& page, const std::string& heading) {
    std::size_t start = page.find("\n## " + heading + "\n");
    EXPECT_NE(start, std::string::npos) << heading;
    if (start == std::string::npos) return {};
    std::size_t end = page.find("\n## ", start + 1);
    std::string section = page.substr(start, end - start);
    std::set<std::string> names;
    static const std::regex row(R"(\n\| `([^`]+)` \|)");
    for (std::sregex_iterator it(section.begin(), section.end(), row), last; it != last; ++it)
        names.insert((*it)[1]);
    return names;
}

TEST(HostPage, ListsEveryMessageTheGameNames) {
    // The names are constants of one namespace, so their header is the list.
    std::string header = fileText(CITYMISSIONS_SOURCE "/game/bridge/client_ide.hpp");
    std::size_t start = header.find("namespace ClientIde {");
    ASSERT_NE(start, std::string::npos);
    std::string block = header.substr(start, header.find('}', start) - start);
    std::set<std::string> inCode;
    static const std::regex constant(R"re(std::string_view \w+ = "([^"]+)")re");
    for (std::sregex_iterator it(block.begin(), block.end(), constant), last; it != last; ++it)
        inCode.insert((*it)[1]);
    ASSERT_GT(inCode.size(), 20u);

    std::string page = fileText(CITYMISSIONS_SOURCE "/docs/host.md");
    EXPECT_EQ(firstColumn(page, "Messages the game sends"), inCode);
}

TEST(HostPage, ListsEveryCallbackOfTheReceiver) {
    app::registerAllComponents();
    const engine::ClassInfo* receiver =
        engine::ComponentRegistry::instance().find("ClientIdeMessage");
    ASSERT_NE(receiver, nullptr);
    std::set<std::string> inCode;
    for (const engine::MethodInfo& method : receiver->methods) inCode.insert(method.name);
    ASSERT_FALSE(inCode.empty());

    std::string page = fileText(CITYMISSIONS_SOURCE "/docs/host.md");
    EXPECT_EQ(firstColumn(page, "Callbacks a host may make"), inCode);
}

// The page states the rates the header takes.
TEST(HostPage, GivesTheSoundRatesOfTheHeader) {
    std::string header = fileText(CITYMISSIONS_SOURCE "/app/capi/citymissions.h");
    std::smatch low, high;
    static const std::regex min(R"(#define CM_AUDIO_RATE_MIN (\d+))"),
        max(R"(#define CM_AUDIO_RATE_MAX (\d+))");
    ASSERT_TRUE(std::regex_search(header, low, min));
    ASSERT_TRUE(std::regex_search(header, high, max));

    std::string page = fileText(CITYMISSIONS_SOURCE "/docs/host.md");
    std::size_t start = page.find("\n## Sound\n");
    ASSERT_NE(start, std::string::npos);
    std::string section = page.substr(start, page.find("\n## ", start + 1) - start);
    EXPECT_NE(section.find("`cm_game_audio(game, frames, count, rate)`"), std::string::npos);
    EXPECT_NE(section.find("(" + low[1].str() + " to " + high[1].str() + ";"), std::string::npos)
        << section;
}

}  // namespace
