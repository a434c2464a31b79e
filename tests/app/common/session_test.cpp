/*
 * Checks how locale names become a language tag, where the content folder is looked for, and how a
 * session opens, checks and remembers its content and settings. The session tests write a small
 * content folder and a data folder side by side in a temporary one, open a session on them and
 * read either the world or the list of errors. The data folder carries state from one session to
 * the next: the settings and the note that content has passed its check. The environment is shared
 * by the whole process, so a test changes it only through a scoped object that puts it back.
 */
#include "app/common/session.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/resources/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "support/temp_folder.hpp"
#include "support/test_world.hpp"

namespace {

// Sets an environment variable for one scope, restoring it after.
class ScopedEnv {
public:
    // The old value is copied into a string before the change, as the pointer from getenv may not
    // stay valid after setenv. A null value unsets the variable for the scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is unset again, not left behind as an empty one.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// The encoding after the dot and the modifier after the @ make no difference. Plain "zh" counts as
// zh-CN, and a language other than Chinese, such as fr_FR, falls back to "en".
TEST(Language, TagFromLocaleName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"zh_CN.UTF-8", "zh-CN"},
        {"zh_TW.UTF-8", "zh-TW"},
        {"zh_HK", "zh-HK"},
        {"zh", "zh-CN"},
        {"zh.UTF-8", "zh-CN"},
        {"zh_CN@x", "zh-CN"},
        {"en_US.UTF-8", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"fr_FR", "en"},
        {"", "en"},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(app::languageTag(locale), tag) << locale;
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. A set variable ends the search even when
// it isn't Chinese: en_GB in LC_MESSAGES gives "en" although LANG says zh_CN.
TEST(Language, FirstSetVariableWins) {
    struct Case {
        const char *all, *messages, *lang;
        std::string tag;
    };
    const std::vector<Case> cases = {
        {"zh_CN.UTF-8", "en_US", "en_US", "zh-CN"}, {"", "zh_TW", "en_US", "zh-TW"},
        {nullptr, nullptr, "zh_CN", "zh-CN"},       {nullptr, "en_GB", "zh_CN", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases) {
        // All three are replaced in every round, so the locale of the machine running the test
        // cannot decide a case.
        ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(app::languageFromLocale(), c.tag);
    }
}

TEST(Session, ContentFolderFromTheEnvironment) {
    {
        // The folder named here need not exist: the path comes back as it was given.
        ScopedEnv content("CITYMISSIONS_CONTENT", "/somewhere/content");
        EXPECT_EQ(app::defaultContentDir(), "/somewhere/content");
    }
    // Unset even if the test run has it, so that the built-in default is what gets looked at.
    ScopedEnv content("CITYMISSIONS_CONTENT", nullptr);
    EXPECT_TRUE(std::filesystem::exists(app::defaultContentDir() / "build.json"));
}

TEST(Session, OpensTheStoreInTheDataFolderAndFlushesAtTheEnd) {
    support::TempFolder dir;
    support::writeFile(dir.path() / "content" / "build.json", R"({"scenes": ["Main"]})");
    support::writeFile(dir.path() / "content" / "scenes" / "Main.json", R"({"objects": []})");
    app::SessionOptions options{.contentDir = dir.path() / "content",
                                .dataDir = dir.path() / "data"};
    std::vector<std::string> errors;
    {
        // This session ends with the block, before the next one opens. The second can read 3 only
        // if the first wrote its settings to the data folder by then.
        auto session = app::GameSession::open(options, errors);
        ASSERT_TRUE(session) << errors.front();
        EXPECT_EQ(session->dataDir(), dir.path() / "data");
        support::WorldView(session->world()).settings().setInt("Kept", 3);
    }
    auto again = app::GameSession::open(options, errors);
    ASSERT_TRUE(again);
    EXPECT_EQ(support::WorldView(again->world()).settings().getInt("Kept"), 3);
}

// Three faults at once: a template that isn't valid JSON, a listed scene without a file, and an
// object whose name is a number. None hides the others, and they come in a fixed order, each led
// by its place and a colon.
TEST(Session, ListsEveryContentError) {
    support::TempFolder dir;
    support::writeFile(dir.path() / "content" / "build.json", R"({"scenes": ["Main", "Missing"]})");
    support::writeFile(dir.path() / "content" / "scenes" / "Main.json",
                       R"({"objects": [{"name": 3}]})");
    support::writeFile(dir.path() / "content" / "UI" / "Bad.json", "[");
    std::vector<std::string> errors;
    auto session = app::GameSession::open(
        {.contentDir = dir.path() / "content", .dataDir = dir.path() / "data"}, errors);
    EXPECT_FALSE(session);
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& e : errors) EXPECT_NE(e.find(": "), std::string::npos) << e;
    EXPECT_TRUE(errors[0].starts_with("UI/Bad.json: ")) << errors[0];
    EXPECT_EQ(errors[1], "build.json: no scene \"Missing\" in scenes/");
    EXPECT_TRUE(errors[2].starts_with("scenes/Main: ")) << errors[2];
}

// The check of the content is noted beside the saves: a later start with the same content
// trusts the note, and any change to the content is checked again.
TEST(Session, ChecksTheContentAgainOnlyOnceItChanged) {
    support::TempFolder dir;
    const auto content = dir.path() / "content";
    support::writeFile(content / "build.json", R"({"scenes": ["Main"]})");
    support::writeFile(content / "scenes" / "Main.json", R"({"objects": []})");
    const auto note = dir.path() / "data" / "content-checked";
    const app::SessionOptions options{.contentDir = content, .dataDir = dir.path() / "data"};
    std::vector<std::string> errors;
    ASSERT_TRUE(app::GameSession::open(options, errors)) << errors.front();
    ASSERT_TRUE(std::filesystem::exists(note));

    // Noted as passed, content is taken as it is: a template no start uses is not even
    // parsed, and a malformed one is then missing, as for the check.
    support::writeFile(content / "UI" / "Unused.json", "[");
    std::vector<std::string> loadErrors;
    // Parsing is put off until use, so the malformed template does not get in the way of this
    // load.
    auto unchecked =
        engine::Resources::loadFolder(content, loadErrors, engine::Resources::Parsing::WhenUsed);
    // Notes the content as it stands now, malformed template included, so the next load finds it
    // unchanged.
    app::noteChecked(*unchecked, note);
    ASSERT_TRUE(app::loadContent(content, errors, note)) << errors.front();
    // The same folder fails once no note is given, so the note alone made the load above succeed.
    EXPECT_FALSE(app::loadContent(content, errors, std::nullopt)) << "without the note";
    errors.clear();

    // What changes after the note is checked: here a scene that has gone wrong.
    std::filesystem::remove(content / "UI" / "Unused.json");
    support::writeFile(content / "scenes" / "Main.json", R"({"objects": [{"name": 3}]})");
    EXPECT_FALSE(app::GameSession::open(options, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("scenes/Main: ")) << errors[0];
    // And a note of another build, or a torn one, says nothing.
    for (const char* other : {"1 2 3", ""}) {
        // The scene is still broken, so a note wrongly accepted would show as a session that
        // opens.
        support::writeFile(note, other);
        errors.clear();
        EXPECT_FALSE(app::GameSession::open(options, errors)) << other;
        EXPECT_EQ(errors.size(), 1u) << other;
    }
}

TEST(Session, RefusesContentWithoutAFirstScene) {
    for (const char* build : {"", R"({"scenes": []})"}) {
        support::TempFolder dir;
        support::writeFile(dir.path() / "content" / "scenes" / "Main.json", R"({"objects": []})");
        // The case with an empty text writes no file: build.json is then absent, not empty.
        if (*build) support::writeFile(dir.path() / "content" / "build.json", build);
        std::vector<std::string> errors;
        auto session = app::GameSession::open(
            {.contentDir = dir.path() / "content", .dataDir = dir.path() / "data"}, errors);
        EXPECT_FALSE(session) << build;
        ASSERT_EQ(errors.size(), 1u) << build;
        EXPECT_TRUE(errors[0].starts_with("build.json: ")) << errors[0];
    }
}

}  // namespace
