#pragma once

#include <string>

#include "engine/settings/settings_store.hpp"

namespace engine {

// A recognisable set of values for generation `g`: a store that "holds" g has every one
// of them, so a torn or mixed save shows up.
inline constexpr int kGenerationKeys = 20;

inline std::string generationText(int g) {
    return std::string(3000, static_cast<char>('a' + g % 26)) + std::to_string(g);
}

inline void writeGeneration(SettingsStore& store, int g) {
    store.setInt("generation", g);
    for (int i = 0; i < kGenerationKeys; ++i) {
        store.setInt("int " + std::to_string(i), g * 100 + i);
    }
    store.setFloat("float", static_cast<float>(g) / 4);
    store.setString("text", generationText(g));
    // A key that comes and goes, so removals are part of every save.
    if (g % 2) {
        store.setInt("odd", g);
    } else {
        store.remove("odd");
    }
}

// Generation 0 is the empty store.
inline bool holdsGeneration(const SettingsStore& store, int g) {
    if (g == 0) return !store.has("generation");
    if (store.getInt("generation", -1) != g) return false;
    for (int i = 0; i < kGenerationKeys; ++i) {
        if (store.getInt("int " + std::to_string(i), -1) != g * 100 + i) return false;
    }
    return store.getFloat("float") == static_cast<float>(g) / 4 &&
           store.getString("text") == generationText(g) && store.has("odd") == (g % 2 == 1) &&
           store.getInt("odd") == (g % 2 ? g : 0);
}

}  // namespace engine
