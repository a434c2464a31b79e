/*
 * Checks which folder dataFolder picks from an explicit override, XDG_DATA_HOME and HOME, and that
 * the folder exists afterwards. A table of cases runs under temporary environment values, with
 * paths inside a temporary folder.
 */
#include "engine/settings/data_folder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Sets an environment variable for one scope, then puts back what was there.
class ScopedEnvironment {
public:
    // Keeps the name pointer without copying it, so the name must outlive this object; a null
    // value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because a later setenv may invalidate what getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // An empty old value still counts as set and is restored as empty, not removed.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, PrefersTheOverrideThenXdgDataHomeThenHome) {
    support::TempFolder temp;
    const std::string home = (temp.path() / "home").string();
    const std::string dataHome = (temp.path() / "data").string();
    struct Case {
        const char* name;
        const char* xdgDataHome;
        std::optional<std::filesystem::path> overrideDir;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"override wins", dataHome.c_str(), temp.path() / "flag", temp.path() / "flag"},
        {"xdg", dataHome.c_str(), std::nullopt, temp.path() / "data/game"},
        {"xdg unset", nullptr, std::nullopt, temp.path() / "home/.local/share/game"},
        {"xdg empty", "", std::nullopt, temp.path() / "home/.local/share/game"},
        {"xdg relative", "relative/data", std::nullopt, temp.path() / "home/.local/share/game"},
    };
    ScopedEnvironment homeVariable("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored at the end of each pass, so no case sees the previous one's value.
        ScopedEnvironment xdgVariable("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(dataFolder("game", c.overrideDir), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

}  // namespace
}  // namespace engine
