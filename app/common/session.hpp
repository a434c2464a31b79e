#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace app {

// The scene object through which the host calls into the game. Its name is the
// game's scene data, so every front end posts host calls to this one name.
inline constexpr std::string_view kHostReceiver = "ClientIdeMessage";

// How a front end wants its game instance. Every unset value has the device's
// default: the repository's content, the XDG data folder, a seed from the
// clock, the system clock and the locale's language.
struct SessionOptions {
    std::optional<std::filesystem::path> contentDir;  // a development option
    // Content already loaded and checked (loadContent), shared by many sessions in one
    // process; it takes the place of contentDir.
    std::shared_ptr<const engine::Resources> content;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<engine::LocalDateTime> now;
    std::optional<std::string> language;  // a language tag: "en", "zh-CN"...
    // The services' settings, in place of the content's file; a configuration
    // document (XML) for a local facade to hold. Both as text.
    std::optional<std::string> serviceSettings;
    std::optional<std::string> configDocument;
    engine::HostInterface* host = nullptr;  // must outlive the session; null: no host
    engine::Log::Sink logSink;              // attached before anything is logged
};

// One game instance as every front end starts it: components registered,
// content loaded and checked, the save store opened, the World made.
class GameSession {
public:
    // Null, with every problem as "<file>: <what is wrong>", when the content
    // is unusable or the save folder is an empty path; nothing is written then.
    static std::unique_ptr<GameSession> open(SessionOptions options,
                                             std::vector<std::string>& errors);

    // Flushes the save store: ending a session is the player leaving the game.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    GameSession() = default;

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::World> world_;
};

// Loads and checks the content folder as a session does; null, with every problem, when
// the game must not start with it. Content that `checkedNote` (see noteChecked) says has
// passed the check with this build is not checked again, and each of its scenes and
// templates is parsed when it is first used.
std::shared_ptr<const engine::Resources> loadContent(
    const std::filesystem::path& folder, std::vector<std::string>& errors,
    const std::optional<std::filesystem::path>& checkedNote = std::nullopt);

// Notes in `file` that `content` passed the check with this build of the game.
void noteChecked(const engine::Resources& content, const std::filesystem::path& file);

// $CITYMISSIONS_CONTENT if set; else, for a library installed, the content installed with
// it (<prefix>/share/citymissions/content); else, in the build folder, the repository's
// content/ folder.
std::filesystem::path defaultContentDir();

// The display language the locale asks for: the first set of LC_ALL,
// LC_MESSAGES and LANG; "zh..." gives a Chinese tag ("zh-CN", "zh-TW"), anything
// else "en".
std::string languageFromLocale();

// A language tag from a value such as "zh_CN.UTF-8", "zh" or "C".
std::string languageTag(std::string_view localeName);

}  // namespace app
