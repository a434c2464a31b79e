#include <algorithm>
#include <string>
#include <vector>

#include "scenario_fixture.hpp"
#include "screens.hpp"

namespace scenario {
namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}, {"portrait", 720, 1280}};

struct Box {
    std::string path;
    float x0, y0, x1, y1;
};

bool inside(const std::string& path, const std::string& parent) {
    return path.size() > parent.size() && path.compare(0, parent.size(), parent) == 0 &&
           path[parent.size()] == '/';
}

// Every screen at every shape: no two controls a finger can reach overlap
// (but a control on one it belongs to, as a close button on its ad), and none
// reaches past the screen's edge.
class LayoutTest : public ScenarioTest {};

TEST_F(LayoutTest, EveryScreenFitsEveryShape) {
    std::vector<std::string> names;
    auto at = [&](const std::string& name) {
        std::string look;
        for (const Shape& shape : kShapes) {
            names.push_back(name + " at " + shape.name);
            look += "resize " + std::to_string(shape.width) + " " + std::to_string(shape.height) +
                    "\nframes 1\nscreen\n";
        }
        return look;
    };
    std::vector<Json> screens;
    for (const std::string& walk : screenWalks(at)) {
        Played r = run(walk);
        ASSERT_EQ(r.status, 0) << r.err << Json(r.ofType("error")).dump();
        for (const Json& screen : r.ofType("screen")) screens.push_back(screen);
    }
    ASSERT_EQ(screens.size(), names.size());
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const Json& controls = screens[s]["controls"];
        float width = screens[s]["size"][0], height = screens[s]["size"][1];
        std::vector<Box> boxes;
        for (const Json& c : controls)
            boxes.push_back(Box{c["path"], c["box"][0], c["box"][1], c["box"][2], c["box"][3]});
        // Upright, words read at a phone's size: 16 px on a 576 px wide screen. Not the
        // main menu's faint way into the draw, kept out of sight on purpose, nor the
        // loading panel, which zooms away over a mission's first frames.
        if (height > width)
            for (const Json& t : screens[s]["texts"]) {
                std::string path = t["path"];
                if (path.find("debugBtn") != std::string::npos ||
                    path.starts_with("Canvas/LoadPanel/") || float(t["size"]) == 0.f)
                    continue;
                EXPECT_GE(float(t["size"]) * 576.f / width, 15.9f)
                    << names[s] << ": " << path << " \"" << t["text"] << "\" is " << t["size"]
                    << " px";
            }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            EXPECT_TRUE(a.x0 >= -0.5f && a.y0 >= -0.5f && a.x1 <= width + 0.5f &&
                        a.y1 <= height + 0.5f)
                << names[s] << ": " << controls[i] << " leaves the screen";
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& b = boxes[j];
                if (inside(a.path, b.path) || inside(b.path, a.path)) continue;
                bool overlap = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.5f &&
                               std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.5f;
                EXPECT_FALSE(overlap)
                    << names[s] << ": " << a.path << " and " << b.path << " overlap";
            }
        }
    }
}

}  // namespace
}  // namespace scenario
