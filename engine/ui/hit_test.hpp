#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class SceneTree;

struct UiHit {
    GameObject* object;
    glm::vec2 position;  // the point in its canvas's reference pixels
};

// The pointer targets under a screen point, topmost first: images and texts
// marked raycastTarget, in canvases by sorting order, later siblings and
// children over what they cover. Alpha groups that let the pointer through
// hide their subtree.
std::vector<UiHit> hitTestAll(SceneTree& tree, glm::vec2 screenPoint);
// The topmost, or null.
GameObject* hitTest(SceneTree& tree, glm::vec2 screenPoint);

}  // namespace engine
