#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, its position in the build list (-1 for the
// persistent scene that holds objects kept across loads) and its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool persistent() const { return buildIndex_ < 0; }
    // On its way out (World::leaveScene): its objects take no input and its
    // components' timed calls, routines and tweens no longer run.
    bool leaving() const { return leaving_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* findRoot(std::string_view name) const;

private:
    friend class SceneTree;
    friend class World;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    bool leaving_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Whether the object belongs to a scene that is being left.
bool inLeavingScene(const GameObject& object);

}  // namespace engine
