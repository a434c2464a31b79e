/*
 * Finds a scene's root object by name, passing over those being destroyed, and tells whether an
 * object's scene is being left.
 */
#include "engine/core/scene.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::findRoot(std::string_view name) const {
    for (const auto& root : roots_)
        if (root->name() == name && !root->destroyQueued()) return root.get();
    return nullptr;
}

bool inLeavingScene(const GameObject& object) {
    const Scene* scene = object.scene();
    return scene && scene->leaving();
}

}  // namespace engine
