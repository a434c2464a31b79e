#include "engine/content/tree_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

namespace {

constexpr int kMaxTemplateDepth = 16;

const std::vector<std::string_view> kObjectKeys = {"name", "tag",  "active",     "position", "rotation",
                                                   "scale", "rect", "components", "children", "template"};
const std::vector<std::string_view> kRectKeys = {"anchorMin", "anchorMax", "pivot", "position", "size"};

bool known(const std::vector<std::string_view>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) {
        if (p.empty()) continue;
        if (!text.empty() && p[0] != '.') text += '/';
        text += p;
    }
    return text;
}

}  // namespace

TreeBuilder::TreeBuilder(World& world, std::string source) : world_(world), source_(std::move(source)) {}

void TreeBuilder::error(std::string message) {
    std::string where = joined(where_);
    errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + message);
}

void TreeBuilder::resolveObject(std::string path, std::function<void(GameObject*)> assign) {
    pending_.push_back({std::move(path), joined(where_), std::move(assign)});
}

const Resources& TreeBuilder::resources() { return world_.resources(); }

std::unique_ptr<GameObject> TreeBuilder::build(const nlohmann::json& data) {
    auto root = buildObject(data, 0);
    if (root) resolveAll(*root);
    return root;
}

std::unique_ptr<GameObject> TreeBuilder::buildObject(const nlohmann::json& data, int templateDepth) {
    if (!data.is_object()) {
        error("an object must be a JSON object");
        return nullptr;
    }
    std::unique_ptr<GameObject> object;
    if (auto it = data.find("template"); it != data.end()) {
        if (!it->is_string()) {
            error("\"template\" must be a path");
        } else if (templateDepth >= kMaxTemplateDepth) {
            error("templates nest too deeply at \"" + it->get<std::string>() + "\"");
        } else if (const auto* inner = world_.resources().templateData(it->get<std::string>())) {
            // A template keeps its own references: they are relative to its own root.
            TreeBuilder nested(world_, it->get<std::string>());
            object = nested.buildObject(*inner, templateDepth + 1);
            if (object) nested.resolveAll(*object);
            for (auto& e : nested.errors_) errors_.push_back(source_ + ": " + joined(where_) + ": " + e);
        } else {
            error("no template \"" + it->get<std::string>() + "\"");
        }
    }
    if (!object) object = std::make_unique<GameObject>(world_, "GameObject");
    applyObject(*object, data, templateDepth);
    return object;
}

void TreeBuilder::applyObject(GameObject& object, const nlohmann::json& data, int templateDepth) {
    if (auto it = data.find("name"); it != data.end()) {
        if (it->is_string()) object.setName(it->get<std::string>());
        else error("\"name\" must be a text");
    }
    where_.push_back(object.name());
    for (const auto& [key, value] : data.items())
        if (!known(kObjectKeys, key)) error("unknown key \"" + key + "\"");

    auto readInto = [&](const char* key, auto& target) {
        if (auto it = data.find(key); it != data.end()) {
            where_.push_back(std::string(".") + key);
            FieldCodec<std::decay_t<decltype(target)>>::read(target, *it, *this);
            where_.pop_back();
            return true;
        }
        return false;
    };
    if (auto it = data.find("tag"); it != data.end()) {
        if (it->is_string()) object.setTag(it->get<std::string>());
        else error("\"tag\" must be a text");
    }
    bool active = object.activeSelf();
    if (readInto("active", active)) object.activeSelf_ = active;
    glm::vec3 v = object.transform().localPosition();
    if (readInto("position", v)) object.transform().setLocalPosition(v);
    v = object.transform().localEulerAngles();
    if (readInto("rotation", v)) object.transform().setLocalEulerAngles(v);
    v = object.transform().localScale();
    if (readInto("scale", v)) object.transform().setLocalScale(v);

    if (auto it = data.find("rect"); it != data.end()) {
        if (!it->is_object()) {
            error("\"rect\" must be a JSON object");
        } else {
            RectTransform& rect = object.makeRect();
            for (const auto& [key, value] : it->items())
                if (!known(kRectKeys, key)) error("unknown key \"rect." + key + "\"");
            auto readRect = [&](const char* key, glm::vec2& target) {
                if (auto f = it->find(key); f != it->end()) {
                    where_.push_back(std::string(".rect.") + key);
                    FieldCodec<glm::vec2>::read(target, *f, *this);
                    where_.pop_back();
                }
            };
            readRect("anchorMin", rect.anchorMin);
            readRect("anchorMax", rect.anchorMax);
            readRect("pivot", rect.pivot);
            readRect("position", rect.anchoredPosition);
            readRect("size", rect.sizeDelta);
        }
    }

    if (auto it = data.find("components"); it != data.end()) {
        if (!it->is_array()) error("\"components\" must be a list");
        else
            for (const auto& entry : *it) applyComponent(object, entry);
    }
    if (auto it = data.find("children"); it != data.end()) {
        if (!it->is_array()) {
            error("\"children\" must be a list");
        } else {
            for (const auto& childData : *it)
                if (auto child = buildObject(childData, templateDepth)) {
                    child->parent_ = &object;
                    object.children_.push_back(std::move(child));
                }
        }
    }
    where_.pop_back();
}

void TreeBuilder::applyComponent(GameObject& object, const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
        error("a component needs a \"type\"");
        return;
    }
    std::string type = data["type"].get<std::string>();
    const ClassInfo* info = ComponentRegistry::instance().find(type);
    if (!info || !info->create) {
        error(info ? "component \"" + type + "\" cannot be created" : "unknown component \"" + type + "\"");
        return;
    }
    // An entry for a class the object already has (from its template) overrides it.
    Component* component = nullptr;
    for (const auto& c : object.components())
        if (&c->classInfo() == info) component = c.get();
    if (!component) component = object.attach(info->create(), *info);

    for (const auto& [key, value] : data.items()) {
        if (key == "type") continue;
        where_.push_back("." + type + "." + key);
        if (key == "enabled") {
            if (value.is_boolean()) component->enabled_ = value.get<bool>();
            else error("expected true or false");
        } else if (const FieldInfo* field = info->field(key)) {
            field->read(*component, value, *this);
        } else {
            error("unknown field");
        }
        where_.pop_back();
    }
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
            if (root->name() == first) return slash == std::string::npos ? root.get() : root->find(path.substr(slash + 1));
        return nullptr;
    });
    return roots;
}

void TreeBuilder::resolveAll(GameObject& root) {
    resolveAll([&](const std::string& path) { return path.empty() || path == "." ? &root : root.find(path); });
}

void TreeBuilder::resolveAll(const std::function<GameObject*(const std::string&)>& find) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        GameObject* target = find(p.path);
        if (!target) {
            std::string where = p.where;
            errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + "no object \"" + p.path + "\"");
        }
        p.assign(target);
    }
}

std::vector<std::string> validateContent(World& world) {
    std::vector<std::string> errors;
    const Resources& resources = world.resources();
    auto report = [&](const TreeBuilder& builder) {
        errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    };
    for (const auto& name : resources.sceneNames()) {
        TreeBuilder builder(world, "scenes/" + name);
        builder.buildScene(*resources.scene(name));
        report(builder);
    }
    for (const auto& path : resources.templatePaths()) {
        TreeBuilder builder(world, path);
        builder.build(*resources.templateData(path));
        report(builder);
    }
    return errors;
}

}  // namespace engine
