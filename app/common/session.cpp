#include "app/common/session.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>

#include <dlfcn.h>
#include <link.h>

#include "app/common/components.hpp"
#include "engine/content/tree_builder.hpp"
#include "engine/resources/resources.hpp"
#include "engine/settings/data_folder.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world.hpp"
#include "game/services/config_document.hpp"
#include "game/services/local_game_configs.hpp"
#include "game/services/service_settings.hpp"

namespace app {

namespace {

std::uint64_t seedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Problems of a services' settings file, each as "<file>: <where>: <what>".
game::ServiceSettings readSettings(std::string_view text, const std::string& file,
                                   std::vector<std::string>& problems) {
    std::vector<std::string> errors;
    game::ServiceSettings settings = game::readServiceSettings(text, errors);
    for (const auto& e : errors) problems.push_back(file + ": " + e);
    return settings;
}

// Beside the saves: that the content passed the check, for a start that needs no other.
constexpr const char* kCheckedNote = "content-checked";

// The game's code as built, which decides what content passes: a check passed with one
// build says nothing of another. Empty when the file the code came from is unknown.
const std::string& buildIdentity() {
    static const std::string identity = [] {
        Dl_info loaded{};
        link_map* module = nullptr;
        if (!dladdr1(reinterpret_cast<void*>(&buildIdentity), &loaded,
                     reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) ||
            !module)
            return std::string();
        // A library's entry names the file it was loaded from; the executable's has no name.
        std::error_code unknown;
        const std::filesystem::path file =
            module->l_name && *module->l_name
                ? std::filesystem::path(module->l_name)
                : std::filesystem::read_symlink("/proc/self/exe", unknown);
        if (unknown) return std::string();
        const auto size = std::filesystem::file_size(file, unknown);
        if (unknown) return std::string();
        const auto written = std::filesystem::last_write_time(file, unknown);
        if (unknown) return std::string();
        return std::to_string(size) + " " + std::to_string(written.time_since_epoch().count());
    }();
    return identity;
}

// What a check of `content` depends on: the content and the code that reads it.
std::string checkKey(const engine::Resources& content) {
    if (buildIdentity().empty()) return {};
    return buildIdentity() + " " + std::to_string(content.digest());
}

std::string readNote(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string note;
    std::getline(in, note);
    return note;
}

}  // namespace

void noteChecked(const engine::Resources& content, const std::filesystem::path& file) {
    const std::string key = checkKey(content);
    // Not a save: a note lost or torn only means one more check.
    if (!key.empty() && readNote(file) != key) std::ofstream(file) << key << "\n";
}

std::shared_ptr<const engine::Resources> loadContent(
    const std::filesystem::path& folder, std::vector<std::string>& errors,
    const std::optional<std::filesystem::path>& checkedNote) {
    registerAllComponents();
    std::vector<std::string> problems;
    auto resources =
        engine::Resources::loadFolder(folder, problems, engine::Resources::Parsing::WhenUsed);
    // The game starts at the first scene of the build list; without one there is no game.
    if (resources->buildList().empty())
        problems.push_back("build.json: names no scene to start with");
    if (const engine::TextAsset* settings = resources->text(game::ServiceSettings::kAsset))
        readSettings(settings->text, std::string(game::ServiceSettings::kAsset) + ".txt", problems);
    // Content noted as passed with this build passes again unchecked; then each scene and
    // template is parsed when it is first used, and most are not used by a start.
    const std::string key = checkKey(*resources);
    const bool checkedBefore =
        checkedNote && problems.empty() && !key.empty() && readNote(*checkedNote) == key;
    if (!checkedBefore) {
        auto unparsed = resources->parseAll();
        problems.insert(problems.end(), unparsed.begin(), unparsed.end());
        // Checked in an instance of its own, so a refused start leaves the data folder alone.
        engine::World scratch({.resources = resources});
        auto invalid = engine::validateContent(scratch);
        problems.insert(problems.end(), invalid.begin(), invalid.end());
    }
    errors.insert(errors.end(), problems.begin(), problems.end());
    return problems.empty() ? std::move(resources) : nullptr;
}

std::unique_ptr<GameSession> GameSession::open(SessionOptions options,
                                               std::vector<std::string>& errors) {
    registerAllComponents();
    // An empty name would put the saves in whatever folder the process happens to run in.
    if (options.dataDir && options.dataDir->empty()) {
        errors.push_back("the save folder is an empty path");
        return nullptr;
    }
    const auto checkedNote = engine::dataFolderPath("citymissions", options.dataDir) / kCheckedNote;
    auto resources = options.content ? options.content
                                     : loadContent(options.contentDir.value_or(defaultContentDir()),
                                                   errors, checkedNote);
    if (!resources) return nullptr;
    // What the options give in place of the content's settings, and a document for
    // the cross-promotion, must be readable too.
    std::vector<std::string> problems;
    std::optional<game::ServiceSettings> settings;
    if (options.serviceSettings)
        settings = readSettings(*options.serviceSettings, "--service-settings", problems);
    std::string whyNot;
    if (options.configDocument && !game::ConfigDocument::parse(*options.configDocument, whyNot))
        problems.push_back("--config-document: " + whyNot);
    if (!problems.empty()) {
        errors.insert(errors.end(), problems.begin(), problems.end());
        return nullptr;
    }

    std::unique_ptr<GameSession> session(new GameSession());
    session->dataDir_ = engine::dataFolder("citymissions", options.dataDir);
    if (!options.content) noteChecked(*resources, checkedNote);
    auto store = engine::SettingsStore::open(session->dataDir_);
    std::string storeProblem = store->lastError();

    session->world_ = std::make_unique<engine::World>(engine::WorldOptions{
        .resources = std::move(resources),
        .settings = std::move(store),
        .seed = options.seed.value_or(seedFromClock()),
        .now = options.now,
        .systemLanguage = options.language.value_or(languageFromLocale()),
    });
    engine::World& world = *session->world_;
    if (options.logSink) world.log().addSink(std::move(options.logSink));
    world.setHost(options.host);
    if (!storeProblem.empty()) world.log().warning("save store: " + storeProblem);
    if (settings) game::ServiceSettings::use(world, std::move(*settings));
    if (options.configDocument) {
        engine::GameObject* facade = world.createObject("gameConfigs");
        facade->addComponent<game::LocalGameConfigs>()->xmlparseNSetData(*options.configDocument);
    }
    return session;
}

GameSession::~GameSession() {
    if (world_) world_->settings().sync();
}

std::filesystem::path defaultContentDir() {
    if (const char* dir = std::getenv("CITYMISSIONS_CONTENT"); dir && *dir) return dir;
    // Where this code was loaded from: a library installed (anywhere outside the
    // build folder) finds the content installed beside it.
    Dl_info loaded{};
    if (dladdr(reinterpret_cast<void*>(&defaultContentDir), &loaded) && loaded.dli_fname) {
        std::error_code unknown;
        auto module = std::filesystem::weakly_canonical(loaded.dli_fname, unknown);
        auto fromBuild = module.lexically_relative(CITYMISSIONS_BUILD_DIR);
        bool built = !fromBuild.empty() && *fromBuild.begin() != "..";
        if (!unknown && !built)
            return (module.parent_path() / CITYMISSIONS_INSTALLED_CONTENT).lexically_normal();
    }
    return CITYMISSIONS_SOURCE_CONTENT;
}

std::string languageTag(std::string_view localeName) {
    if (!localeName.starts_with("zh")) return "en";
    // "zh_TW.UTF-8@x" -> "zh-TW"; a bare "zh" means simplified Chinese.
    std::string_view region = localeName.substr(2);
    region = region.substr(0, region.find_first_of(".@"));
    if (region.size() < 2 || (region[0] != '_' && region[0] != '-')) return "zh-CN";
    return "zh-" + std::string(region.substr(1));
}

std::string languageFromLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return languageTag(value);
    return "en";
}

}  // namespace app
