/*
 * Compares what the game's window really shows with what its layout says should be there. The tour
 * script runs twice with the same options: once in the real program, which saves PNG pictures, and
 * once in a headless driver, whose recorder notes the draw list at every screenshot. The two are
 * matched by screenshot name, and each noted button or text is then looked for among the picture's
 * pixels. This holds only while both runs take the same course, so they share seed, clock,
 * language and screen size but start from separate data folders.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/render/fonts.hpp"
#include "app/headless/driver.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_screen.hpp"
#include "support/temp_folder.hpp"
#include "support/test_world.hpp"

// The front end plays the tour script (scripts/tour.txt) in its window, on the
// display the test run has, and saves a picture at each screenshot; the same
// script replayed headless says what the layout puts where at those moments.
namespace {

const std::string kTour = std::string(CITYMISSIONS_SOURCE) + "/scripts/tour.txt";
// Each name stands for both a PNG file and a recorded layout, so it must match a screenshot's name
// in the script.
const std::vector<std::string> kShots = {"start", "menu", "level-map", "mission", "win"};

// One thing the layout drew, as the picture should show it.
struct Drawn {
    engine::UiRect rect;  // screen pixels, origin bottom left
    glm::vec4 color;
    std::string text;  // a text's words; empty for an image
    bool button = false;
    bool onTop = false;  // a finger at its centre would reach it
};

struct Layout {
    std::vector<Drawn> items;
};

// An object lies within itself. A null object lies within nothing, which covers a hit test that
// finds none.
bool within(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

// Writes down the draw list at every screenshot; draws nothing.
class LayoutRecorder final : public headless::Presenter {
public:
    // Filled by screenshot name; a name used twice would add its items to the same layout.
    std::map<std::string, Layout> shots;

    void frame(engine::World&) override {}
    bool closed() const override { return false; }
    bool screenshot(engine::World& game, const std::string& name, std::string&) override {
        support::WorldView world = game;
        Layout& layout = shots[name];
        for (const auto& item : engine::drawList(world)) {
            const engine::GameObject& object = item.graphic->gameObject();
            Drawn d{item.rect, item.color};
            if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) d.text = text->text;
            d.button = object.getComponent<engine::Button>() != nullptr;
            // A hit on a descendant counts too, as when a label lies over its button.
            d.onTop = within(engine::hitTest(world, item.rect.center()), &object);
            layout.items.push_back(d);
        }
        return true;
    }
};

// Seed and time are fixed so that both runs show the same things; only the data folder differs
// between them.
std::vector<std::string> gameOptions(const std::string& language, const std::string& data) {
    return {"--content", GAME_CONTENT, "--data-dir", data,    "--seed",
            "1",         "--lang",     language,     "--now", "2026-03-01 12:00:00"};
}

std::map<std::string, Layout> replay(const std::string& language, const std::string& data) {
    auto parsed = headless::parseOptions(gameOptions(language, data));
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    std::ostringstream out;
    LayoutRecorder recorder;
    headless::Driver driver(parsed.options, out, &recorder);
    std::vector<std::string> errors;
    EXPECT_TRUE(driver.open(errors));
    // Must equal the size of the window's pictures, checked below as 1024 by 576, because
    // rectangles are compared with pixels one to one. It is set before the script runs, so every
    // layout uses it.
    support::WorldView(driver.world()).service<engine::UiScreen>().setSize({1024, 576});
    std::ifstream script(kTour);
    EXPECT_EQ(driver.run(script), 0) << out.str();
    return recorder.shots;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // y counts up from the bottom, as the layout's rectangles do.
    glm::vec3 at(int x, int y) const {
        // The rows are stored from the top: with a height of 576, y = 0 reads row 575.
        const unsigned char* p = &rgb[3 * (std::size_t(height - 1 - y) * width + x)];
        return {p[0], p[1], p[2]};
    }
};

Picture load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, which fits the three bytes per pixel that
    // at() reckons with.
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    // A file that can't be read gives a picture without pixels.
    if (!data) return picture;
    picture.rgb.assign(data, data + 3 * picture.width * picture.height);
    stbi_image_free(data);
    return picture;
}

// The upper edges are left out: x from 10 to 20 covers ten columns. A rectangle with no pixels
// gives black instead of a division by zero.
glm::vec3 meanColour(const Picture& p, engine::UiRect r) {
    glm::vec3 sum{0};
    int n = 0;
    for (int y = int(r.min.y); y < int(r.max.y); ++y)
        for (int x = int(r.min.x); x < int(r.max.x); ++x) sum += p.at(x, y), ++n;
    return n ? sum / float(n) : sum;
}

bool inside(const Picture& p, engine::UiRect r) {
    // An edge equal to the width or height still fits, as the last row and column read lie one
    // below it.
    return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= p.width && r.max.y <= p.height;
}

// Pixels inside the box within a small distance of the colour.
int inked(const Picture& p, engine::UiRect r, glm::vec3 colour) {
    int n = 0;
    for (int y = int(r.min.y); y < int(r.max.y); ++y)
        for (int x = int(r.min.x); x < int(r.max.x); ++x)
            n += glm::distance(p.at(x, y), colour) < 60.f;
    return n;
}

std::string trimmed(const std::string& s) {
    auto a = s.find_first_not_of(" \n\t");
    // Text made only of blanks gives an empty string, and callers use that to pass over it.
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \n\t") - a + 1);
}

class TourTest : public testing::TestWithParam<const char*> {};

TEST_P(TourTest, EachScreenShowsItsButtonsAndTextsWhereTheLayoutPutsThem) {
    std::string language = GetParam();
    support::TempFolder folder;
    auto pictures = folder.path() / "pictures";
    std::string command =
        std::string(CITYMISSIONS_EXE) + " --script " + kTour + " --screenshot " + pictures.string();
    for (const auto& o : gameOptions(language, (folder.path() / "window").string()))
        command += " \"" + o + "\"";
    // Errors go to the same file as the output, so not every line in it has to be JSON.
    command += " > " + (folder.path() / "out.jsonl").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "no window? " << command;

    // A data folder of its own: with the window run's folder, this replay would start from the
    // progress saved there.
    auto layouts = replay(language, (folder.path() / "headless").string());
    auto font = desktop::findFont();
    ASSERT_FALSE(font.empty());

    // The brawn reward's alert, shown as a toast over the menu, in the display language.
    std::vector<std::string> alerts;
    std::ifstream lines(folder.path() / "out.jsonl");
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that isn't JSON gives a discarded value, which is no
        // object and is skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("type", "") == "send" && j.value("name", "") == "ADShowAlert")
            alerts.push_back(j.value("param", ""));
    }
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], language == "zh" ? "恭喜成功领取2体力!"
                                          : "Congratulations on successfully get 2 brawns!");
    EXPECT_TRUE(desktop::missingGlyphs(font, alerts[0]).empty());
    for (const auto& name : kShots) {
        SCOPED_TRACE(name);
        Picture picture = load(pictures / (name + ".png"));
        ASSERT_EQ(picture.width, 1024);
        ASSERT_EQ(picture.height, 576);

        std::set<int> colours;  // not blank: a real picture has many
        for (int y = 0; y < picture.height; y += 4)
            for (int x = 0; x < picture.width; x += 4) {
                // Sixteen levels per channel, so 200 becomes 12: slight shading does not count as
                // new colours. With every fourth pixel taken both ways, 256 * 144 points are
                // looked at.
                glm::ivec3 c = glm::ivec3(picture.at(x, y)) / 16;
                colours.insert(c.r * 256 + c.g * 16 + c.b);
            }
        EXPECT_GT(colours.size(), 40u);

        // A name the replay never recorded gives an empty layout here, and the count of texts
        // below then fails.
        const Layout& layout = layouts[name];
        int buttons = 0, texts = 0;
        for (const auto& d : layout.items) {
            glm::vec2 size = d.rect.size();
            // Leaves out what the picture may not show plainly: items covered by others,
            // translucent ones and those partly off the screen.
            if (!d.onTop || d.color.a < 0.9f || !inside(picture, d.rect)) continue;
            // 900 square pixels is a button of 30 by 30.
            if (d.button && d.text.empty() && size.x * size.y >= 900) {
                // The button stands out from what is around it.
                engine::UiRect core{d.rect.min + size * 0.3f, d.rect.max - size * 0.3f};
                engine::UiRect ring{d.rect.min - glm::vec2(6), d.rect.max + glm::vec2(6)};
                // The surroundings are the strips 6 pixels high just below and just above the
                // button; its sides are not looked at.
                glm::vec3 around = (meanColour(picture, {ring.min, {ring.max.x, d.rect.min.y}}) +
                                    meanColour(picture, {{ring.min.x, d.rect.max.y}, ring.max})) /
                                   2.f;
                if (!inside(picture, ring)) continue;
                EXPECT_GT(glm::distance(meanColour(picture, core), around), 12.f)
                    << "button at " << d.rect.min.x << "," << d.rect.min.y;
                ++buttons;
            }
            if (!trimmed(d.text).empty()) {
                EXPECT_TRUE(desktop::missingGlyphs(font, d.text).empty()) << d.text;
                // The layout's colours run from 0 to 1 and the picture's from 0 to 255. Twelve
                // pixels near the text's colour are enough.
                EXPECT_GE(inked(picture, d.rect, glm::vec3(d.color) * 255.f), 12)
                    << "no ink of \"" << d.text << "\" at " << d.rect.min.x << "," << d.rect.min.y;
                ++texts;
            }
        }
        // The filters above could pass over every item, so the test also asks that something was
        // really checked.
        EXPECT_GT(texts, 0);
        if (name != "start") {
            EXPECT_GT(buttons, 0);
        }
    }

    // Mission 1 in 3D: the town under the camera's sky, not a flat fill.
    Picture mission = load(pictures / "mission.png");
    // y counts from the bottom: 520 to 540 is near the top of the 576 rows, and 150 to 250 lies in
    // the lower half.
    glm::vec3 sky = meanColour(mission, {{400, 520}, {620, 540}});
    glm::vec3 ground = meanColour(mission, {{300, 150}, {700, 250}});
    EXPECT_GT(glm::distance(sky, ground), 40.f);
}

// The value is passed on as --lang and also picks the alert's expected wording.
INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, TourTest, testing::Values("en", "zh"));

}  // namespace
