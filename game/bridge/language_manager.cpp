/*
 * Decides between Chinese and English once per world and passes the choice to components that
 * depend on it. The choice sits in a world service, not in the manager, so mLanguage answers
 * without any manager instance. ChangLanguge does not alter the choice; it only hands the current
 * one out.
 */
#include "game/bridge/language_manager.hpp"

#include <cctype>
#include <optional>

#include "engine/core/field_codec.hpp"
#include "engine/world/world.hpp"

namespace game {

namespace {

struct DisplayLanguage {
    // Empty until a manager wakes, which keeps "not decided yet" distinct from a decided English.
    std::optional<Language> fixed;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view nameOf(Language language) {
    return language == Language::Chinese ? "Chinese" : "English";
}

Language languageOfTag(std::string_view systemLanguage) {
    // With no separator the whole tag is the primary part. "zh_Hans" gives "zh" and so Chinese;
    // "zho" or an empty tag gives English.
    std::string_view primary = systemLanguage.substr(0, systemLanguage.find_first_of("-_"));
    return equalsIgnoringCase(primary, "zh") ? Language::Chinese : Language::English;
}

void LanguageManager::describe(engine::ClassBuilder<LanguageManager>& c) {
    c.method("ChangLanguge", &LanguageManager::ChangLanguge);
}

Language LanguageManager::mLanguage(engine::World& world) {
    const auto& fixed = world.service<DisplayLanguage>().fixed;
    return fixed ? *fixed : languageOfTag(world.systemLanguage());
}

void LanguageManager::awake() {
    world().dontDestroyOnLoad(gameObject());
    auto& fixed = world().service<DisplayLanguage>().fixed;
    // A manager waking later keeps the first decision, even if the device's language has changed
    // since.
    if (!fixed) fixed = languageOfTag(world().systemLanguage());
}

void LanguageManager::ChangLanguge() {
    Language language = mLanguage(world());
    log().info("Language: " + std::string(nameOf(language)));
    world().forEachObject([language](engine::GameObject& object) {
        for (LanguageDependent* c : object.getComponents<LanguageDependent>())
            c->ChangLanguage(language);
    });
}

}  // namespace game
