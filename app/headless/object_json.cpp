/*
 * Turns live objects into ordered JSON, reading component values through each class's declared
 * fields instead of naming the component types. One function describes a single object with a
 * short table of widget values, one walks the world and writes every declared field, and one
 * collects paths only. The keys come out in the order they are inserted here. The single-object
 * form gives world position and rotation, while the dump gives the local ones, so the two differ
 * for a child of a moved parent.
 */
#include "app/headless/object_json.hpp"

#include "engine/ui/layout.hpp"
#include "engine/world/world.hpp"

namespace headless {

namespace {

using Json = nlohmann::ordered_json;

// The widget values `show` reports: output key, component class, declared field.
struct ShownField {
    const char* key;
    const char* className;
    const char* field;
};
// The order here is the order of the keys in the output. An Image with fillAmount 0.5, for
// instance, gives "fill": 0.5.
constexpr ShownField kShownFields[] = {
    {"text", "Text", "text"},         {"interactable", "Button", "interactable"},
    {"fill", "Image", "fillAmount"},  {"value", "ProgressBar", "value"},
    {"alpha", "AlphaGroup", "alpha"}, {"visible", "Visual", "visible"},
};

Json vector3(const glm::vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

Json vector2(const glm::vec2& v) {
    return Json::array({v.x, v.y});
}

// In the content format's own keys, so a dump reads like the data it came from.
Json rectFields(const engine::RectTransform& rect) {
    return {{"anchorMin", vector2(rect.anchorMin)},
            {"anchorMax", vector2(rect.anchorMax)},
            {"pivot", vector2(rect.pivot)},
            {"position", vector2(rect.anchoredPosition)},
            {"size", vector2(rect.sizeDelta)}};
}

Json componentFields(const engine::Component& component) {
    Json fields = Json::object();
    // Each field writes its own value from the component, so a newly declared field shows up in
    // the dump without a change here.
    for (const auto& field : component.classInfo().fields)
        fields[field.name] = field.write(component);
    return fields;
}

}  // namespace

Json showObject(const engine::GameObject& object) {
    Json shown = {{"path", engine::objectPath(&object)}, {"active", object.activeInHierarchy()}};
    // A missing component or an undeclared field leaves its key out altogether, so a reader can
    // tell "no button" from "interactable": false.
    for (const auto& [key, className, fieldName] : kShownFields) {
        const engine::Component* component = object.getComponent(className);
        if (!component) continue;
        if (const engine::FieldInfo* field = component->classInfo().field(fieldName))
            shown[key] = field->write(*component);
    }
    shown["position"] = vector3(object.transform().position());
    shown["rotation"] = vector3(object.transform().eulerAngles());
    shown["scale"] = vector3(object.transform().localScale());
    // Four bare numbers in braces become a JSON array: left, bottom, right, top. Without a visible
    // box the key is absent.
    if (std::optional<engine::UiRect> box = engine::visibleScreenRect(object))
        shown["box"] = {box->min.x, box->min.y, box->max.x, box->max.y};
    return shown;
}

Json dumpObjects(engine::World& world) {
    Json objects = Json::array();
    world.forEachObject([&](engine::GameObject& o) {
        Json components = Json::array();
        for (const auto& c : o.components())
            components.push_back({{"class", c->className()},
                                  {"enabled", c->enabled()},
                                  {"fields", componentFields(*c)}});
        // An object may have no scene; it is then written with an empty name.
        const engine::Scene* scene = o.scene();
        Json entry = {
            {"path", engine::objectPath(&o)},
            {"scene", scene ? scene->name() : ""},
            {"tag", o.tag()},
            {"activeSelf", o.activeSelf()},
            {"active", o.activeInHierarchy()},
            {"position", vector3(o.transform().localPosition())},
            {"rotation", vector3(o.transform().localEulerAngles())},
            {"scale", vector3(o.transform().localScale())},
        };
        // Only objects laid out by a rect get this key, placed before the components.
        if (const engine::RectTransform* rect = o.rect()) entry["rect"] = rectFields(*rect);
        entry["components"] = std::move(components);
        objects.push_back(std::move(entry));
    });
    return objects;
}

Json pathsCarrying(engine::World& world, std::string_view className) {
    Json paths = Json::array();
    world.forEachObject([&](engine::GameObject& o) {
        if (o.getComponent(className)) paths.push_back(engine::objectPath(&o));
    });
    return paths;
}

}  // namespace headless
