/*
 * Checks how Resources turns a folder of files into scenes, found by file name, and templates,
 * sounds, sprites and texts, found by their path without the extension. Each test writes a small
 * folder under a temporary root and loads it, then looks at the lookups, the errors that
 * loadFolder fills in, or the digest. Parsing can be put off until a scene is used; parseAll then
 * tells the faults that loading left out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.hpp"
#include "support/temp_folder.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct ContentFolder {
    support::TempFolder temp;
    const fs::path& root = temp.path();
    void write(const std::string& relative, const std::string& bytes) {
        support::writeFile(root / relative, bytes);
    }
};

// Builds a sound file of silence that lasts dataBytes / byteRate seconds: wav(16000, 8000) lasts
// 0.5. The sample rate is byteRate / 2, as one sample takes 2 bytes.
std::string wav(std::uint32_t byteRate, std::uint32_t dataBytes) {
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    // The explicit length of 4 keeps the zero bytes, at which a plain literal would end.
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + le32(byteRate / 2) + le32(byteRate) +
                      std::string("\x02\x00\x10\x00", 4);
    // 36 is what follows the size field before the samples: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header.
    return "RIFF" + le32(36 + dataBytes) + "WAVE" + "fmt " + le32(16) + fmt + "data" +
           le32(dataBytes) + std::string(dataBytes, '\0');
}

// Only the front of a PNG: signature, chunk length, IHDR, width and height with the high byte
// first, and two more bytes. No pixels or checksums follow, so the size has to be read from here
// alone.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) + "\x08\x06";
}

TEST(Resources, LoadsAFolderByResourcePath) {
    ContentFolder folder;
    folder.write("build.json", R"({"scenes": ["Gate"]})");
    folder.write("scenes/Gate.json", R"({"objects": []})");
    folder.write("UI/MainPanel.json", R"({"name": "MainPanel"})");
    folder.write("Sounds/Button.wav", wav(16000, 8000));
    folder.write("UI/icon.png", pngHeader(64, 32));
    folder.write("Texts/about.txt", "hello");
    std::vector<std::string> errors;
    auto r = Resources::loadFolder(folder.root, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(r->buildList(), (std::vector<std::string>{"Gate"}));
    EXPECT_NE(r->scene("Gate"), nullptr);
    ASSERT_NE(r->templateData("UI/MainPanel"), nullptr);
    ASSERT_NE(r->clip("Sounds/Button"), nullptr);
    EXPECT_DOUBLE_EQ(r->clip("Sounds/Button")->length, 0.5);
    ASSERT_NE(r->sprite("UI/icon"), nullptr);
    EXPECT_EQ(r->sprite("UI/icon")->size, glm::vec2(64, 32));
    EXPECT_EQ(r->text("Texts/about")->text, "hello");
}

TEST(Resources, ReportsMalformedFilesWithTheirPath) {
    ContentFolder folder;
    folder.write("build.json", R"({"scenes": ["Gate", "Missing"]})");
    folder.write("scenes/Gate.json", R"({"objects": [}")");
    folder.write("UI/deep.json", std::string(100, '[') + std::string(100, ']'));
    folder.write("Sounds/bad.wav", "not a wav");
    std::vector<std::string> errors;
    Resources::loadFolder(folder.root, errors);
    // The files come first in path order, capitals before small letters, then the build list.
    // Gate's file exists but could not be parsed, so it counts as missing.
    ASSERT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("Sounds/bad.wav: ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("UI/deep.json: ", 0), 0u);
    EXPECT_EQ(errors[2].rfind("scenes/Gate.json: ", 0), 0u);
    EXPECT_EQ(errors[3], "build.json: no scene \"Gate\" in scenes/");
    EXPECT_EQ(errors[4], "build.json: no scene \"Missing\" in scenes/");
}

TEST(Resources, ParsedWhenUsedAScenesFaultsAreToldByParseAll) {
    ContentFolder folder;
    folder.write("build.json", R"({"scenes": ["Gate", "Broken"]})");
    folder.write("scenes/Gate.json", R"({"objects": [], "generated": "by a script"})");
    folder.write("scenes/Broken.json", R"({"objects": [)");
    std::vector<std::string> errors;
    auto r = Resources::loadFolder(folder.root, errors, Resources::Parsing::WhenUsed);
    // Broken is in the folder and in the build list, but its fault does not show until it is
    // parsed.
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    ASSERT_NE(r->scene("Gate"), nullptr);
    // The generated key is not kept with the scene, and parseAll does not complain of it.
    EXPECT_EQ(r->scene("Gate")->root().toJson(), nlohmann::json::parse(R"({"objects": []})"));
    EXPECT_EQ(r->scene("Broken"), nullptr);
    const auto problems = r->parseAll();
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_TRUE(problems[0].starts_with("scenes/Broken.json: parse error at line 1"))
        << problems[0];
    EXPECT_EQ(problems[1], "build.json: no scene \"Broken\" in scenes/");
}

TEST(Resources, TheDigestTellsAnyChangeOfWhatIsLoaded) {
    const std::vector<std::pair<std::string, std::string>> base = {
        {"build.json", R"({"scenes": ["Gate"]})"}, {"scenes/Gate.json", R"({"objects": []})"},
        {"UI/Panel.json", R"({"name": "Panel"})"}, {"UI/icon.png", pngHeader(64, 32)},
        {"Sounds/Button.wav", wav(16000, 8000)},   {"Texts/about.txt", "hello"},
    };
    auto digestOf = [](const std::vector<std::pair<std::string, std::string>>& files) {
        ContentFolder folder;
        for (const auto& [path, bytes] : files) folder.write(path, bytes);
        std::vector<std::string> errors;
        return Resources::loadFolder(folder.root, errors, Resources::Parsing::WhenUsed)->digest();
    };
    const std::size_t digest = digestOf(base);
    EXPECT_EQ(digestOf(base), digest) << "the same content in another folder";
    // The index is the file's place in base, so reordering base would break the changes below.
    auto changed = [&base](std::size_t i, std::string path, std::string bytes) {
        auto files = base;
        files[i] = {std::move(path), std::move(bytes)};
        return files;
    };
    // The changes are small: one more row of pixels, or 8002 bytes instead of 8000, which is
    // 0.500125 seconds instead of 0.5. A scene listed twice counts as a change too.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
        changes = {
            {"a scene's text", changed(1, "scenes/Gate.json", R"({"objects": [{}]})")},
            {"a template's path", changed(2, "UI/Other.json", R"({"name": "Panel"})")},
            {"a picture's size", changed(3, "UI/icon.png", pngHeader(64, 33))},
            {"a sound's length", changed(4, "Sounds/Button.wav", wav(16000, 8002))},
            {"a text", changed(5, "Texts/about.txt", "hello!")},
            {"the build list", changed(0, "build.json", R"({"scenes": ["Gate", "Gate"]})")},
        };
    for (const auto& [what, files] : changes) EXPECT_NE(digestOf(files), digest) << what;
}

}  // namespace
