#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// A notification's "additional data": values by key, each as its text (a
// number as its decimal digits).
using PushData = std::map<std::string, std::string, std::less<>>;

// Reads additional data sent as a JSON object; none for anything else.
std::optional<PushData> readPushData(std::string_view json);

struct PushNotification {
    std::string message;
    std::optional<PushData> data;
    bool isActive = false;  // the game was in the foreground when it arrived
};

using PushHandler = std::function<void(const PushNotification&)>;

// The push-notification service as the game uses it: registration, switches,
// tags, and the handler that gets every notification received or opened.
class PushSdk {
public:
    virtual ~PushSdk() = default;
    virtual void init(std::string appId, std::string senderNumber, PushHandler handler) = 0;
    virtual void enableVibrate(bool on) = 0;
    virtual void enableInAppAlert(bool on) = 0;
    virtual void sendTag(std::string key, std::string value) = 0;

    // The world's service: a host's own if it gave one, else the PushService.
    static PushSdk& of(engine::World& world);
    // A host's own service (it must outlive the world); null goes back to ours.
    static void use(engine::World& world, PushSdk* sdk);
};

// Our own push layer: it keeps the registration, the switches and the tags a
// host would send on, and hands the notifications a host delivers to the
// handler, holding those that come before a handler is registered.
class PushService final : public PushSdk {
public:
    static PushService& of(engine::World& world);

    void init(std::string appId, std::string senderNumber, PushHandler handler) override;
    void enableVibrate(bool on) override { vibrate_ = on; }
    void enableInAppAlert(bool on) override { inAppAlert_ = on; }
    void sendTag(std::string key, std::string value) override;

    // On the main thread, between frames or inside one.
    void deliver(PushNotification notification);

    bool registered() const { return static_cast<bool>(handler_); }
    const std::string& appId() const { return appId_; }
    const std::string& senderNumber() const { return senderNumber_; }
    bool vibrate() const { return vibrate_; }
    bool inAppAlert() const { return inAppAlert_; }
    const std::map<std::string, std::string, std::less<>>& tags() const { return tags_; }

private:
    std::string appId_, senderNumber_;
    PushHandler handler_;
    bool vibrate_ = true;
    bool inAppAlert_ = true;
    std::map<std::string, std::string, std::less<>> tags_;
    std::deque<PushNotification> waiting_;
};

}  // namespace game
