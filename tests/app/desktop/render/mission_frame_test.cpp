#include <gtest/gtest.h>

#include <set>

#include "app/common/session.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/settings/settings_store.hpp"
#include "render_fixture.hpp"
#include "support/temp_folder.hpp"
#include "support/test_world.hpp"

namespace {

using MissionFrameTest = RenderTest;

// The first mission as the game's content builds it: the town under its sky,
// and the HUD over it.
TEST_F(MissionFrameTest, TheFirstMissionShowsTheTownUnderItsSky) {
    support::TempFolder data;
    std::vector<std::string> errors;
    auto session = app::GameSession::open(
        {.contentDir = GAME_CONTENT, .dataDir = data.path(), .seed = 1}, errors);
    ASSERT_TRUE(session) << errors.front();
    support::WorldView world = session->world();
    world.settings().setInt("CanTutorial", 1);  // past the first lesson, which dims the town
    world.loadScene("Level1");                  // in place of the first scene of the build list
    for (int frame = 0; frame < 30; ++frame) world.tick(1.0 / 60);
    ASSERT_EQ(world.activeScene().name(), "Level1");
    engine::Camera* camera = engine::Camera::main(world);
    ASSERT_TRUE(camera);

    draw(world);
    const glm::ivec3 sky = bytes(glm::vec3(camera->backgroundColor));
    auto pixels = window.pixels();
    std::set<int> colours;
    int skyAbove = 0, skyBelow = 0;
    for (int y = 0; y < window.size().y; ++y)
        for (int x = 0; x < window.size().x; ++x) {
            const std::uint8_t* p = &pixels[(std::size_t(y) * window.size().x + x) * 3];
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            bool isSky = near({p[0], p[1], p[2]}, sky, 1);
            if (y > window.size().y * 3 / 4) skyAbove += isSky;
            if (y < window.size().y / 2) skyBelow += isSky;
        }
    EXPECT_GT(skyAbove, 200);         // the sky over the roofs
    EXPECT_EQ(skyBelow, 0);           // the ground everywhere below
    EXPECT_GT(colours.size(), 200u);  // lit and fogged shapes, the HUD's pictures and words
}

}  // namespace
