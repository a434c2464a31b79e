#include "engine/content/tree_builder.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

using namespace std::string_view_literals;

namespace {

// Also what ends the recursion when a template contains itself, directly or through others.
constexpr int kMaxTemplateDepth = 16;

// A member of a content object, found by a scan: a key of known length compares without
// a call.
template <std::size_t N>
std::optional<JsonView> member(JsonView object, const char (&key)[N]) {
    // N counts the literal's closing zero, so "name" has N = 5 and four characters are compared.
    // The first match wins.
    for (const auto& [name, value] : object.members())
        if (name.size() == N - 1 && std::memcmp(name.data(), key, N - 1) == 0) return value;
    return std::nullopt;
}

}  // namespace

// The separator depends on the part that follows it: object Panel, its child Ok, component Button
// and field label give "Panel/Ok.Button.label".
std::string TreeBuilder::where() const {
    std::string text;
    for (const auto& part : where_) {
        if (!text.empty()) text += part.object ? '/' : '.';
        text += part.text;
    }
    return text;
}

TreeBuilder::TreeBuilder(SceneTree& tree, std::string source, CheckedTemplates* checked)
    : tree_(tree), source_(std::move(source)), checked_(checked) {
    where_.reserve(16);  // as deep as content nests, so that pushing a place seldom reallocates
}

void TreeBuilder::error(std::string message) {
    std::string where = this->where();
    // The place is left out when nothing is being read yet, as for a scene without a list of
    // objects.
    errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + message);
}

void TreeBuilder::resolveObject(std::string path, std::function<void(GameObject*)> assign) {
    // Pending entries hold indices into the shared pendingPlaces_, which stay right when that
    // vector grows. The place is copied because where_ will have moved on by the time the
    // reference is resolved.
    const std::size_t begin = pendingPlaces_.size();
    pendingPlaces_.insert(pendingPlaces_.end(), where_.begin(), where_.end());
    pending_.push_back({std::move(path), begin, pendingPlaces_.size(), std::move(assign)});
}

const Resources& TreeBuilder::resources() {
    return tree_.resources();
}

std::unique_ptr<GameObject> TreeBuilder::build(JsonView data) {
    auto root = buildObject(data, 0);
    // Only now does every object exist that a path may name.
    if (root) resolveAll(*root);
    return root;
}

// Only while building: what is built keeps nothing of the data it was built from.
std::unique_ptr<GameObject> TreeBuilder::build(const nlohmann::json& data) {
    return build(JsonDocument::from(data).root());
}

std::unique_ptr<GameObject> TreeBuilder::buildObject(JsonView data, int templateDepth) {
    if (!data.is_object()) {
        error("an object must be a JSON object");
        return nullptr;
    }
    std::optional<JsonView> name = member(data, "name");
    std::unique_ptr<GameObject> object;
    if (const std::optional<JsonView> templatePath = member(data, "template")) {
        if (!templatePath->is_string()) {
            error("\"template\" must be a path");
        } else if (const std::string_view path = templatePath->string();
                   templateDepth >= kMaxTemplateDepth) {
            error("templates nest too deeply at \"" + std::string(path) + "\"");
            // The object itself is still made, as a plain one with the user's keys, but the mark
            // keeps the enclosing templates out of the checked ones.
            tooDeep_ = true;
        } else if (const auto* inner = tree_.resources().templateData(path)) {
            auto use = useTemplate(path, inner->root(), templateDepth);
            object = std::move(use.root);
            // Each message already starts with the template's path and gets the user's place in
            // front: "scenes/Main: Panel: UI/Button: Button.rect.foo: unknown key". The place is
            // that of the parent, as this object has not been pushed yet.
            for (auto& e : use.errors) error(std::move(e));
        } else {
            error("no template \"" + std::string(path) + "\"");
        }
    }
    if (name && !name->is_string()) {
        error("\"name\" must be a text");
        name.reset();
    }
    if (!object) {
        object = std::make_unique<GameObject>(
            tree_, name ? std::string(name->string()) : std::string("GameObject"));
    } else if (name) {
        // Renaming has to come before applyObject, which keeps a view of the name for messages and
        // pending references.
        object->setName(std::string(name->string()));
    }
    applyObject(*object, data, templateDepth);
    return object;
}

TreeBuilder::TemplateUse TreeBuilder::useTemplate(std::string_view path, JsonView data,
                                                  int templateDepth) {
    using Checked = CheckedTemplates::Checked;
    if (checked_) {
        auto it = checked_->checked_.find(path);
        // A template checked higher up may nest too deeply down here: then it is built again.
        if (it != checked_->checked_.end() &&
            templateDepth + it->second.height <= kMaxTemplateDepth) {
            const Checked& known = it->second;
            // A reused template counts towards this tree's height just as a built one does;
            // otherwise the enclosing template would be kept with too small a height and pass the
            // depth test where it should not.
            templateHeight_ = std::max(templateHeight_, known.height);
            return {known.root ? standIn(*known.root) : nullptr, known.errors};
        }
    }

    // A template keeps its own references: they are relative to its own root.
    TreeBuilder nested(tree_, std::string(path), checked_);
    auto object = nested.buildObject(data, templateDepth + 1);
    // Resolving before the user's overrides are applied means the template's paths see its own
    // names and children, not those its user changes or adds.
    if (object) nested.resolveAll(*object);
    // A template using no other has height 1. Met at depth 15 it just fits, since 15 + 1 is 16;
    // one of height 2 met there would need 17 and is built again to report the excess.
    const int height = nested.templateHeight_ + 1;
    templateHeight_ = std::max(templateHeight_, height);
    tooDeep_ |= nested.tooDeep_;
    // What the depth limit cut short depends on where the template was met: not kept.
    if (!checked_ || nested.tooDeep_) return {std::move(object), std::move(nested.errors_)};
    // Stand-ins may point into a kept tree: it stays until the check ends.
    const Checked& kept =
        checked_->checked_
            .try_emplace(std::string(path),
                         Checked{std::move(object), std::move(nested.errors_), height})
            .first->second;
    return {kept.root ? standIn(*kept.root) : nullptr, kept.errors};
}

// Makes a root that can take overrides without touching the kept tree. Components are created anew
// in the same order and class, so that the user's entries find the ones they change, but children
// are not copied: childNamed looks them up in the original.
std::unique_ptr<GameObject> TreeBuilder::standIn(const GameObject& original) {
    auto copy = std::make_unique<GameObject>(tree_, original.name());
    copy->setTag(original.tag());
    copy->activeSelf_ = original.activeSelf_;
    if (const RectTransform* rect = original.rect()) copy->makeRect() = *rect;
    copy->components_.reserve(original.components_.size());
    for (const auto& component : original.components_) {
        const ClassInfo& info = component->classInfo();
        copy->attach(info.create(), info)->enabled_ = component->enabled_;
    }
    checked_->standIns_[copy.get()] = {copy.get(), &original};
    return copy;
}

// As a built tree has them: the template's children first, then those its user added.
const GameObject* TreeBuilder::childNamed(const GameObject& parent, std::string_view name) const {
    if (checked_) {
        if (auto it = checked_->standIns_.find(&parent);
            it != checked_->standIns_.end() && it->second.self.get() == &parent)
            if (const GameObject* found = childNamed(*it->second.original, name)) return found;
    }
    for (const auto& child : parent.children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

// Walks one name at a time in a check: "Panel/Ok" looks for Panel below the start, then for Ok
// below Panel. An empty path gives the start itself, and a missing name ends the walk with null.
GameObject* TreeBuilder::findBelow(const GameObject& from, std::string_view path) const {
    if (!checked_) return from.find(path);
    const GameObject* at = &from;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        at = childNamed(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void TreeBuilder::applyObject(GameObject& object, JsonView data, int templateDepth) {
    where_.push_back({object.name(), true});
    // One pass over the keys: content is read on every instantiation.
    for (const auto& [key, value] : data.members()) {
        // The two containers add no part of their own to the place, so a child reads as "Panel/Ok"
        // and a component as "Panel.Button".
        bool container = key == "components"sv || key == "children"sv;
        if (!container) where_.push_back({key, false});
        // Both were dealt with in buildObject, before the object existed; the empty branch only
        // keeps them from being reported as unknown.
        if (key == "name"sv || key == "template"sv) {
        } else if (key == "tag"sv) {
            if (value.is_string())
                object.setTag(std::string(value.string()));
            else
                error("must be a text");
        } else if (key == "active"sv) {
            FieldCodec<bool>::read(object.activeSelf_, value, *this);
        } else if (key == "position"sv) {
            // Reading starts from the present value, which may come from the template.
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
                // Taken once before any entry is applied, so components added by this list are
                // never matched by its later entries.
                for (const auto& c : object.components()) inherited.push_back(c.get());
                object.components_.reserve(object.components_.size() + value.size());
                for (JsonView entry : value) applyComponent(object, entry, inherited);
            }
        } else if (key == "children"sv) {
            if (!value.is_array())
                error("must be a list");
            else {
                object.children_.reserve(object.children_.size() + value.size());
                // The depth is passed on unchanged because it counts templates within templates,
                // not children within parents. These children follow those the template brought.
                for (JsonView childData : value)
                    if (auto child = buildObject(childData, templateDepth)) {
                        child->parent_ = &object;
                        object.children_.push_back(std::move(child));
                    }
            }
        } else {
            // The key goes into the message rather than the place, so it is popped first, and the
            // continue skips the pop below.
            where_.pop_back();
            error("unknown key \"" + std::string(key) + "\"");
            continue;
        }
        if (!container) where_.pop_back();
    }
    where_.pop_back();
}

void TreeBuilder::applyRect(RectTransform& rect, JsonView data) {
    if (!data.is_object()) return error("must be a JSON object");
    for (const auto& [key, value] : data.members()) {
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

void TreeBuilder::applyComponent(GameObject& object, JsonView data,
                                 std::vector<Component*>& inherited) {
    const std::optional<JsonView> typeName = member(data, "type");
    if (!typeName || !typeName->is_string()) {
        error("a component needs a \"type\"");
        return;
    }
    const std::string_view type = typeName->string();
    const ClassInfo* info = ComponentRegistry::instance().find(type);
    // Component classes must have been registered by now; a class may also be registered without a
    // way to create it.
    if (!info || !info->create) {
        error(info ? "component \"" + std::string(type) + "\" cannot be created"
                   : "unknown component \"" + std::string(type) + "\"");
        return;
    }
    Component* component = nullptr;
    // Matches the exact class, by the identity of its ClassInfo; a derived class does not count.
    auto same = std::find_if(inherited.begin(), inherited.end(),
                             [info](Component* c) { return &c->classInfo() == info; });
    if (same != inherited.end()) {
        component = *same;
        // Each inherited component is used up by one entry: if the template has one Image and the
        // user lists two, the first entry changes it and the second adds another.
        inherited.erase(same);
    } else {
        component = object.attach(info->create(), *info);
    }

    where_.push_back({info->name, false});
    for (const auto& [key, value] : data.members()) {
        if (key == "type"sv) continue;
        where_.push_back({key, false});
        // The switch belongs to the component itself, not to the fields its class declares, so it
        // is handled before the field lookup.
        if (key == "enabled"sv) {
            if (value.is_boolean())
                component->enabled_ = value.boolean();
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
    // The temporary document lives until the call returns, and references are resolved within it,
    // so the views of its keys stay valid.
    return buildScene(JsonDocument::from(scene).root());
}

std::vector<std::unique_ptr<GameObject>> TreeBuilder::buildScene(JsonView scene) {
    std::vector<std::unique_ptr<GameObject>> roots;
    const std::optional<JsonView> objects = scene.find("objects");
    if (!objects || !objects->is_array()) {
        error("a scene must be {\"objects\": [...]}");
        return roots;
    }
    // All roots are built before any reference is resolved, so one root may refer to another that
    // comes later.
    for (JsonView data : *objects)
        if (auto root = buildObject(data, 0)) roots.push_back(std::move(root));
    resolveAll([&](const std::string& path) -> GameObject* {
        auto slash = path.find('/');
        std::string first = path.substr(0, slash);
        // "Canvas/Panel/Ok" picks the root Canvas and looks for "Panel/Ok" below it. Among roots
        // of the same name only the first is searched.
        for (auto& root : roots)
            if (root->name() == first)
                return slash == std::string::npos ? root.get()
                                                  : findBelow(*root, path.substr(slash + 1));
        return nullptr;
    });
    return roots;
}

void TreeBuilder::resolveAll(GameObject& root) {
    // An empty path or "." means the root itself.
    resolveAll([&](const std::string& path) {
        return path.empty() || path == "." ? &root : findBelow(root, path);
    });
}

void TreeBuilder::resolveAll(const std::function<GameObject*(const std::string&)>& find) {
    // Both lists are moved out first, so an assign that puts aside another reference cannot
    // disturb the ones being walked.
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
        // Called with null too when nothing was found, after the error is noted.
        p.assign(target);
        where_.resize(depth);
    }
}

// Defined here, where GameObject is a complete type: destroying the kept trees needs it.
CheckedTemplates::CheckedTemplates() = default;
CheckedTemplates::~CheckedTemplates() = default;

// Scenes go first, and the templates they use are then taken from the kept ones. A problem in a
// template therefore shows up once for the template itself and again under each place that uses
// it.
std::vector<std::string> validateContent(SceneTree& tree) {
    std::vector<std::string> errors;
    const Resources& resources = tree.resources();
    CheckedTemplates checked;
    // What cannot be parsed is not there to check: loading it has told so.
    for (const auto& name : resources.sceneNames()) {
        const JsonDocument* scene = resources.scene(name);
        if (!scene) continue;
        TreeBuilder builder(tree, "scenes/" + name, &checked);
        builder.buildScene(scene->root());
        errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
    }
    // A template on its own is one met a level above the first: its tree is built from 0.
    for (const auto& path : resources.templatePaths()) {
        const JsonDocument* data = resources.templateData(path);
        if (!data) continue;
        TreeBuilder builder(tree, path, &checked);
        auto use = builder.useTemplate(path, data->root(), -1);
        errors.insert(errors.end(), use.errors.begin(), use.errors.end());
    }
    return errors;
}

}  // namespace engine
