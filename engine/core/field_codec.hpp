#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/field_codec_fwd.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {

template <class V>
requires std::is_arithmetic_v<V>
struct FieldCodec<V> {
    static void read(V& out, const nlohmann::json& j, LoadContext& ctx) {
        if constexpr (std::is_same_v<V, bool>) {
            if (!j.is_boolean()) return ctx.error("expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<V>) {
            if (!j.is_number_integer()) return ctx.error("expected a whole number");
            bool fits = j.is_number_unsigned() ? std::in_range<V>(j.get<std::uint64_t>())
                                               : std::in_range<V>(j.get<std::int64_t>());
            if (!fits) return ctx.error("out of range");
            out = j.get<V>();
        } else {
            if (!j.is_number()) return ctx.error("expected a number");
            double value = j.get<double>();
            if (std::abs(value) > std::numeric_limits<V>::max()) return ctx.error("out of range");
            out = static_cast<V>(value);
        }
    }
    static nlohmann::json write(const V& v) { return v; }
};

template <class V>
requires std::is_enum_v<V>
struct FieldCodec<V> {
    static void read(V& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) return ctx.error("expected a whole number");
        out = static_cast<V>(j.get<std::underlying_type_t<V>>());
    }
    static nlohmann::json write(const V& v) { return static_cast<std::underlying_type_t<V>>(v); }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) return ctx.error("expected a text");
        out = j.get<std::string>();
    }
    static nlohmann::json write(const std::string& v) { return v; }
};

template <int N, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<N, T, Q>> {
    using V = glm::vec<N, T, Q>;
    static void read(V& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N)
            return ctx.error("expected " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number()) return ctx.error("expected " + std::to_string(N) + " numbers");
            FieldCodec<T>::read(out[i], j[i], ctx);
        }
    }
    static nlohmann::json write(const V& v) {
        auto a = nlohmann::json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void read(std::vector<V>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list");
        // Elements may be filled in later (object references), so the storage
        // must not move once reading starts.
        out.assign(j.size(), V{});
        for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<V>::read(out[i], j[i], ctx);
    }
    static nlohmann::json write(const std::vector<V>& v) {
        auto a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(FieldCodec<V>::write(e));
        return a;
    }
};

// A reference to an object of the same tree, by its path from the tree's root.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void read(Handle<GameObject>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.error("expected an object path");
        ctx.resolveObject(j.get<std::string>(), [&out](GameObject* o) { out = o; });
    }
    static nlohmann::json write(const Handle<GameObject>& v) {
        return v ? nlohmann::json(objectPath(v.get())) : nlohmann::json();
    }
};

// A reference to a component on an object of the same tree, by the object's path.
template <class C>
requires std::is_base_of_v<Component, C>
struct FieldCodec<Handle<C>> {
    static void read(Handle<C>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.error("expected an object path");
        std::string path = j.get<std::string>();
        ctx.resolveObject(path, [&out, &ctx, path](GameObject* o) {
            out = o ? o->getComponent<C>() : nullptr;
            if (o && !out)
                ctx.error("object \"" + path + "\" has no " +
                          ComponentRegistry::instance().of<C>().name);
        });
    }
    static nlohmann::json write(const Handle<C>& v) {
        return v ? nlohmann::json(objectPath(&v->gameObject())) : nlohmann::json();
    }
};

}  // namespace engine
