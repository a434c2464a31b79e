/*
 * Checks, one tick after each change, that the crosshair's image is enabled just while the player
 * camera is both enabled and in its shooting view.
 */
#include "kit/hud/crosshair.hpp"
#include "engine/ui/image.hpp"
#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using CrosshairTest = KitTest;

TEST_F(CrosshairTest, ShowsOnlyInTheShootingViewOfAnActivePlayerCamera) {
    engine::GameObject* view = camera(world.createObject("Player"));
    auto* onFoot = view->getComponent<kit::PlayerCamera>();
    engine::GameObject* mark = world.createObject("Crosshair");
    auto* image = mark->addComponent<engine::Image>();
    mark->addComponent<kit::Crosshair>();  // finds the scene's player camera itself
    world.tick(kFrame);
    EXPECT_FALSE(image->enabled());

    onFoot->shooting = true;
    world.tick(kFrame);
    EXPECT_TRUE(image->enabled());

    // The shooting flag stays true through this step, so the flag alone cannot decide; enabling
    // the camera again brings the mark back without setting it anew.
    onFoot->setEnabled(false);  // at the wheel
    world.tick(kFrame);
    EXPECT_FALSE(image->enabled());
    onFoot->setEnabled(true);
    world.tick(kFrame);
    EXPECT_TRUE(image->enabled());

    onFoot->shooting = false;
    world.tick(kFrame);
    EXPECT_FALSE(image->enabled());
}

}  // namespace
}  // namespace kit_test
