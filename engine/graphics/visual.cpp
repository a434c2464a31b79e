#include "engine/graphics/visual.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {

constexpr std::array<std::pair<Shape, std::string_view>, 5> kShapeNames = {{
    {Shape::Box, "box"},
    {Shape::Sphere, "sphere"},
    {Shape::Cylinder, "cylinder"},
    {Shape::Capsule, "capsule"},
    {Shape::Plane, "plane"},
}};

}  // namespace

std::string_view shapeName(Shape shape) {
    for (const auto& [s, name] : kShapeNames)
        if (s == shape) return name;
    return "box";
}

std::optional<Shape> shapeNamed(std::string_view name) {
    for (const auto& [s, n] : kShapeNames)
        if (n == name) return s;
    return std::nullopt;
}

void FieldCodec<Shape>::read(Shape& out, const nlohmann::json& j, LoadContext& ctx) {
    std::optional<Shape> shape = j.is_string() ? shapeNamed(j.get<std::string>()) : std::nullopt;
    if (!shape) return ctx.error("expected a shape: box, sphere, cylinder, capsule or plane");
    out = *shape;
}

void Visual::describe(ClassBuilder<Visual>& c) {
    c.field("shape", &Visual::shape)
        .field("size", &Visual::size)
        .field("color", &Visual::color)
        .field("visible", &Visual::visible);
}

glm::vec3 Visual::worldSize() const {
    return size * transform().lossyScale();
}

}  // namespace engine
