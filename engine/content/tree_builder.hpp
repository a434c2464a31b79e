#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/json_document.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Component;
class GameObject;
class SceneTree;
class CheckedTemplates;

// Builds an object tree from content data, not yet part of any scene: objects
// with their names, tags, transforms, rectangles and components, field values
// read through each class's declared fields, object references resolved
// against the tree's root once it is complete. Content format:
//
//   { "name": "MainPanel", "tag": "Untagged", "active": true,
//     "position": [x,y,z], "rotation": [x,y,z] (degrees), "scale": [x,y,z],
//     "rect": { "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y],
//               "position": [x,y], "size": [w,h] },
//     "components": [ { "type": "Button", "<field>": value, ... } ],
//     "children": [ ... ],
//     "template": "UI/Button" }   // start from a template, the rest overrides it
class TreeBuilder final : public LoadContext {
public:
    // With `checked`, each template is built once and every later use of it is a stand-in
    // (see CheckedTemplates); without, every use is built whole, as a live tree must be.
    TreeBuilder(SceneTree& tree, std::string source, CheckedTemplates* checked = nullptr);

    std::unique_ptr<GameObject> build(JsonView data);
    std::unique_ptr<GameObject> build(const nlohmann::json& data);
    // A scene's roots: references there start with a root's name.
    std::vector<std::unique_ptr<GameObject>> buildScene(JsonView scene);
    std::vector<std::unique_ptr<GameObject>> buildScene(const nlohmann::json& scene);
    const std::vector<std::string>& errors() const { return errors_; }

    void error(std::string message) override;
    void resolveObject(std::string path, std::function<void(GameObject*)> assign) override;
    const Resources& resources() override;

private:
    friend std::vector<std::string> validateContent(SceneTree& tree);
    std::unique_ptr<GameObject> buildObject(JsonView data, int templateDepth);
    // A template met at `templateDepth`: its tree for the user, and its problems.
    struct TemplateUse {
        std::unique_ptr<GameObject> root;
        std::vector<std::string> errors;
    };
    TemplateUse useTemplate(std::string_view path, JsonView data, int templateDepth);
    std::unique_ptr<GameObject> standIn(const GameObject& original);
    // `path` below `from`, looking through stand-ins into the templates they stand for.
    GameObject* findBelow(const GameObject& from, std::string_view path) const;
    const GameObject* childNamed(const GameObject& parent, std::string_view name) const;
    void applyObject(GameObject& object, JsonView data, int templateDepth);
    void applyComponent(GameObject& object, JsonView data, std::vector<Component*>& inherited);
    void applyRect(RectTransform& rect, JsonView data);
    void resolveAll(const std::function<GameObject*(const std::string&)>& find);
    void resolveAll(GameObject& root);

    SceneTree& tree_;
    std::string source_;
    CheckedTemplates* checked_;
    // How many templates deep this tree nests at most, and whether the limit cut it short.
    int templateHeight_ = 0;
    bool tooDeep_ = false;
    // Where reading is, for messages: object names joined by "/", keys by ".". The
    // texts are names of the objects being built and keys of the content data, which
    // both outlive the references resolved here, so a text is joined only for a message.
    struct Place {
        std::string_view text;
        bool object;
    };
    std::string where() const;
    std::vector<Place> where_;
    std::vector<std::string> errors_;

    // A reference is resolved at the place it was read, kept as a range of places.
    struct Pending {
        std::string path;
        std::size_t placesBegin, placesEnd;
        std::function<void(GameObject*)> assign;
    };
    std::vector<Pending> pending_;
    std::vector<Place> pendingPlaces_;
};

// The templates a content check has built, each with what was wrong with it. A template
// is built whole the first time it is met, and kept; every use gets a stand-in for its
// root (its name, tag, rectangle and component classes, without field values), which
// takes the user's overrides, while the user's references reach the objects below
// through the kept tree. The template's problems are told again under each user's place.
class CheckedTemplates {
public:
    CheckedTemplates();
    ~CheckedTemplates();

private:
    friend class TreeBuilder;
    struct Checked {
        std::unique_ptr<GameObject> root;  // null when the template is no object
        std::vector<std::string> errors;
        int height;  // templates deep, itself included
    };
    std::map<std::string, Checked, std::less<>> checked_;
    // By the stand-in's address, which a later object may take once the stand-in is gone.
    struct StandIn {
        Handle<GameObject> self;
        const GameObject* original;
    };
    std::unordered_map<const GameObject*, StandIn> standIns_;
};

// Builds every scene and template of the world's content, each template once, without
// running anything, and returns what is wrong with them.
std::vector<std::string> validateContent(SceneTree& tree);

}  // namespace engine
