/*
 * Decides which push layer a world talks to and runs the built-in one. Registering stores the ids
 * and the handler, then hands over what was delivered earlier, oldest first; after that a delivery
 * goes straight to the handler. The host's choice and the built-in service both hang on the
 * world's scene tree, so two worlds share neither.
 */
#include "game/services/push_service.hpp"

#include <utility>

#include "engine/core/scene_tree.hpp"
#include "engine/json/read_json.hpp"
#include "engine/world/world_access.hpp"

namespace game {

namespace {

struct PushSdkChoice {
    PushSdk* hosts = nullptr;
};

// A waiting list that no handler ever takes stays bounded.
constexpr std::size_t kMaxWaiting = 64;

}  // namespace

// A string value is kept bare and the rest as their JSON text, so {"coins": 50, "train": "x"}
// gives "50" and "x", and a null gives "null".
std::optional<PushData> readPushData(std::string_view json) {
    engine::JsonReadResult parsed = engine::readJson(json);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    PushData data;
    for (const auto& [key, value] : parsed.value->items())
        data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return data;
}

PushSdk& PushSdk::of(engine::World& world) {
    PushSdk* hosts = treeOf(world).service<PushSdkChoice>().hosts;
    return hosts ? *hosts : PushService::of(world);
}

void PushSdk::use(engine::World& world, PushSdk* sdk) {
    treeOf(world).service<PushSdkChoice>().hosts = sdk;
}

PushService& PushService::of(engine::World& world) {
    return treeOf(world).service<PushService>();
}

void PushService::init(std::string appId, std::string senderNumber, PushHandler handler) {
    appId_ = std::move(appId);
    senderNumber_ = std::move(senderNumber);
    handler_ = std::move(handler);
    // Each entry leaves the queue before its call, so a handler that registers again from inside
    // cannot receive the same one twice. An empty handler leaves the queue waiting.
    while (handler_ && !waiting_.empty()) {
        PushNotification next = std::move(waiting_.front());
        waiting_.pop_front();
        handler_(next);
    }
}

void PushService::sendTag(std::string key, std::string value) {
    tags_[std::move(key)] = std::move(value);
}

void PushService::deliver(PushNotification notification) {
    if (handler_) return handler_(notification);
    // At 64 entries the oldest gives way to the new one.
    if (waiting_.size() == kMaxWaiting) waiting_.pop_front();
    waiting_.push_back(std::move(notification));
}

}  // namespace game
