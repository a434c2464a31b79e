/*
 * Resolves a selector in two stages: the first segment picks a starting object by tag, class or
 * name, then each further segment steps to a descendant of the object found so far. The first
 * failure ends the search with a null object and an error text.
 */
#include "app/headless/selector.hpp"

#include "engine/world/world.hpp"

namespace headless {

namespace {

// The first character decides the kind of lookup, and a failed tag or class lookup does not fall
// back to names.
Selection head(engine::World& world, std::string_view first) {
    if (first.starts_with('#')) {
        std::string_view tag = first.substr(1);
        if (auto* o = world.findWithTag(tag)) return {o, ""};
        return {nullptr, "no active object with the tag \"" + std::string(tag) + "\""};
    }
    if (first.starts_with(':')) {
        std::string_view className = first.substr(1);
        // Checking the registry first gives a misspelt class a different error from a known class
        // that no object carries.
        if (!engine::ComponentRegistry::instance().find(className))
            return {nullptr, "no component class \"" + std::string(className) + "\""};
        auto* o = world.findFirst(
            [&](engine::GameObject& g) { return g.getComponent(className) != nullptr; }, true);
        if (o) return {o, ""};
        return {nullptr, "no object carries a " + std::string(className)};
    }
    if (auto* o = world.alias(first)) return {o, ""};
    if (auto* o = world.findRoot(first)) return {o, ""};
    if (auto* o = world.findFirst([&](engine::GameObject& g) { return g.name() == first; }, true))
        return {o, ""};
    return {nullptr, "no object \"" + std::string(first) + "\""};
}

}  // namespace

Selection select(engine::World& world, std::string_view selector) {
    if (selector.empty()) return {nullptr, "empty selector"};
    auto slash = selector.find('/');
    Selection selection = head(world, selector.substr(0, slash));
    std::string path(selector.substr(0, slash));
    // For "A/B/C" the first pass starts at 2, finds the next slash at 3 and takes "B"; the second
    // finds none and takes the rest, "C".
    while (selection.object && slash != std::string_view::npos) {
        std::size_t start = slash + 1;
        slash = selector.find('/', start);
        std::string_view name =
            selector.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // The path grows with each step, so the error shows how far the search got.
        path += "/" + std::string(name);
        selection.object = selection.object->findDescendant(name);
        if (!selection.object) selection.error = "no object \"" + path + "\"";
    }
    return selection;
}

}  // namespace headless
