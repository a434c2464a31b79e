/*
 * Translates shapes to and from their content names and maintains the list of enabled visuals.
 * Enabling a visual appends it to the Visuals service and disabling takes it out, with slot_
 * holding its index so that neither step searches the list. Reading and writing a shape share one
 * name table, so a written name reads back as the same shape.
 */
#include "engine/graphics/visual.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"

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

void FieldCodec<Shape>::read(Shape& out, JsonView j, LoadContext& ctx) {
    std::optional<Shape> shape = j.is_string() ? shapeNamed(j.string()) : std::nullopt;
    // A value that is no string and an unknown name both end here, leaving `out` as it was.
    if (!shape) return ctx.error("expected a shape: box, sphere, cylinder, capsule or plane");
    out = *shape;
}

void Visual::describe(ClassBuilder<Visual>& c) {
    c.field("shape", &Visual::shape)
        .field("size", &Visual::size)
        .field("color", &Visual::color)
        .field("visible", &Visual::visible)
        .field("glow", &Visual::glow);
}

glm::vec3 Visual::worldSize() const {
    return size * transform().lossyScale();
}

void Visual::onEnable() {
    tree().service<Visuals>().add(*this);
}
void Visual::onDisable() {
    tree().service<Visuals>().remove(*this);
}

// Every Visual is disabled before it is destroyed, so the list holds no dead ones.
void Visuals::add(Visual& visual) {
    visual.slot_ = visuals_.size();
    visuals_.push_back(&visual);
}

// The last one takes the leaving one's place: a scene unload stays linear.
void Visuals::remove(Visual& visual) {
    // The slot alone proves nothing, being 0 by default and stale after removal, so the pointer
    // must match too.
    if (visual.slot_ >= visuals_.size() || visuals_[visual.slot_] != &visual) return;
    // Removing A from [A, B, C] gives [C, B]; a visual already last just overwrites itself before
    // the pop.
    Visual* last = visuals_.back();
    visuals_[visual.slot_] = last;
    last->slot_ = visual.slot_;
    visuals_.pop_back();
}

void FieldCodec<Shape>::write(Shape v, nlohmann::json& out) {
    out = shapeName(v);
}

}  // namespace engine
