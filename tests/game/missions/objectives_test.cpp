/*
 * Checks what the mission scripts do when something touches the object that carries them.
 * ObjectiveTest runs one sequence over a table of scripts and tags: first contact, delayed result
 * panel, then a second contact that must not show another. The ContactTest cases cover what does
 * not fit that table, such as revealed objects, the gangster scene, page actions and the street
 * light. Simulated time moves only when a test runs frames, so the waits within a test add up, and
 * many delays are pinned by looking shortly before and shortly after them.
 */
#include "game/missions/objectives.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.hpp"
#include "game/missions/fader.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/street_light.hpp"
#include "game/missions/triggers.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

// What a second contact of the same kind does once the first has played out.
enum class Again {
    Nothing,    // the one-shot guard holds the win back
    LogsOnly,   // counted, but wins nothing more
    Unreached,  // the object is out of reach
    Decided,    // schedules its outcome again, which the decided result holds back
};

// One row of the table: which script to attach, the tag of the visitor, the log line it causes,
// and the panel due `delay` seconds after the contact.
struct Objective {
    const char* name;
    void (*attach)(engine::GameObject&);
    const char* tag;
    const char* line;
    int lines;  // how often the first contact writes it
    double delay;
    const char* panel;
    Again again;
};

// GoogleTest uses this to print the parameter of a failing row, such as "enemycheck HoodCar". The
// tag is part of it because enemycheck has two rows.
std::ostream& operator<<(std::ostream& out, const Objective& o) {
    return out << o.name << " " << o.tag;
}

// Turns a component type into a plain function, so that scripts of different types fit the same
// pointer field and the same list.
template <class T>
void attach(engine::GameObject& o) {
    o.addComponent<T>();
}

class ObjectiveTest : public MissionTest, public ::testing::WithParamInterface<Objective> {};

TEST_P(ObjectiveTest, AContactShowsItsResultAfterItsDelay) {
    const Objective& o = GetParam();
    engine::GameObject* self = solid("self");
    o.attach(*self);
    frames(1);

    // Drops whatever was logged while the script started, so that only lines from the contact are
    // counted.
    clearLog();
    touch(zone(o.tag), {0, 0, 0});
    EXPECT_EQ(logCount(o.line), o.lines);
    // Looks 0.1 s before and 0.1 s after the delay: for 1.2 s that is at about 1.1 s, with nothing
    // shown yet, and at 1.3 s.
    wait(o.delay - 0.1);
    EXPECT_TRUE(shown.empty());
    wait(0.2);
    EXPECT_EQ(shown, std::vector<std::string>{o.panel});

    hidePanel(o.panel);
    frames(1);
    clearLog();
    // The first zone was left at the origin, so a second contact needs a new object.
    touch(zone(o.tag), {0, 0, 0});
    // The full delay has to pass again, since an unchanged panel count proves nothing before a
    // second panel would have been due.
    wait(o.delay + 0.2);
    switch (o.again) {
        case Again::Nothing:
            EXPECT_EQ(logCount(o.line), 1);
            EXPECT_EQ(shown.size(), 1u);
            break;
        case Again::LogsOnly:
            // The first HoodCar contact writes "comp" twice, a later one once. Comparing the whole
            // log also shows that nothing else is written.
            EXPECT_EQ(logged(), std::vector<std::string>{o.line});
            EXPECT_EQ(shown.size(), 1u);
            break;
        case Again::Unreached:
            // Drugcolcheck has moved its object far away after the first hit, so a zone at the
            // origin no longer meets it.
            EXPECT_EQ(logCount(o.line), 0);
            EXPECT_EQ(shown.size(), 1u);
            break;
        case Again::Decided:
            EXPECT_EQ(logCount(o.line), 1);
            EXPECT_EQ(shown.size(), 1u);
            break;
    }
}

// Each row runs as a test of its own in a fresh world. enemycheck is listed twice because the tag
// decides its outcome: HoodCar wins, Hoodmemtrig loses.
INSTANTIATE_TEST_SUITE_P(
    Missions, ObjectiveTest,
    ::testing::Values(Objective{"Triggers", attach<game::Triggers>, "BeerBoxDestinationTrigger",
                                "Beer Box Delevered", 1, 1.2, "WinPanel", Again::Nothing},
                      Objective{"carreached", attach<game::carreached>, "BeerBoxDestinationTrigger",
                                "Beer Box Delevered", 1, 2.0, "WinPanel", Again::Nothing},
                      Objective{"beachcartrig", attach<game::beachcartrig>, "BeachPeople",
                                "BeachPeople", 1, 1.5, "WinPanel", Again::Nothing},
                      Objective{"ambulancecomp", attach<game::ambulancecomp>, "Ambulanceparking",
                                "done", 1, 2.8, "WinPanel", Again::Nothing},
                      Objective{"Drugcolcheck", attach<game::Drugcolcheck>, "Drughitcarcol",
                                "drughitcol", 1, 2.5, "WinPanel", Again::Unreached},
                      Objective{"enemycheck", attach<game::enemycheck>, "HoodCar", "comp", 2, 1.5,
                                "WinPanel", Again::LogsOnly},
                      Objective{"enemycheck", attach<game::enemycheck>, "Hoodmemtrig", "failed", 1,
                                1.5, "LostPanel", Again::Decided}));

using ContactTest = MissionTest;

TEST_F(ContactTest, UntaggedVisitorsAreIgnored) {
    engine::GameObject* self = solid("self");
    // All six scripts share one object, so a single visitor is offered to each of them.
    for (auto add :
         {attach<game::Triggers>, attach<game::carreached>, attach<game::beachcartrig>,
          attach<game::ambulancecomp>, attach<game::Drugcolcheck>, attach<game::enemycheck>})
        add(*self);
    frames(1);
    clearLog();
    touch(zone("Untagged"), {0, 0, 0});
    // Longer than the largest delay in the table, 2.8 s, so a result started by mistake would have
    // been shown by now.
    wait(3);
    EXPECT_TRUE(logged().empty());
    EXPECT_TRUE(shown.empty());
    // Drugcolcheck moves its object when hit, so an unchanged position means that it did not
    // react.
    EXPECT_EQ(self->transform().position(), glm::vec3(0));
}

TEST_F(ContactTest, TheBoxIsCollectedASecondAfterItsZone) {
    engine::GameObject* player = solid("Player");
    auto* triggers = player->addComponent<game::Triggers>();
    for (auto field : {&game::Triggers::CollectedBoxPannel, &game::Triggers::beercasedest,
                       &game::Triggers::Playercontro, &game::Triggers::beerbox})
        triggers->*field = object("part");
    // Hidden first, so that finding them active later proves the script revealed them. The box
    // itself starts active because it has to disappear.
    triggers->CollectedBoxPannel->setActive(false);
    triggers->beercasedest->setActive(false);
    frames(1);

    touch(zone("BeerBoxTrigger"), {0, 0, 0});
    EXPECT_EQ(logCount("Beer Box Collected"), 1);
    wait(0.9);
    EXPECT_FALSE(triggers->CollectedBoxPannel->activeSelf());
    wait(0.2);
    EXPECT_TRUE(triggers->CollectedBoxPannel->activeSelf());
    EXPECT_TRUE(triggers->beercasedest->activeSelf());
    EXPECT_TRUE(triggers->Playercontro->activeSelf());  // the player walks on with the box
    EXPECT_FALSE(triggers->beerbox->activeSelf());
    EXPECT_TRUE(shown.empty());
}

TEST_F(ContactTest, ThePoliceDestinationRevealsTheNextObjects) {
    engine::GameObject* player = solid("Player");
    auto* triggers = player->addComponent<game::Triggers>();
    triggers->PoliceDest = object("PoliceDest");
    triggers->Handletrig = object("Handletrig");
    triggers->PoliceDest->setActive(false);
    triggers->Handletrig->setActive(false);
    frames(1);

    touch(zone("Police destination"), {0, 0, 0});
    EXPECT_EQ(logCount("Police destination"), 1);
    wait(1.1);
    EXPECT_FALSE(triggers->PoliceDest->activeSelf());
    wait(0.2);
    EXPECT_TRUE(triggers->PoliceDest->activeSelf());
    EXPECT_TRUE(triggers->Handletrig->activeSelf());
}

TEST_F(ContactTest, TheWakeUpObjectIsFoundByName) {
    solid("Player")->addComponent<game::Triggers>();
    frames(1);
    // Only the name is set apart, while the tag stays neutral, so a reaction must come from the
    // name. The setting it writes is the one that wakes Enemyscript in the melee tests.
    engine::GameObject* wake = zone("Untagged");
    wake->setName("tolvek");
    touch(wake, {0, 0, 0});
    EXPECT_EQ(world().settings().getInt(game::MissionKeys::ActivateEnemy), 1);
    EXPECT_EQ(logCount("tolvek"), 1);
}

TEST_F(ContactTest, ThePlayersWinStopsTimeAMomentLater) {
    solid("Player")->addComponent<game::Triggers>();
    frames(1);
    touch(zone("BeerBoxDestinationTrigger"), {0, 0, 0});
    wait(1.3);
    ASSERT_EQ(shown, std::vector<std::string>{"WinPanel"});
    // The panel is due at 1.2 s. Time still runs at 2.7 s and stands still at 2.9 s, so the stop
    // follows the panel by 1.5 to 1.7 s.
    wait(1.4);
    EXPECT_EQ(world().time().timeScale(), 1.f);
    wait(0.2);
    EXPECT_EQ(world().time().timeScale(), 0.f);
}

TEST_F(ContactTest, TheGangsterMeetingFadesTypesTheSpeechAndOffersOk) {
    engine::GameObject* screen = object("Fader");
    auto* fade = screen->addComponent<game::fader>();
    fade->Fader = screen->addComponent<engine::Image>();
    fade->ChangeAlpha(0);

    engine::GameObject* player = solid("Player");
    auto* triggers = player->addComponent<game::Triggers>();
    for (auto field :
         {&game::Triggers::fadecam, &game::Triggers::gangsterdest, &game::Triggers::gangsterobj,
          &game::Triggers::okbtngngstr, &game::Triggers::minimap})
        triggers->*field = object("part");
    // The gangster object is left out and stays active, because the scene has to make it vanish.
    for (auto* hidden :
         {&triggers->fadecam, &triggers->gangsterdest, &triggers->okbtngngstr, &triggers->minimap})
        (*hidden)->setActive(false);
    triggers->gangstertext = object("gangstertext")->addComponent<engine::Text>();
    // The two Chinese characters take three bytes each in UTF-8, so typing byte by byte would show
    // broken text on the way.
    triggers->gangstertext->text = "Hi 你好";
    frames(1);
    // The script takes the speech out of the label into its own field and empties the label, ready
    // for typing.
    EXPECT_EQ(triggers->gangster, "Hi 你好");
    EXPECT_EQ(triggers->gangstertext->text, "");

    auto alpha = [&] { return fade->Fader->color.a; };
    touch(zone("Gangstertrig"), {0, 0, 0});
    EXPECT_EQ(logCount("Gangstertrig"), 1);
    EXPECT_TRUE(triggers->fadecam->activeSelf());
    EXPECT_TRUE(triggers->gangsterdest->activeSelf());

    wait(0.7);
    EXPECT_EQ(alpha(), 0.f);
    wait(0.1);
    EXPECT_GT(alpha(), 0.f);  // to black from 0.75 s
    wait(0.6);
    // Typed from 1.5 s, a whole character at a time.
    std::vector<std::string> typed = {triggers->gangstertext->text};
    // The label is sampled every frame but stored only when it changes, so the list holds each
    // stage once, however many frames it lasts.
    for (int frame = 0; frame < 24; ++frame) {
        frames(1);
        if (typed.back() != triggers->gangstertext->text)
            typed.push_back(triggers->gangstertext->text);
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"", "H", "Hi", "Hi ", "Hi 你", "Hi 你好"}));
    wait(2.1);  // 3.9 s
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_TRUE(triggers->gangsterobj->activeSelf());
    // The gangster goes between 3.9 and 4.1 s, when the screen has already turned black. The OK
    // button follows between 4.9 and 5.1 s.
    wait(0.2);
    EXPECT_FALSE(triggers->gangsterobj->activeSelf());
    wait(0.8);
    EXPECT_FALSE(triggers->okbtngngstr->activeSelf());
    wait(0.2);
    EXPECT_TRUE(triggers->okbtngngstr->activeSelf());

    triggers->OkBtn();
    EXPECT_TRUE(triggers->minimap->activeSelf());
    EXPECT_FALSE(triggers->okbtngngstr->activeSelf());
    EXPECT_FALSE(triggers->fadecam->activeSelf());
    wait(0.8);
    EXPECT_EQ(alpha(), 0.f);

    triggers->texT();
    EXPECT_FALSE(triggers->gangstertext->gameObject().activeSelf());
}

TEST_F(ContactTest, ThePlayersScriptsRunPageActionsOnlyWhereTheFacadeIsLive) {
    auto* alone = solid("Player")->addComponent<game::Triggers>();
    clearLog();
    alone->ShowAd();
    EXPECT_EQ(logged(), std::vector<std::string>{"ad"});

    // The facade must exist before the second player, since Triggers calls it on creation. The
    // first player was created without one and therefore adds nothing to the calls.
    auto* facade = object("native")->addComponent<FacadeStandIn>();
    engine::GameObject* player = solid("Player");
    auto* triggers = player->addComponent<game::Triggers>();
    EXPECT_EQ(facade->calls, std::vector<std::string>{"ingamepage 1"});  // as it is created
    triggers->ShowAd();
    player->addComponent<game::enemycheck>()->ShowAd();
    EXPECT_EQ(facade->calls,
              (std::vector<std::string>{"ingamepage 1", "levelfailpage 2", "levelfailpage 2"}));
}

TEST_F(ContactTest, TheBusZoneRevealsTheNextZone) {
    auto* bus = solid("bus")->addComponent<game::ambulancecomp>();
    bus->bustrigger = object("bustrigger");
    bus->bustrigger->setActive(false);
    frames(1);
    touch(zone("Bustrig"), {0, 0, 0});
    EXPECT_EQ(logCount("bustrig"), 1);
    EXPECT_TRUE(bus->bustrigger->activeSelf());
    // The same script's win takes 2.8 s, so three quiet seconds show that the bus zone does not
    // count as one.
    wait(3);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ContactTest, HitPeopleGiveWayToTheirRagdolls) {
    auto* beach = solid("car")->addComponent<game::beachcartrig>();
    beach->Ragdollz = object("Ragdollz");
    beach->Ragdollz->setActive(false);
    // The three carriers stand 20 units apart, so each visitor touches only the one it is moved
    // onto.
    auto* hood = solid("player", {20, 0, 0})->addComponent<game::enemycheck>();
    hood->Ragdols = object("Ragdols");
    hood->Ragdols->setActive(false);
    engine::GameObject* target = solid("target", {40, 0, 0});
    auto* drug = target->addComponent<game::Drugcolcheck>();
    drug->Ragdollz = object("Ragdollz");
    drug->Ragdollz->setActive(false);
    frames(1);

    engine::GameObject* person = zone("BeachPeople");
    touch(person, {0, 0, 0});
    EXPECT_FALSE(person->activeSelf());
    EXPECT_TRUE(beach->Ragdollz->activeSelf());

    touch(zone("HoodCar"), {20, 0, 0});
    EXPECT_TRUE(hood->Ragdols->activeSelf());
    EXPECT_EQ(hood->i, 1);

    touch(zone("Drughitcarcol"), {40, 0, 0});
    EXPECT_TRUE(drug->Ragdollz->activeSelf());
    EXPECT_EQ(target->transform().position(), glm::vec3(1000.f));
}

TEST_F(ContactTest, AStreetLightHitByVehiclesGetsOneBody) {
    auto light = [&](glm::vec3 at) {
        engine::GameObject* o = object("light");
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>()->setSize({0.5f, 4, 0.5f});
        o->addComponent<game::streetlight>();
        return o;
    };
    // The body starts 3 units short of the light. At speed 8 it could cover 4.8 units in 0.6 s,
    // enough to reach the light and push into it.
    auto drive = [&](engine::GameObject* o, glm::vec3 from) {
        o->transform().setPosition(from);
        auto* body = o->getComponent<engine::Rigidbody>();
        body->velocity = {8, 0, 0};
        wait(0.6);
    };
    auto mover = [&](const char* tag) {
        engine::GameObject* o = object(tag);
        o->setTag(tag);
        o->addComponent<engine::BoxCollider>();
        auto* body = o->addComponent<engine::Rigidbody>();
        // Without gravity it travels level and meets the light instead of dropping on the way.
        body->useGravity = false;
        body->mass = 1000;
        return o;
    };

    // Stands 20 units from the second light, which keeps the two runs apart. The light starts
    // without a body, so finding none afterwards means that the untagged hit was ignored.
    engine::GameObject* untouched = light({20, 0, 0});
    drive(mover("Untagged"), {17, 0, 0});
    EXPECT_EQ(untouched->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(logCount("streetlight"), 0);

    engine::GameObject* lamp = light({0, 0, 0});
    engine::GameObject* car = mover("Vehicle");
    drive(car, {-3, 0, 0});
    ASSERT_EQ(logCount("streetlight"), 1);
    EXPECT_EQ(lamp->getComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_LT(lamp->transform().position().y, 0.f) << "it falls";

    // Stood up again and hit again, it keeps the body it has.
    auto* body = lamp->getComponent<engine::Rigidbody>();
    // The lamp is still falling from the first hit. Unless gravity and both velocities are
    // cleared, it would drift out of place before the car comes again.
    body->useGravity = false;
    body->velocity = glm::vec3(0);
    body->angularVelocity = glm::vec3(0);
    lamp->transform().setPosition({0, 0, 0});
    lamp->transform().setRotation(glm::quat(1, 0, 0, 0));
    drive(car, {-3, 0, 0});
    EXPECT_EQ(logCount("streetlight"), 2);
    EXPECT_EQ(lamp->getComponents<engine::Rigidbody>().size(), 1u);
}

}  // namespace
}  // namespace missions_test
