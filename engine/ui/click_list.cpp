/*
 * Runs what a click is wired to and converts the wired half of a click list to and from JSON. The
 * list codec passes only entries on to the vector codec, so a load or a save never touches
 * listeners_. Entries reach their targets by method name through sendMessage, while listeners are
 * called directly afterwards.
 */
#include "engine/ui/click_list.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"

namespace engine {

void ClickList::invoke() const {
    // Both copies are taken before the first call, so a listener added by a wired method first
    // runs at the next invoke.
    auto wired = entries;
    auto listeners = listeners_;
    for (const auto& entry : wired) {
        GameObject* target = entry.target.get();
        if (!target) continue;  // destroyed since it was wired
        // A method name that nothing answers to is only logged, and the entries after it still
        // run.
        if (!target->sendMessage(entry.method, entry.argument))
            target->tree().log().warning("click: \"" + objectPath(target) + "\" has no method \"" +
                                         entry.method + "\"");
    }
    for (const auto& listener : listeners) listener();
}

void FieldCodec<ClickEntry>::read(ClickEntry& out, JsonView j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("expected {\"target\", \"method\", \"argument\"}");
    for (const auto& [key, value] : j.members())
        if (key != "target" && key != "method" && key != "argument")
            ctx.error("unknown key \"" + std::string(key) + "\" in a click entry");
    auto method = j.find("method");
    // Nothing is stored in out until this check has passed.
    if (!method || !method->is_string() || method->string().empty())
        return ctx.error("a click entry needs a \"method\"");
    out.method = method->string();
    if (auto argument = j.find("argument")) {
        std::string text;
        FieldCodec<std::string>::read(text, *argument, ctx);
        out.argument = std::move(text);
    }
    auto target = j.find("target");
    if (!target || !target->is_string()) return ctx.error("a click entry needs a \"target\"");
    FieldCodec<Handle<GameObject>>::read(out.target, *target, ctx);
}

void FieldCodec<ClickEntry>::write(const ClickEntry& v, nlohmann::json& out) {
    out = nlohmann::json::object();
    FieldCodec<Handle<GameObject>>::write(v.target, out["target"]);
    out["method"] = v.method;
    // Left out when there is no argument, which keeps "none" distinct from an empty text.
    if (v.argument) out["argument"] = *v.argument;
}

void FieldCodec<ClickList>::read(ClickList& out, JsonView j, LoadContext& ctx) {
    FieldCodec<std::vector<ClickEntry>>::read(out.entries, j, ctx);
}

void FieldCodec<ClickList>::write(const ClickList& v, nlohmann::json& out) {
    FieldCodec<std::vector<ClickEntry>>::write(v.entries, out);
}

}  // namespace engine
