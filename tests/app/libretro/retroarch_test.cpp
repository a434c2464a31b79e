// Debian's RetroArch loads the core, runs it on the display the test run has,
// and saves a screenshot at its frame limit.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.hpp"

namespace {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RetroArch, PlaysTheCoreToTheMenuAndKeepsItsSavesInTheFrontendsFolder) {
    support::TempFolder folder;
    const auto config = folder.path() / "retroarch.cfg", shot = folder.path() / "shot.png",
               saves = folder.path() / "saves", log = folder.path() / "log.txt";
    std::filesystem::create_directory(saves);
    std::ofstream(config) << "video_driver = \"gl\"\n"
                          << "audio_driver = \"null\"\n"
                          << "video_vsync = \"false\"\n"
                          << "video_fullscreen = \"false\"\n"
                          << "pause_nonactive = \"false\"\n"
                          << "config_save_on_exit = \"false\"\n"
                          << "savefile_directory = \"" << saves.string() << "\"\n";
    const std::string command = "cd '" + folder.path().string() + "' && retroarch --config '" +
                                config.string() + "' -L '" CORE "' --max-frames=240" +
                                " --max-frames-ss --max-frames-ss-path='" + shot.string() +
                                "' --verbose > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << read(log);
    const std::string lines = read(log);
    EXPECT_EQ(lines.find("[libretro ERROR]"), std::string::npos) << lines;
    EXPECT_NE(lines.find("saves in " + (saves / "citymissions").string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(saves / "citymissions" / "prefs.db"));

    int width = 0, height = 0, channels = 0;
    unsigned char* rgb = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(rgb, nullptr) << "no screenshot";
    // The menu's orange PLAY button fills the middle of the picture.
    int orange = 0, middle = 0;
    for (int y = height * 52 / 100; y < height * 60 / 100; ++y)
        for (int x = width * 42 / 100; x < width * 58 / 100; ++x, ++middle) {
            const unsigned char* p = rgb + 3 * (std::size_t(y) * width + x);
            orange += p[0] > 200 && p[1] > 110 && p[1] < 190 && p[2] < 80;
        }
    stbi_image_free(rgb);
    EXPECT_GT(orange, middle / 2) << orange << " of " << middle;
}

}  // namespace
