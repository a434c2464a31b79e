#pragma once

#include <string_view>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {
class World;
}

namespace game {

enum class Language { English = 0, Chinese = 1 };

std::string_view nameOf(Language language);

// Chinese for any "zh" tag ("zh", "zh-CN", "zh-TW", "zh_Hans"...), else English.
Language languageOfTag(std::string_view systemLanguage);

// A component whose pictures or words follow the display language; the
// language manager tells every one of them, active or not, when it changes.
class LanguageDependent {
public:
    virtual ~LanguageDependent() = default;
    virtual void ChangLanguage(Language language) = 0;
};

// Keeps itself across scene loads and fixes the display language from the
// device's language when the first one of a world wakes.
class LanguageManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LanguageManager>& c);

    // The fixed display language; before any LanguageManager woke, the rule
    // applied to the device's language.
    static Language mLanguage(engine::World& world);

    void awake() override;
    void ChangLanguge();
};

}  // namespace game
