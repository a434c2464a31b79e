#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/field_codec_fwd.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

// A call wired in content: a named method of the target object's components,
// with a text argument or none.
struct ClickEntry {
    Handle<GameObject> target;
    std::string method;
    std::optional<std::string> argument;
};

// What a click does: the entries wired in content, then the listeners added
// in code, in order.
class ClickList {
public:
    using Listener = std::function<void()>;

    std::vector<ClickEntry> entries;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Removes the listeners added in code; wired entries stay, as they are content.
    void removeAll() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Runs on a copy, so a call may change the list or destroy its button.
    void invoke() const;

private:
    std::vector<Listener> listeners_;
};

// {"target": "path/from/the/root", "method": "Name", "argument": "text"}; the
// argument may be left out.
template <>
struct FieldCodec<ClickEntry> {
    static void read(ClickEntry& out, JsonView j, LoadContext& ctx);
    static void write(const ClickEntry& v, nlohmann::json& out);
};

// A list of entries; listeners added in code are not content.
template <>
struct FieldCodec<ClickList> {
    static void read(ClickList& out, JsonView j, LoadContext& ctx);
    static void write(const ClickList& v, nlohmann::json& out);
};

}  // namespace engine
