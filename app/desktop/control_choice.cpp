/*
 * Settles the control mode from the command line or the settings store, writing a choice to the
 * store only when one was asked for.
 */
#include "app/desktop/control_choice.hpp"

#include "engine/settings/settings_store.hpp"

namespace desktop {

kit::ControlMode chooseControls(std::optional<kit::ControlMode> asked,
                                engine::SettingsStore& store) {
    if (asked) {
        store.setString(kControlsKey, *asked == kit::ControlMode::touch ? "touch" : "keyboard");
        store.flush();
        return *asked;
    }
    // An unset key, or any value but "touch", gives the simple mode.
    return store.getString(kControlsKey, "keyboard") == "touch" ? kit::ControlMode::touch
                                                                : kit::ControlMode::simple;
}

}  // namespace desktop
