/*
 * Puts the sprite or the words for a given language into the image or text component on the same
 * object. Both classes look that component up on the first change of language and keep the handle.
 * The text class also acts when it is enabled: it corrects its Chinese label first and then
 * applies the current language.
 */
#include "game/services/language_components.hpp"

#include <array>
#include <string_view>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {

// Labels and their corrections, compared in order, each with the text as the
// earlier ones left it.
constexpr std::array<std::string_view, 6> TextArr = {"对", "不", "加载", "戏", "附件", "范围"};
// Paired with TextArr by index, so both need the same length and order: "加载" at index 2 becomes
// "加载中".
constexpr std::array<std::string_view, 6> TextArr2 = {"确定", "取消", "加载中",
                                                      "开始", "配件", "开始射击"};

// The search resumes behind the inserted text, so a replacement is not itself searched. `what`
// must not be empty, since an empty text is found at every position and the loop would not end.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void LanguageImageComponent::describe(engine::ClassBuilder<LanguageImageComponent>& c) {
    c.field("ChineseSprite", &LanguageImageComponent::ChineseSprite)
        .field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
}

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!fetched_) {
        mImage = getComponent<engine::Image>();
        // Set even when no image was found, so the search is not repeated.
        fetched_ = true;
    }
    if (mImage) mImage->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

void LanguageTextComponent::describe(engine::ClassBuilder<LanguageTextComponent>& c) {
    c.field("ChineseText", &LanguageTextComponent::ChineseText)
        .field("EnglishText", &LanguageTextComponent::EnglishText);
}

void LanguageTextComponent::onEnable() {
    // The whole label has to match, so an already corrected "加载中" stays as it is when the object
    // is enabled again.
    for (std::size_t i = 0; i < TextArr.size(); ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    ChangLanguage(LanguageManager::mLanguage(world()));
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!fetched_) {
        mText = getComponent<engine::Text>();
        fetched_ = true;
    }
    if (!mText) return;
    std::string text = language == Language::Chinese ? ChineseText : EnglishText;
    // The first pattern is the two characters backslash and n as typed in a label, not a line
    // break. The work is done on a copy, so the field keeps its marks.
    replaceAll(text, "\\n", "\n");
    replaceAll(text, "*", "\n");
    mText->text = std::move(text);
}

}  // namespace game
