#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "game/services/push_service.hpp"

namespace engine {
class World;
}

namespace game {

// Registers the game with the push service, tags tester devices, and pays
// what an opened notification carries: coins ("coins") and an unlocked item
// ("train").
class PushNotificator : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PushNotificator>& c);

    static constexpr const char* kTesterTag = "testerzorva";

    // The reminders' static state, one per game instance.
    struct Statics {
        int wklyNotificationID = 0;
        std::string localNotifText = "Lives full - Come back to Velmor Mania..!";
        std::array<std::string, 4> localNotifList = {
            "Yummy, Tasty, Delicious Pastries awaits you!",
            "Come back to Velmor Mania and play the next level!",
            "We miss you @ Velmor Mania",
            "Get ready to conquer Velmor World! Play Now!",
        };
    };
    static Statics& statics(engine::World& world);

    void start() override;
    void imtester(bool iam);

    static void setPushTag(engine::World& world, std::string key, std::string value);
    static void HandleNotification(engine::World& world, const PushNotification& notification);

    // Reminder picks; no reminder is scheduled, and nothing calls them.
    static void ShowLocalNotification(engine::World& world, int seconds);
    static void ShowwklylNotification(engine::World& world, int seconds);
    static void ClearLocalNotifications(engine::World&) {}
};

}  // namespace game
