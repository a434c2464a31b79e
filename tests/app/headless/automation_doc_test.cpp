// docs/automation.md lists every key the game stores, with its type; the list must match
// the keys the sources name at the store's calls, so the page cannot fall behind the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Keys = std::map<std::string, std::set<std::string>>;  // key -> the types it is used as

struct Code {
    Keys keys;
    std::string text;  // every source, one after the other
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Text constants, NAME = "value", of one source.
std::map<std::string, std::string> constants(const std::string& source) {
    std::map<std::string, std::string> found;
    static const std::regex constant(R"re(\b(\w+)\s*=\s*"([^"]*)")re");
    for (std::sregex_iterator it(source.begin(), source.end(), constant), end; it != end; ++it)
        found.emplace((*it)[1], (*it)[2]);
    return found;
}

// Every key a store call of the game names by a literal or a text constant (the source's
// own, else any source's), with the type the call reads or writes ("" for a presence test).
// Keys the code builds (a prefix and a number) are the page's families.
Code storedInCode() {
    std::map<fs::path, std::string> sources;
    std::map<std::string, std::string> everywhere;
    for (const char* layer : {"kit", "game", "app"})
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(CITYMISSIONS_SOURCE) / layer)) {
            auto extension = entry.path().extension();
            // The driver's get, set and delete take the key from the script.
            if ((extension != ".cpp" && extension != ".hpp") ||
                entry.path().filename() == "driver.cpp")
                continue;
            std::string text = fileText(entry.path());
            everywhere.merge(constants(text));
            sources.emplace(entry.path(), std::move(text));
        }
    static const std::regex call(
        R"re(\b(getInt|getFloat|getString|setInt|setFloat|setString|addInt|has|remove|seed)\(\s*([\w:]+|"[^"]*")\s*[,)]|\baddToStored\(\s*\w+,\s*([\w:]+))re");
    Code code;
    for (const auto& [path, text] : sources) {
        code.text += text;
        auto own = constants(text);
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            std::string function = (*it)[1], argument = (*it)[2].matched ? (*it)[2] : (*it)[3];
            std::string key;
            if (argument.starts_with('"')) {
                key = argument.substr(1, argument.size() - 2);
            } else {
                std::string name = argument.substr(argument.rfind(':') + 1);
                if (own.count(name))
                    key = own[name];
                else if (everywhere.count(name))
                    key = everywhere[name];
                else
                    continue;
            }
            std::string type = function.ends_with("Float")                 ? "float"
                               : function.ends_with("String")              ? "string"
                               : function == "has" || function == "remove" ? ""
                                                                           : "int";
            code.keys[key].insert(type);
        }
    }
    return code;
}

// The rows of the page's stored-key table: key -> type.
std::map<std::string, std::string> keysOnPage() {
    std::string page = fileText(fs::path(CITYMISSIONS_SOURCE) / "docs" / "automation.md");
    std::size_t start = page.find("\n## Stored keys\n");
    EXPECT_NE(start, std::string::npos);
    if (start == std::string::npos) return {};
    std::string section = page.substr(start, page.find("\n## ", start + 1) - start);
    std::map<std::string, std::string> rows;
    static const std::regex row(R"(\n\| `([^`]+)` \| (int|float|string) \|)");
    for (std::sregex_iterator it(section.begin(), section.end(), row), end; it != end; ++it)
        rows.emplace((*it)[1], (*it)[2]);
    return rows;
}

TEST(AutomationPage, ListsEveryStoredKeyWithItsType) {
    Code code = storedInCode();
    auto onPage = keysOnPage();
    ASSERT_GT(code.keys.size(), 40u);
    for (auto& [key, types] : code.keys) {
        auto row = onPage.find(key);
        if (row == onPage.end()) {
            ADD_FAILURE() << "\"" << key << "\" is stored but not on the page";
            continue;
        }
        types.erase("");  // a presence test reads no type
        for (const std::string& type : types) EXPECT_EQ(type, row->second) << key;
    }
    // What the code stores through a table or builds from a prefix is named there as text.
    for (const auto& [key, type] : onPage) {
        std::string name = key.substr(0, key.find('<'));
        EXPECT_TRUE(code.keys.count(name) || code.text.find('"' + name + '"') != std::string::npos)
            << "\"" << key << "\" is on the page but the code does not store it";
    }
}

}  // namespace
