#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/settings/setting_values.hpp"

namespace engine {

// Changes made after a save began, for it to take in before it becomes durable: they are
// applied to the values the save was given, and the keys they set or removed come back.
using LateChanges = std::function<SettingKeys()>;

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
    // A backend may ask `late` once, just before the save becomes durable, and save what it
    // names too. Returns the error on failure.
    virtual std::optional<std::string> save(const SettingsMap& values, const SettingKeys& changed,
                                            const LateChanges& late) = 0;
};

}  // namespace engine
