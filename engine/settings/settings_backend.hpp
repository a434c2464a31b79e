#pragma once

#include <optional>
#include <string>

#include "engine/settings/setting_values.hpp"

namespace engine {

struct LoadedSettings {
    SettingsMap values;
    std::optional<std::string> problem;  // set when the store had to fall back
};

// Where a SettingsStore keeps its values between runs. A save either lands whole or
// leaves the previous save in place, even if the process dies in the middle of it.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // Never fails: a damaged store yields its last good copy, or nothing, and says why.
    virtual LoadedSettings load() = 0;

    // Makes `values` durable. `changed` names every key set or removed since the last
    // successful save; a key in `changed` but absent from `values` was removed.
    // Returns the error on failure.
    virtual std::optional<std::string> save(const SettingsMap& values,
                                            const SettingKeys& changed) = 0;
};

}  // namespace engine
