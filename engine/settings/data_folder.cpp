/*
 * Works out an app's save folder from an override, the environment or the password database;
 * dataFolder adds only the step that creates what dataFolderPath computes.
 */
#include "engine/settings/data_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// An unset, empty or relative variable is ignored, as the XDG base directory rules say.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// Without a usable HOME, the real user's entry in the password database decides; if that gives no
// directory either, the process's working directory is the last resort.
std::filesystem::path homeFolder() {
    if (auto home = absoluteFromEnvironment("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? std::filesystem::path(user->pw_dir)
                                : std::filesystem::current_path();
}

}  // namespace

std::filesystem::path dataFolderPath(std::string_view app,
                                     const std::optional<std::filesystem::path>& overrideDir) {
    // The override is taken as it stands, even when relative, and app is not appended to it.
    if (overrideDir) return *overrideDir;
    if (auto dataHome = absoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / app;
    return homeFolder() / ".local" / "share" / app;
}

std::filesystem::path dataFolder(std::string_view app,
                                 const std::optional<std::filesystem::path>& overrideDir) {
    std::filesystem::path folder = dataFolderPath(app, overrideDir);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace engine
