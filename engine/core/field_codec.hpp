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

#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class Resources;
std::string objectPath(const GameObject* object);

// What reading content needs besides the value: somewhere to report what is
// wrong, a way to refer to other objects of the tree being built, and the
// resources. Object references are paths relative to the root of the template
// or scene; they are resolved once the whole tree exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void error(std::string message) = 0;
    virtual void resolveObject(std::string path, std::function<void(GameObject*)> assign) = 0;
    virtual const Resources& resources() = 0;
};

// How a field's type is read from content and written by `dump`. Layers add
// their own types by specialising it.
template <class V, class Enable = void>
struct FieldCodec;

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

}  // namespace engine
