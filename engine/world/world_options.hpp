#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings/settings_store.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine {

class Resources;

struct WorldOptions {
    std::shared_ptr<const Resources> resources;  // null: no content
    std::unique_ptr<SettingsStore> settings;     // null: a store in memory
    std::uint64_t seed = 0;
    std::optional<LocalDateTime> now;   // the wall clock at start; null: the system's
    std::string systemLanguage = "en";  // the device's language tag ("en", "zh-CN"...)
};

}  // namespace engine
