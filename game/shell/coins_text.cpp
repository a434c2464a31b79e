/*
 * Shows the coin count and rewrites it whenever the wallet signals a change.
 */
#include "game/shell/coins_text.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/brawn_manager.hpp"

namespace game {

void CoinsText::describe(engine::ClassBuilder<CoinsText>&) {}

void CoinsText::start() {
    // The connection is kept as a member because the callback captures this.
    walletChanged_ = BrawnManager::Instance(world()).changed.scoped([this] { refresh(); });
    // The signal reports only changes, so the first value is filled in here.
    refresh();
}

void CoinsText::refresh() {
    if (auto* text = gameObject().getComponent<engine::Text>())
        text->text = std::to_string(BrawnManager::Instance(world()).Coins());
}

}  // namespace game
