// Debian's RetroArch loads the core, runs it on an X display of its own (so that
// the mouse the test moves meets no other test's window), is played with the
// mouse, and saves a screenshot at its frame limit.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

#include "support/temp_folder.hpp"

namespace {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// RetroArch's settings for a run in a test: OpenGL, no sound, its own folders.
void writeConfig(const std::filesystem::path& config, const std::filesystem::path& saves,
                 const std::string& more = "") {
    std::filesystem::create_directory(saves);
    std::ofstream(config) << "video_driver = \"gl\"\n"
                          << "audio_driver = \"null\"\n"
                          << "video_vsync = \"false\"\n"
                          << "video_fullscreen = \"false\"\n"
                          << "pause_nonactive = \"false\"\n"
                          << "config_save_on_exit = \"false\"\n"
                          << "savefile_directory = \"" << saves.string() << "\"\n"
                          << more;
}

// RetroArch with the core for `frames` frames and a screenshot at the end, its log after
// a line "display :N" that names its display (open to all: the clicks come from outside).
std::string retroarch(const std::filesystem::path& folder, const std::filesystem::path& config,
                      int frames, const std::filesystem::path& shot) {
    return "cd '" + folder.string() + "' && xvfb-run -a -s '-ac -screen 0 1280x1024x24' sh -c " +
           "'echo display $DISPLAY; exec retroarch --config \"" + config.string() +
           "\" -L \"" CORE "\" --max-frames=" + std::to_string(frames) +
           " --max-frames-ss --max-frames-ss-path=\"" + shot.string() + "\" --verbose'";
}

// Share of the box's pixels near `rgb`, in the picture's fractions.
double share(const std::filesystem::path& picture, float x0, float y0, float x1, float y1, int r,
             int g, int b) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(picture.c_str(), &width, &height, &channels, 3);
    if (!pixels) return 0;
    int near = 0, all = 0;
    for (int y = int(height * y0); y < int(height * y1); ++y)
        for (int x = int(width * x0); x < int(width * x1); ++x, ++all) {
            const unsigned char* p = pixels + 3 * (std::size_t(y) * width + x);
            near += std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
        }
    stbi_image_free(pixels);
    return all ? double(near) / all : 0;
}

TEST(RetroArch, PlaysTheCoreToTheMenuAndKeepsItsSavesInTheFrontendsFolder) {
    support::TempFolder folder;
    const auto config = folder.path() / "retroarch.cfg", shot = folder.path() / "shot.png",
               saves = folder.path() / "saves", log = folder.path() / "log.txt";
    writeConfig(config, saves);
    const std::string command =
        retroarch(folder.path(), config, 240, shot) + " > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << read(log);
    const std::string lines = read(log);
    EXPECT_EQ(lines.find("[libretro ERROR]"), std::string::npos) << lines;
    EXPECT_NE(lines.find("saves in " + (saves / "citymissions").string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(saves / "citymissions" / "prefs.db"));

    // The menu's orange PLAY button fills the middle of the picture.
    EXPECT_GT(share(shot, 0.42f, 0.52f, 0.58f, 0.60f, 250, 150, 35), 0.5);
}

// Clicks at a point of RetroArch's window, again and again, until stopped.
class Clicker {
public:
    Clicker(const std::string& display, int x, int y) {
        // Held a little each time: RetroArch reads the button as it stands at each frame.
        const std::string command = "export DISPLAY=" + display +
                                    " && xdotool search --sync --name RetroArch >/dev/null && "
                                    "xdotool mousemove " +
                                    std::to_string(x) + " " + std::to_string(y) +
                                    " && while :; do xdotool mousedown 1 sleep 0.2 mouseup 1 "
                                    "sleep 0.2; done";
        const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnp(&pid_, "sh", nullptr, &attributes, const_cast<char**>(argv), environ);
        posix_spawnattr_destroy(&attributes);
    }
    ~Clicker() {
        kill(-pid_, SIGTERM);  // the loop and its xdotool
        waitpid(pid_, nullptr, 0);
    }
    Clicker(const Clicker&) = delete;
    Clicker& operator=(const Clicker&) = delete;

private:
    pid_t pid_ = 0;
};

// Reads RetroArch's log as it runs, up to the line that starts with or holds `text`,
// which `found` gets; false when it ended first.
bool readUpTo(FILE* lines, const std::string& text, std::string& all,
              std::string* found = nullptr) {
    char line[4096];
    while (std::fgets(line, sizeof line, lines)) {
        all += line;
        if (std::string(line).find(text) == std::string::npos) continue;
        if (found) *found = line;
        return true;
    }
    return false;
}

TEST(RetroArch, IsPlayedByTheMouseIntoMissionOne) {
    support::TempFolder folder;
    const auto config = folder.path() / "retroarch.cfg", shot = folder.path() / "shot.png";
    // At the core's own pace, so that the frame limit leaves the clicks their time; the
    // mouse read from X; a window of the picture's size, so that its pixels are the game's.
    writeConfig(config, folder.path() / "saves",
                "vrr_runloop_enable = \"true\"\n"
                "input_driver = \"x\"\n"
                "video_scale = \"1.0\"\n"
                "video_window_auto_width_max = \"1280\"\n"
                "video_window_auto_height_max = \"720\"\n");
    FILE* lines = popen((retroarch(folder.path(), config, 900, shot) + " 2>&1").c_str(), "r");
    ASSERT_NE(lines, nullptr);
    std::string all;
    bool played = false;
    std::string display;
    readUpTo(lines, "display :", all, &display);
    display = display.substr(display.find(':'));
    display.erase(display.find_last_not_of("\n") + 1);
    // The menu has started: PLAY until the level map opens, then mission 1's
    // button until its loading screen shows, in the window's pixels (the
    // picture's 1280 x 720).
    if (!display.empty() && readUpTo(lines, "Cell: onReqOperate , parame: 1 ", all)) {
        std::unique_ptr<Clicker> clicking = std::make_unique<Clicker>(display, 640, 410);
        if (readUpTo(lines, "Cell: ADShowNative , parame: 110 ", all)) {
            clicking = std::make_unique<Clicker>(display, 175, 335);
            played = readUpTo(lines, "Cell: ADShowNative , parame: 102 ", all);
        }
    }
    readUpTo(lines, "\n\n", all);  // the rest, to the end
    EXPECT_EQ(pclose(lines), 0) << all;
    ASSERT_TRUE(played) << all;
    // Mission 1's first lesson: its dark card, its green OK.
    EXPECT_GT(share(shot, 0.46f, 0.67f, 0.54f, 0.72f, 70, 180, 110), 0.5);
    EXPECT_GT(share(shot, 0.30f, 0.30f, 0.70f, 0.38f, 20, 25, 45), 0.5);
}

}  // namespace
