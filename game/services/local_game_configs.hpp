#pragma once

#include "game/services/game_configs.hpp"

namespace game {

// The facade for a host without the Android library (the desktop, the headless
// driver): it registers itself, keeps across scene loads, holds the
// configuration document it is given, shows toasts through the host's toast
// message and writes the other operations to the log. It cannot tell whether a
// game is installed.
class LocalGameConfigs : public gameConfigs {
public:
    static void describe(engine::ClassBuilder<LocalGameConfigs>& c);

    void awake() override;

    // Reads `document` as the configuration document, replacing any; a document
    // that cannot be read leaves none and says why in the log.
    void xmlparseNSetData(std::string_view document) override;

    void runActions(std::string_view page, int level) override;
    void jarToast(std::string_view text) override;
    void clickstorePHP(std::string_view targetId, std::string_view clickType) override;
    void showAsyncLoader() override;
};

}  // namespace game
