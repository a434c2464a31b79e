/*
 * Converts numbers, booleans, texts and object references between JSON content and component
 * fields. A read checks the JSON kind first; on a mismatch it reports to the LoadContext and
 * leaves the field as it was. References take two steps: the path is read at once, the handle is
 * assigned by a callback.
 */
#include "engine/core/field_codec.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

namespace field_json {

void makeList(nlohmann::json& out) {
    out = nlohmann::json::array();
}

nlohmann::json& append(nlohmann::json& list) {
    return list.emplace_back();
}

// Null gives no path and no error, so a codec that stops on an empty result keeps the handle it
// had.
std::optional<std::string> referencePath(JsonView j, LoadContext& ctx) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_string()) {
        ctx.error("expected an object path");
        return std::nullopt;
    }
    return std::string(j.string());
}

void writeObjectPath(const GameObject* object, nlohmann::json& out) {
    out = object ? nlohmann::json(objectPath(object)) : nlohmann::json();
}

}  // namespace field_json

template <class V>
requires std::is_arithmetic_v<V>
void FieldCodec<V>::read(V& out, JsonView j, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return ctx.error("expected true or false");
        out = j.boolean();
    } else if constexpr (std::is_integral_v<V>) {
        if (!j.is_number_integer()) return ctx.error("expected a whole number");
        // Testing the value at 64 bits, before narrowing, refuses 300 for an unsigned char instead
        // of storing 44, and -1 for an unsigned type.
        bool fits = j.is_number_unsigned() ? std::in_range<V>(j.number<std::uint64_t>())
                                           : std::in_range<V>(j.number<std::int64_t>());
        if (!fits) return ctx.error("out of range");
        out = j.number<V>();
    } else {
        if (!j.is_number()) return ctx.error("expected a number");
        double value = j.number<double>();
        // For a float field 1e39 is refused here, before the cast, because float ends near 3.4e38.
        if (std::abs(value) > std::numeric_limits<V>::max()) return ctx.error("out of range");
        out = static_cast<V>(value);
    }
}

template <class V>
requires std::is_arithmetic_v<V>
void FieldCodec<V>::write(const V& v, nlohmann::json& out) {
    out = v;
}

// The members are defined in this source, so a type left off this list would not link elsewhere.
template struct FieldCodec<bool>;
template struct FieldCodec<signed char>;
template struct FieldCodec<unsigned char>;
template struct FieldCodec<short>;
template struct FieldCodec<unsigned short>;
template struct FieldCodec<int>;
template struct FieldCodec<unsigned>;
template struct FieldCodec<long>;
template struct FieldCodec<unsigned long>;
template struct FieldCodec<long long>;
template struct FieldCodec<unsigned long long>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;

void FieldCodec<std::string>::read(std::string& out, JsonView j, LoadContext& ctx) {
    if (!j.is_string()) return ctx.error("expected a text");
    out = j.string();
}

void FieldCodec<std::string>::write(const std::string& v, nlohmann::json& out) {
    out = v;
}

void FieldCodec<Handle<GameObject>>::read(Handle<GameObject>& out, JsonView j, LoadContext& ctx) {
    // The callback keeps a reference to the field, which must therefore not move before the path
    // is resolved.
    if (std::optional<std::string> path = field_json::referencePath(j, ctx))
        ctx.resolveObject(*path, [&out](GameObject* o) { out = o; });
}

void FieldCodec<Handle<GameObject>>::write(const Handle<GameObject>& v, nlohmann::json& out) {
    field_json::writeObjectPath(v.get(), out);
}

}  // namespace engine
