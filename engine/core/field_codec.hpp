#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/field_codec_fwd.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/json_document.hpp"

namespace engine {

// What the codec templates below need of a JSON value, defined out of line so
// that a source declaring fields parses only the JSON library's declarations.
namespace field_json {
void makeList(nlohmann::json& out);
nlohmann::json& append(nlohmann::json& list);  // a new null element
// An object reference's path; none for null, and an error unless a text.
std::optional<std::string> referencePath(JsonView j, LoadContext& ctx);
void writeObjectPath(const GameObject* object, nlohmann::json& out);  // null for none
}  // namespace field_json

// Numbers and true/false, defined once (field_codec.cpp) for each arithmetic type.
template <class V>
requires std::is_arithmetic_v<V>
struct FieldCodec<V> {
    static void read(V& out, JsonView j, LoadContext& ctx);
    static void write(const V& v, nlohmann::json& out);
};

template <class V>
requires std::is_enum_v<V>
struct FieldCodec<V> {
    using Underlying = std::underlying_type_t<V>;
    static void read(V& out, JsonView j, LoadContext& ctx) {
        if (!j.is_number_integer()) return ctx.error("expected a whole number");
        out = static_cast<V>(static_cast<Underlying>(j.number<std::int64_t>()));
    }
    static void write(const V& v, nlohmann::json& out) {
        FieldCodec<Underlying>::write(static_cast<Underlying>(v), out);
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& out, JsonView j, LoadContext& ctx);
    static void write(const std::string& v, nlohmann::json& out);
};

template <int N, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<N, T, Q>> {
    using V = glm::vec<N, T, Q>;
    static void read(V& out, JsonView j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != std::size_t(N))
            return ctx.error("expected " + std::to_string(N) + " numbers");
        int i = 0;
        for (JsonView e : j) {
            if (!e.is_number()) return ctx.error("expected " + std::to_string(N) + " numbers");
            FieldCodec<T>::read(out[i++], e, ctx);
        }
    }
    static void write(const V& v, nlohmann::json& out) {
        field_json::makeList(out);
        for (int i = 0; i < N; ++i) FieldCodec<T>::write(v[i], field_json::append(out));
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void read(std::vector<V>& out, JsonView j, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list");
        // Elements may be filled in later (object references), so the storage
        // must not move once reading starts.
        out.assign(j.size(), V{});
        std::size_t i = 0;
        for (JsonView e : j) FieldCodec<V>::read(out[i++], e, ctx);
    }
    static void write(const std::vector<V>& v, nlohmann::json& out) {
        field_json::makeList(out);
        for (const auto& e : v) FieldCodec<V>::write(e, field_json::append(out));
    }
};

// A reference to an object of the same tree, by its path from the tree's root.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void read(Handle<GameObject>& out, JsonView j, LoadContext& ctx);
    static void write(const Handle<GameObject>& v, nlohmann::json& out);
};

// A reference to a component on an object of the same tree, by the object's path.
template <class C>
requires std::is_base_of_v<Component, C>
struct FieldCodec<Handle<C>> {
    static void read(Handle<C>& out, JsonView j, LoadContext& ctx) {
        std::optional<std::string> path = field_json::referencePath(j, ctx);
        if (!path) return;
        ctx.resolveObject(*path, [&out, &ctx, name = *path](GameObject* o) {
            out = o ? o->getComponent<C>() : nullptr;
            if (o && !out)
                ctx.error("object \"" + name + "\" has no " +
                          ComponentRegistry::instance().of<C>().name);
        });
    }
    static void write(const Handle<C>& v, nlohmann::json& out) {
        field_json::writeObjectPath(v ? &v->gameObject() : nullptr, out);
    }
};

}  // namespace engine
