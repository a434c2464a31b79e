#include "game/missions/guns.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "game/missions/game_state.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

class GunsTest : public MissionTest {};

// "GunNumber" picks the model the player holds; absent it is the first, and a
// number without a model leaves them as the scene placed them.
TEST_F(GunsTest, TheStoredGunNumberPicksTheModel) {
    struct Case {
        std::optional<int> stored;
        bool shown[3];
    };
    const Case cases[] = {
        {std::nullopt, {true, false, false}},
        {1, {true, false, false}},
        {2, {false, true, false}},
        {3, {false, false, true}},
        {0, {false, true, true}},
        {4, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        if (c.stored)
            world().settings().setInt(game::MissionKeys::GunNumber, *c.stored);
        else
            world().settings().remove(game::MissionKeys::GunNumber);
        engine::GameObject* mount = object("gun");
        engine::GameObject* models[3];
        for (auto*& model : models) model = object("model", mount);
        models[0]->setActive(false);  // as a scene may place them
        auto* check = mount->addComponent<game::Guncheck>();
        check->Gun1 = models[0];
        check->Gun2 = models[1];
        check->Gun3 = models[2];
        frames(1);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(models[n]->activeSelf(), c.shown[n]) << n;
    }
}

}  // namespace
}  // namespace missions_test
