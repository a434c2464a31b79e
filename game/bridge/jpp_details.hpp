#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "kit/ui/scroll_view.hpp"

namespace game {

// The privacy text page: `show` asks the host for the text ("-1" keeps the
// words already there) and opens the page at its top; `hide` closes it.
class JPPDetails : public engine::Component {
public:
    static void describe(engine::ClassBuilder<JPPDetails>& c);

    engine::Handle<engine::Text> contetText;
    engine::Handle<engine::GameObject> View;
    engine::Handle<kit::ScrollView> scrollView;

    void show();
    void hide();

private:
    void open(const std::string& text);
};

}  // namespace game
