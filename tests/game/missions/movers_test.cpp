#include "game/missions/movers.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

class MoversTest : public MissionTest {
protected:
    // Frames of `seconds` at the fixture's frame time.
    void play(double seconds) { wait(seconds); }
    std::vector<engine::Sprite> sprites{5};
};

// A fixed angle a frame, time scale or not.
TEST_F(MoversTest, TheSpinnersTurnEveryFrameEvenWhileTimeStandsStill) {
    engine::GameObject* fan = object("fan");
    fan->addComponent<game::windfanrotate>();
    engine::GameObject* box = object("box");
    box->addComponent<game::BEERBOXROT>();
    frames(10);
    EXPECT_NEAR(fan->transform().localEulerAngles().z, 360 - 30, 0.01f);
    EXPECT_NEAR(box->transform().localEulerAngles().y, 360 - 30, 0.01f);
    world().time().setTimeScale(0);
    frames(10);
    EXPECT_NEAR(fan->transform().localEulerAngles().z, 360 - 60, 0.01f);
    world().time().setTimeScale(1);
}

// The flip-books run 1, 2, 3, 0 (every 1.2 s) and 1, 2, 3, 4, 0 (every 0.5 s),
// and stand still while time does.
TEST_F(MoversTest, TheFlipBooksRunThroughTheirSpritesOnGameTime) {
    engine::GameObject* four = object("four");
    auto* fourImage = four->addComponent<engine::Image>();
    auto* type1 = four->addComponent<game::type1Script>();
    engine::GameObject* five = object("five");
    auto* fiveImage = five->addComponent<engine::Image>();
    auto* type4 = five->addComponent<game::type4Script>();
    for (int n = 0; n < 4; ++n) type1->type1SpirteList.push_back(&sprites[n]);
    for (int n = 0; n < 5; ++n) type4->type4SpirteList.push_back(&sprites[n]);
    frames(1);
    auto index = [&](const engine::Image* image) { return int(image->sprite - sprites.data()); };

    std::vector<int> seenFour, seenFive;
    for (int step = 0; step < 12; ++step) {  // 6 s in half seconds
        play(0.5);
        if (fiveImage->sprite) seenFive.push_back(index(fiveImage));
        if (fourImage->sprite && (seenFour.empty() || seenFour.back() != index(fourImage)))
            seenFour.push_back(index(fourImage));
    }
    EXPECT_EQ(seenFour, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(seenFive, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2}));

    world().time().setTimeScale(0);
    const engine::Sprite* held = fiveImage->sprite;
    play(2);
    EXPECT_EQ(fiveImage->sprite, held);
    world().time().setTimeScale(1);
}

// The arrow slides to x = 0.9 in 0.6 s and starts again; the card folds to
// nothing in 0.5 s and back in the next 0.6.
TEST_F(MoversTest, TheArrowSlidesAndTheCardFlips) {
    engine::GameObject* arrow = object("arrow");
    arrow->transform().setLocalPosition({0, 0.4f, 0});
    auto* type1 = object("icon")->addComponent<game::type1Script>();
    type1->arrowImg = arrow;
    engine::GameObject* card = object("card");
    card->addComponent<game::type2script>();
    frames(1);
    play(0.3);
    EXPECT_NEAR(arrow->transform().localPosition().x, 0.45f, 0.03f);
    EXPECT_EQ(arrow->transform().localPosition().y, 0.4f);
    EXPECT_NEAR(card->transform().localScale().y, 0.4f, 0.05f);
    play(0.25);
    EXPECT_NEAR(card->transform().localScale().y, 0.f, 1e-4f);
    play(0.1);  // 0.65 s: the arrow starts over
    EXPECT_LT(arrow->transform().localPosition().x, 0.1f);
    play(0.45);  // 1.1 s: grown again
    EXPECT_NEAR(card->transform().localScale().y, 1.f, 0.02f);
}

// The icon pulses between 0.7 and 1 every half second; the sparks go round a
// rectangle 2.31 by 0.77 below the icon in 3 s, one against the other.
TEST_F(MoversTest, TheIconPulsesAndItsSparksChaseRoundIt) {
    engine::GameObject* icon = object("icon");
    icon->transform().setLocalPosition({2, 3, 0});
    auto* type3 = icon->addComponent<game::type3Script>();
    engine::GameObject* spark1 = object("spark 1");
    engine::GameObject* spark2 = object("spark 2");
    engine::GameObject* pulse = object("pulse");
    type3->type3Spark1 = spark1;
    type3->type3Spark2 = spark2;
    type3->MGIcon = pulse;
    frames(1);
    EXPECT_EQ(logCount("pos::2.000000::2.100000"), 1);
    play(0.5);
    EXPECT_NEAR(pulse->transform().localScale().x, 0.7f, 0.02f);
    play(0.5);  // 1 s: leg 1 done
    EXPECT_NEAR(pulse->transform().localScale().y, 1.f, 0.02f);
    EXPECT_NEAR(spark1->transform().localPosition().x, 2 - 1.18f, 0.03f);
    EXPECT_NEAR(spark2->transform().localPosition().x, 2 + 1.13f, 0.03f);
    play(0.5);  // leg 2: up to the rectangle's bottom
    EXPECT_NEAR(spark1->transform().localPosition().y, 2.1f + 0.48f, 0.03f);
    play(1);  // leg 3: across, the other way
    EXPECT_NEAR(spark1->transform().localPosition().x, 2 + 1.13f, 0.03f);
    EXPECT_NEAR(spark2->transform().localPosition().x, 2 - 1.18f, 0.03f);
    play(0.5);  // leg 4: to the top
    EXPECT_NEAR(spark2->transform().localPosition().y, 2.1f + 1.25f, 0.03f);
    world().time().setTimeScale(0);
    glm::vec3 held = spark1->transform().localPosition();
    play(1);
    EXPECT_EQ(spark1->transform().localPosition(), held);
    world().time().setTimeScale(1);
}

}  // namespace
}  // namespace missions_test
