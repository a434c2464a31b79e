/*
 * Checks the settings that the controller writes when a game starts, and that it outlives a scene
 * load. A GameRun opens the store in a folder and brings the controller up, so two runs on one
 * folder play a restart, with the folder carrying the state between them. The cases cover a first
 * and a second start, stores left by an older game, and a call from the host.
 */
#include "game/services/zada_rudozez2015.hpp"

#include <gtest/gtest.h>

#include "engine/settings/settings_store.hpp"
#include "services_fixture.hpp"
#include "support/temp_folder.hpp"

namespace {

// One run of the game on the store in `folder`, to the controller's first frame.
class GameRun : public services_test::ServicesGame {
public:
    explicit GameRun(const std::filesystem::path& folder)
        : ServicesGame(engine::SettingsStore::open(folder)) {
        controller();
    }
};

TEST(ZadaRudozez2015, TheFirstRunSeedsItsKeysAndLaterRunsCountStarts) {
    // Declared outside the block, so the folder outlives the first run and the second opens the
    // same store.
    support::TempFolder folder;
    {
        GameRun first(folder.path());
        EXPECT_TRUE(first.statics().isNewUser);
        EXPECT_EQ(first.store().getString("newuser"), "false");
        EXPECT_EQ(first.store().getInt("gameOpenCount"), 1);
        EXPECT_EQ(first.store().getInt("fbloginandinvite"), 1);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(first.store().getInt("Distanceata", -1), 0);
        EXPECT_EQ(first.store().getInt("CoinsEarned"), 10);
        EXPECT_EQ(first.store().getInt("Keys"), 3);
        EXPECT_EQ(first.store().getInt("missionsUnlocked"), 1);
        // 77 differs from the seeded 10, so finding it in the second run proves that the seeding
        // was not repeated.
        first.store().setInt("CoinsEarned", 77);
        first.store().flush();
        EXPECT_FALSE(first.store().has("Limit"));
    }
    GameRun second(folder.path());
    EXPECT_FALSE(second.statics().isNewUser);
    EXPECT_EQ(second.store().getInt("gameOpenCount"), 2);
    EXPECT_EQ(second.store().getInt("fbloginandinvite"), 2);
    EXPECT_EQ(second.store().getInt("CoinsEarned"), 77);
    EXPECT_EQ(second.store().getInt("Keys"), 3);
}

TEST(ZadaRudozez2015, AnOlderGamesLivesGetTheirLimitOnlyWhenNeitherVersionKeyExists) {
    struct Case {
        std::vector<std::string> present;
        bool limitStored;
    };
    for (const Case& c : std::vector<Case>{{{"GivenLives"}, true},
                                           {{"GivenLives", "Limit"}, false},
                                           {{"GivenLives", "VelmorCurrentVersion"}, false},
                                           {{}, false}}) {
        support::TempFolder folder;
        {
            auto store = engine::SettingsStore::open(folder.path());
            // A Limit that was already there holds 3, which the check against 24 tells apart from
            // one written at start-up.
            for (const auto& key : c.present) store->setFloat(key, 3.f);
            store->flush();
        }
        GameRun run(folder.path());
        EXPECT_EQ(run.store().getFloat("Limit") == 24.f, c.limitStored) << c.present.size();
        EXPECT_EQ(run.store().has("KorbexplusCurrentVersion"), c.limitStored);
        if (c.limitStored) {
            EXPECT_FLOAT_EQ(run.store().getFloat("KorbexplusCurrentVersion"), 1.1f);
        }
    }
}

TEST(ZadaRudozez2015, KeepsItselfAcrossSceneLoadsAsTheHostsAddressee) {
    services_test::ServicesGame run;
    game::ZadaRudozez2015& controller = run.controller();
    run.loadScene("Menu");
    EXPECT_EQ(run.statics().mee.get(), &controller);
    // The call is addressed by name and handled during the tick; it arrives after the scene load
    // because the controller was kept.
    run.world->hostCalls().post({"ZadaRudozez2015", "onPromoCode", "yes"});
    run.world->tick(1.0 / 60);
    EXPECT_EQ(run.store().getString("IsPromocodeUsed"), "Used");
}

}  // namespace
