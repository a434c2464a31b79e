#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// Euler angles in degrees are applied Z, then X, then Y (the heading
// outermost), and read back in 0..360, so the Y angle is a heading all the way
// round.
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& rotation);

// Lists the transforms of one game instance changed since the list was last
// cleared, each once, so that its one reader (the physics) looks at what moved
// rather than at everything. What moved with a listed parent is found below it.
class TransformClock {
public:
    // In the order of their first change; null where one was destroyed since.
    std::span<Transform* const> changed() const { return changed_; }
    void clearChanged();

private:
    friend class Transform;
    std::vector<Transform*> changed_;
};

// Position, rotation and scale relative to the parent. World values are
// derived by walking up the parents; trees here are shallow.
class Transform {
public:
    Transform(GameObject& owner, TransformClock& clock) : owner_(owner), clock_(clock) {
        changed(Change::Reshaped);
    }
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Made, or changed (its values or its parent), since the clock's list was
    // last cleared. A world pose is as it was then while this and every parent
    // are unlisted.
    bool listedAsChanged() const { return listedAt_ != kUnlisted; }
    // Listed, and made, scaled or given another parent since: what changes the
    // shapes below it and their places relative to it, where a move or a turn
    // carries them along as they are.
    bool listedAsReshaped() const { return reshaped_; }

    const glm::vec3& localPosition() const { return position_; }
    const glm::quat& localRotation() const { return rotation_; }
    const glm::vec3& localScale() const { return scale_; }
    void setLocalPosition(const glm::vec3& p) {
        position_ = p;
        changed();
    }
    void setLocalRotation(const glm::quat& r) {
        rotation_ = r;
        changed();
    }
    void setLocalScale(const glm::vec3& s) {
        scale_ = s;
        changed(Change::Reshaped);
    }
    glm::vec3 localEulerAngles() const;  // degrees
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;  // degrees
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(const glm::vec3& delta) {
        position_ += delta;
        changed();
    }
    void rotate(const glm::vec3& eulerDegrees);  // about local axes
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    GameObject& gameObject() const { return owner_; }

private:
    friend class GameObject;  // a new parent is a change too
    friend class TransformClock;
    static constexpr std::size_t kUnlisted = ~std::size_t(0);
    enum class Change { Moved, Reshaped };
    void changed(Change change = Change::Moved) {
        if (listedAt_ == kUnlisted) {
            listedAt_ = clock_.changed_.size();
            clock_.changed_.push_back(this);
        }
        if (change == Change::Reshaped) reshaped_ = true;
    }

    GameObject& owner_;
    TransformClock& clock_;
    std::size_t listedAt_ = kUnlisted;  // in the clock's list of changes
    bool reshaped_ = false;             // see listedAsReshaped()
    glm::vec3 position_{0.f};
    glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale_{1.f};
};

// The layout box of a UI object, relative to its parent's box: anchors are
// fractions of the parent, the anchored position and size are reference pixels.
struct RectTransform {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.f};
    glm::vec2 sizeDelta{100.f};

    // Offsets of the box's corners from its anchors, derived from the fields above.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.f) - pivot); }
    void setOffsetMin(const glm::vec2& v);
    void setOffsetMax(const glm::vec2& v);
};

}  // namespace engine
