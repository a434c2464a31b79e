/*
 * Fetches the privacy text through ClientIdeSystem and displays it in a scrollable page. show()
 * only sends the request; the page becomes visible in open(), once the answer arrives.
 */
#include "game/bridge/jpp_details.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "kit/ui/text_height.hpp"

namespace game {

void JPPDetails::describe(engine::ClassBuilder<JPPDetails>& c) {
    c.field("contetText", &JPPDetails::contetText)
        .field("View", &JPPDetails::View)
        .field("scrollView", &JPPDetails::scrollView)
        .method("show", &JPPDetails::show)
        .method("hide", &JPPDetails::hide);
}

void JPPDetails::show() {
    // The page may be gone (its panel closed) before the host answers.
    ClientIdeSystem::Control(world(), ClientIde::YsclVal,
                             [self = engine::Handle<JPPDetails>(this)](const std::string& text) {
                                 if (JPPDetails* page = self.get()) page->open(text);
                             });
}

void JPPDetails::hide() {
    if (engine::GameObject* view = View.get()) view->setActive(false);
}

void JPPDetails::open(const std::string& text) {
    // An answer of "-1" skips only the new words and their height; the page still opens below.
    if (engine::Text* words = contetText.get(); words && text != "-1") {
        words->text = text;
        // The words' box grows to hold them, so the scroll view can reach their end.
        if (engine::RectTransform* box = words->gameObject().rect())
            if (auto frame = engine::canvasRect(words->gameObject()))
                box->sizeDelta.y = kit::textHeight(text, words->fontSize, frame->size().x);
    }
    // Scrolling comes last, after the box has its new height and the view is active; position 1 is
    // the top and 0 the bottom.
    if (engine::GameObject* view = View.get()) view->setActive(true);
    if (kit::ScrollView* scroll = scrollView.get()) scroll->setVerticalNormalizedPosition(1.f);
}

}  // namespace game
