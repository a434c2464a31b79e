/*
 * Reads the service settings from JSON and keeps one copy per world. A small reader walks the
 * objects and collects problems instead of stopping at the first, so one bad member costs only its
 * own value. The world's copy is filled on first request or by a caller's replacement, whichever
 * comes first.
 */
#include "game/services/service_settings.hpp"

#include <optional>

#include "engine/core/scene_tree.hpp"
#include "engine/json/read_json.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/world/world_access.hpp"

namespace game {

namespace {

// An empty optional means nothing has been read or given yet, which differs from settings that
// were read and came out blank.
struct WorldServiceSettings {
    std::optional<ServiceSettings> settings;
};

// Reads the members of one object; a problem names the member by its path.
class Reader {
public:
    // The prefix carries the path down: the reader for "push" has "push.", so a missing appId is
    // reported as "push.appId: missing".
    Reader(const nlohmann::json& in, std::string prefix, std::vector<std::string>& errors)
        : in_(in), prefix_(std::move(prefix)), errors_(errors) {}

    // No reader comes back for a missing or mistyped object, so the caller skips its members and
    // one error stands for them all.
    std::optional<Reader> object(const char* key) {
        const nlohmann::json* value = member(key);
        if (!value) return std::nullopt;
        if (!value->is_object()) return fail(key, "expected an object"), std::nullopt;
        return Reader(*value, prefix_ + key + ".", errors_);
    }

    void text(const char* key, std::string& out) {
        if (const nlohmann::json* value = member(key)) textOf(*value, out, prefix_ + key);
    }

    // An address with another scheme is reported but still kept in out. An empty one passes, which
    // also spares a missing member a second error.
    void link(const char* key, std::string& out) {
        text(key, out);
        if (!out.empty() && !out.starts_with("http://") && !out.starts_with("https://"))
            fail(key, "expected an http or https address");
    }

    // A wrong length leaves the whole array as it was, while a wrong element leaves only its own
    // place unchanged.
    template <std::size_t N>
    void texts(const char* key, std::array<std::string, N>& out) {
        const nlohmann::json* value = member(key);
        if (!value) return;
        if (!value->is_array() || value->size() != N)
            return fail(key, "expected " + std::to_string(N) + " texts");
        for (std::size_t i = 0; i < N; ++i)
            textOf((*value)[i], out[i], prefix_ + key + "[" + std::to_string(i) + "]");
    }

private:
    const nlohmann::json* member(const char* key) {
        auto found = in_.find(key);
        if (found == in_.end()) return fail(key, "missing"), nullptr;
        return &*found;
    }

    void textOf(const nlohmann::json& value, std::string& out, const std::string& where) {
        if (!value.is_string()) return errors_.push_back(where + ": expected a text");
        out = value.get<std::string>();
    }

    void fail(const char* key, const std::string& what) {
        errors_.push_back(prefix_ + key + ": " + what);
    }

    // Both references are borrowed: the parsed document and the error list must outlive this
    // reader and those made from it.
    const nlohmann::json& in_;
    std::string prefix_;
    std::vector<std::string>& errors_;
};

}  // namespace

ServiceSettings readServiceSettings(std::string_view json, std::vector<std::string>& errors) {
    ServiceSettings s;
    engine::JsonReadResult parsed = engine::readJson(json);
    if (!parsed) {
        errors.push_back(parsed.error);
        return s;
    }
    if (!parsed.value->is_object()) {
        errors.push_back("expected an object");
        return s;
    }
    Reader root(*parsed.value, "", errors);
    root.link("downloadTracking", s.downloadTracking);
    root.link("emailCollection", s.emailCollection);
    if (auto codes = root.object("promoCodes")) {
        codes->text("levelCodeA", s.promoCodes.levelCodeA);
        codes->text("tester", s.promoCodes.tester);
        codes->text("levelCodeB", s.promoCodes.levelCodeB);
        codes->text("coins", s.promoCodes.coins);
        codes->text("levelPrefix", s.promoCodes.levelPrefix);
    }
    if (auto push = root.object("push")) {
        push->text("appId", s.push.appId);
        push->text("senderNumber", s.push.senderNumber);
    }
    if (auto links = root.object("storeLinks")) {
        // Read as plain text rather than as a link, so a scheme other than http or https raises no
        // error here.
        links->text("details", s.storeLinks.details);
        links->link("webDetails", s.storeLinks.webDetails);
    }
    if (auto ids = root.object("gameServices")) {
        ids->text("leaderboard", s.gameServices.leaderboard);
        ids->texts("achievements", s.gameServices.achievements);
    }
    return s;
}

const ServiceSettings& ServiceSettings::of(engine::World& world) {
    auto& slot = treeOf(world).service<WorldServiceSettings>().settings;
    if (!slot) {
        std::vector<std::string> errors;
        const engine::TextAsset* file = treeOf(world).resources().text(kAsset);
        // The slot is filled even when the file is absent or broken, so the read happens once and
        // its warnings are not repeated on later calls.
        slot = file ? readServiceSettings(file->text, errors) : ServiceSettings{};
        for (const auto& e : errors) treeOf(world).log().warning("service settings: " + e);
    }
    return *slot;
}

void ServiceSettings::use(engine::World& world, ServiceSettings settings) {
    // Assigning to a filled slot overwrites it in place, so a reference obtained earlier from of()
    // shows the new values.
    treeOf(world).service<WorldServiceSettings>().settings = std::move(settings);
}

}  // namespace game
