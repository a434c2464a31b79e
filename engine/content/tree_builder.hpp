#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Component;
class GameObject;
class SceneTree;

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
    TreeBuilder(SceneTree& tree, std::string source);

    std::unique_ptr<GameObject> build(const nlohmann::json& data);
    // A scene's roots: references there start with a root's name.
    std::vector<std::unique_ptr<GameObject>> buildScene(const nlohmann::json& scene);
    const std::vector<std::string>& errors() const { return errors_; }

    void error(std::string message) override;
    void resolveObject(std::string path, std::function<void(GameObject*)> assign) override;
    const Resources& resources() override;

private:
    std::unique_ptr<GameObject> buildObject(const nlohmann::json& data, int templateDepth);
    void applyObject(GameObject& object, const nlohmann::json::object_t& members,
                     int templateDepth);
    void applyComponent(GameObject& object, const nlohmann::json& data,
                        std::vector<Component*>& inherited);
    void applyRect(RectTransform& rect, const nlohmann::json& data);
    void resolveAll(const std::function<GameObject*(const std::string&)>& find);
    void resolveAll(GameObject& root);

    SceneTree& tree_;
    std::string source_;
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

// Builds every scene and template of the world's content once, without
// running anything, and returns what is wrong with them.
std::vector<std::string> validateContent(SceneTree& tree);

}  // namespace engine
