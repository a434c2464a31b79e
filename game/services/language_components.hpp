#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/bridge/language_manager.hpp"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The picture of the image on its object, in the display language.
class LanguageImageComponent : public engine::Component, public LanguageDependent {
public:
    static void describe(engine::ClassBuilder<LanguageImageComponent>& c);

    const engine::Sprite* ChineseSprite = nullptr;
    const engine::Sprite* EnglishSprite = nullptr;

    void ChangLanguage(Language language) override;

private:
    engine::Handle<engine::Image> mImage;
    bool fetched_ = false;
};

// The words of the text on its object, in the display language. Some Chinese
// labels are corrected to their fuller form first; "\n" and "*" break lines.
class LanguageTextComponent : public engine::Component, public LanguageDependent {
public:
    static void describe(engine::ClassBuilder<LanguageTextComponent>& c);

    std::string ChineseText;
    std::string EnglishText;

    void onEnable() override;
    void ChangLanguage(Language language) override;

private:
    engine::Handle<engine::Text> mText;
    bool fetched_ = false;
};

}  // namespace game
