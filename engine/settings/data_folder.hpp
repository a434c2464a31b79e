#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where `app` keeps its saves: `overrideDir` if given (a --data-dir flag), else
// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>. Creates the folder; if that fails
// the path is still returned and opening a store there reports the error.
std::filesystem::path dataFolder(std::string_view app,
                                 const std::optional<std::filesystem::path>& overrideDir);
// The same place, left as it is.
std::filesystem::path dataFolderPath(std::string_view app,
                                     const std::optional<std::filesystem::path>& overrideDir);

}  // namespace engine
