#include "engine/content/tree_builder.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

using namespace std::string_view_literals;

namespace {

constexpr int kMaxTemplateDepth = 16;

using Members = nlohmann::json::object_t;

// A member of a content object, found by a scan: for the handful of keys an object or
// a component has, cheaper than the map's look-up, and a key of known length compares
// without a call.
template <std::size_t N>
const nlohmann::json* member(const Members& members, const char (&key)[N]) {
    for (const auto& [name, value] : members)
        if (name.size() == N - 1 && std::memcmp(name.data(), key, N - 1) == 0) return &value;
    return nullptr;
}

}  // namespace

std::string TreeBuilder::where() const {
    std::string text;
    for (const auto& part : where_) {
        if (!text.empty()) text += part.object ? '/' : '.';
        text += part.text;
    }
    return text;
}

TreeBuilder::TreeBuilder(SceneTree& tree, std::string source)
    : tree_(tree), source_(std::move(source)) {
    where_.reserve(16);  // as deep as content nests, so that pushing a place seldom reallocates
}

void TreeBuilder::error(std::string message) {
    std::string where = this->where();
    errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + message);
}

void TreeBuilder::resolveObject(std::string path, std::function<void(GameObject*)> assign) {
    const std::size_t begin = pendingPlaces_.size();
    pendingPlaces_.insert(pendingPlaces_.end(), where_.begin(), where_.end());
    pending_.push_back({std::move(path), begin, pendingPlaces_.size(), std::move(assign)});
}

const Resources& TreeBuilder::resources() {
    return tree_.resources();
}

std::unique_ptr<GameObject> TreeBuilder::build(const nlohmann::json& data) {
    auto root = buildObject(data, 0);
    if (root) resolveAll(*root);
    return root;
}

std::unique_ptr<GameObject> TreeBuilder::buildObject(const nlohmann::json& data,
                                                     int templateDepth) {
    if (!data.is_object()) {
        error("an object must be a JSON object");
        return nullptr;
    }
    const auto& members = data.get_ref<const Members&>();
    const nlohmann::json* name = member(members, "name");
    std::unique_ptr<GameObject> object;
    if (const nlohmann::json* templatePath = member(members, "template")) {
        if (!templatePath->is_string()) {
            error("\"template\" must be a path");
        } else if (const auto& path = templatePath->get_ref<const std::string&>();
                   templateDepth >= kMaxTemplateDepth) {
            error("templates nest too deeply at \"" + path + "\"");
        } else if (const auto* inner = tree_.resources().templateData(path)) {
            // A template keeps its own references: they are relative to its own root.
            TreeBuilder nested(tree_, path);
            object = nested.buildObject(*inner, templateDepth + 1);
            if (object) nested.resolveAll(*object);
            for (auto& e : nested.errors_) error(std::move(e));
        } else {
            error("no template \"" + path + "\"");
        }
    }
    if (name && !name->is_string()) {
        error("\"name\" must be a text");
        name = nullptr;
    }
    if (!object) {
        object = std::make_unique<GameObject>(
            tree_, name ? name->get_ref<const std::string&>() : "GameObject");
    } else if (name) {
        object->setName(name->get_ref<const std::string&>());
    }
    applyObject(*object, members, templateDepth);
    return object;
}

void TreeBuilder::applyObject(GameObject& object, const Members& members, int templateDepth) {
    where_.push_back({object.name(), true});
    // One pass over the keys: content is read on every instantiation.
    for (const auto& [key, value] : members) {
        bool container = key == "components"sv || key == "children"sv;
        if (!container) where_.push_back({key, false});
        if (key == "name"sv || key == "template"sv) {
        } else if (key == "tag"sv) {
            if (value.is_string())
                object.setTag(value.get_ref<const std::string&>());
            else
                error("must be a text");
        } else if (key == "active"sv) {
            FieldCodec<bool>::read(object.activeSelf_, value, *this);
        } else if (key == "position"sv) {
            glm::vec3 v = object.transform().localPosition();
            FieldCodec<glm::vec3>::read(v, value, *this);
            object.transform().setLocalPosition(v);
        } else if (key == "rotation"sv) {
            glm::vec3 v{0.f};
            FieldCodec<glm::vec3>::read(v, value, *this);
            object.transform().setLocalEulerAngles(v);
        } else if (key == "scale"sv) {
            glm::vec3 v = object.transform().localScale();
            FieldCodec<glm::vec3>::read(v, value, *this);
            object.transform().setLocalScale(v);
        } else if (key == "rect"sv) {
            applyRect(object.makeRect(), value);
        } else if (key == "components"sv) {
            if (!value.is_array())
                error("must be a list");
            else {
                // Each entry changes one component of its class from the template, or adds one.
                std::vector<Component*> inherited;
                for (const auto& c : object.components()) inherited.push_back(c.get());
                object.components_.reserve(object.components_.size() + value.size());
                for (const auto& entry : value) applyComponent(object, entry, inherited);
            }
        } else if (key == "children"sv) {
            if (!value.is_array())
                error("must be a list");
            else {
                object.children_.reserve(object.children_.size() + value.size());
                for (const auto& childData : value)
                    if (auto child = buildObject(childData, templateDepth)) {
                        child->parent_ = &object;
                        object.children_.push_back(std::move(child));
                    }
            }
        } else {
            where_.pop_back();
            error("unknown key \"" + key + "\"");
            continue;
        }
        if (!container) where_.pop_back();
    }
    where_.pop_back();
}

void TreeBuilder::applyRect(RectTransform& rect, const nlohmann::json& data) {
    if (!data.is_object()) return error("must be a JSON object");
    for (const auto& [key, value] : data.get_ref<const Members&>()) {
        where_.push_back({key, false});
        if (key == "anchorMin"sv)
            FieldCodec<glm::vec2>::read(rect.anchorMin, value, *this);
        else if (key == "anchorMax"sv)
            FieldCodec<glm::vec2>::read(rect.anchorMax, value, *this);
        else if (key == "pivot"sv)
            FieldCodec<glm::vec2>::read(rect.pivot, value, *this);
        else if (key == "position"sv)
            FieldCodec<glm::vec2>::read(rect.anchoredPosition, value, *this);
        else if (key == "size"sv)
            FieldCodec<glm::vec2>::read(rect.sizeDelta, value, *this);
        else
            error("unknown key");
        where_.pop_back();
    }
}

void TreeBuilder::applyComponent(GameObject& object, const nlohmann::json& data,
                                 std::vector<Component*>& inherited) {
    const nlohmann::json* typeName =
        data.is_object() ? member(data.get_ref<const Members&>(), "type") : nullptr;
    if (!typeName || !typeName->is_string()) {
        error("a component needs a \"type\"");
        return;
    }
    const auto& type = typeName->get_ref<const std::string&>();
    const ClassInfo* info = ComponentRegistry::instance().find(type);
    if (!info || !info->create) {
        error(info ? "component \"" + type + "\" cannot be created"
                   : "unknown component \"" + type + "\"");
        return;
    }
    Component* component = nullptr;
    auto same = std::find_if(inherited.begin(), inherited.end(),
                             [info](Component* c) { return &c->classInfo() == info; });
    if (same != inherited.end()) {
        component = *same;
        inherited.erase(same);
    } else {
        component = object.attach(info->create(), *info);
    }

    where_.push_back({info->name, false});
    for (const auto& [key, value] : data.get_ref<const Members&>()) {
        if (key == "type"sv) continue;
        where_.push_back({key, false});
        if (key == "enabled"sv) {
            if (value.is_boolean())
                component->enabled_ = value.get<bool>();
            else
                error("expected true or false");
        } else if (const FieldInfo* field = info->field(key)) {
            field->read(*component, value, *this);
        } else {
            error("unknown field");
        }
        where_.pop_back();
    }
    where_.pop_back();
}

std::vector<std::unique_ptr<GameObject>> TreeBuilder::buildScene(const nlohmann::json& scene) {
    std::vector<std::unique_ptr<GameObject>> roots;
    auto it = scene.is_object() ? scene.find("objects") : scene.end();
    const nlohmann::json* objects = scene.is_object() && it != scene.end() ? &*it : nullptr;
    if (!objects || !objects->is_array()) {
        error("a scene must be {\"objects\": [...]}");
        return roots;
    }
    for (const auto& data : *objects)
        if (auto root = buildObject(data, 0)) roots.push_back(std::move(root));
    resolveAll([&](const std::string& path) -> GameObject* {
        auto slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (auto& root : roots)
            if (root->name() == first)
                return slash == std::string::npos ? root.get() : root->find(path.substr(slash + 1));
        return nullptr;
    });
    return roots;
}

void TreeBuilder::resolveAll(GameObject& root) {
    resolveAll([&](const std::string& path) {
        return path.empty() || path == "." ? &root : root.find(path);
    });
}

void TreeBuilder::resolveAll(const std::function<GameObject*(const std::string&)>& find) {
    auto pending = std::move(pending_);
    pending_.clear();
    auto places = std::move(pendingPlaces_);
    pendingPlaces_.clear();
    for (auto& p : pending) {
        // What assigning finds wrong belongs to the field's place too.
        const auto depth = where_.size();
        where_.insert(where_.end(), places.begin() + std::ptrdiff_t(p.placesBegin),
                      places.begin() + std::ptrdiff_t(p.placesEnd));
        GameObject* target = find(p.path);
        if (!target) error("no object \"" + p.path + "\"");
        p.assign(target);
        where_.resize(depth);
    }
}

std::vector<std::string> validateContent(SceneTree& tree) {
    std::vector<std::string> errors;
    const Resources& resources = tree.resources();
    auto report = [&](const TreeBuilder& builder) {
        errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    };
    for (const auto& name : resources.sceneNames()) {
        TreeBuilder builder(tree, "scenes/" + name);
        builder.buildScene(*resources.scene(name));
        report(builder);
    }
    for (const auto& path : resources.templatePaths()) {
        TreeBuilder builder(tree, path);
        builder.build(*resources.templateData(path));
        report(builder);
    }
    return errors;
}

}  // namespace engine
