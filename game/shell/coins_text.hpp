#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

namespace game {

// The wallet's coins in the text on its object, kept up to date as they are
// spent or granted.
class CoinsText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CoinsText>& c);

    void start() override;

private:
    void refresh();
    engine::Connection walletChanged_;
};

}  // namespace game
