#pragma once
// Position, rotation and scale of an object, relative to its parent, with the
// ordered children. World values are computed from the chain when first read
// after a change and kept until the next one: a change (a setter, a new
// parent) marks the transform and everything below it. A watched transform
// (one that carries a collider) also goes on its World's list of moved
// transforms, so the physics updates only what moved.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
  public:
    Transform() = default;
    // A copy keeps the local pose; the hierarchy is rebuilt by Instantiate.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}
    Transform& operator=(const Transform&) = delete;

    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, else the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkMoved();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        MarkMoved();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        MarkMoved();
    }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::quat& delta, bool worldSpace = false);
    // Turns +Z toward the target with +Y as near worldUp as it can be.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // Euler angles in degrees, applied z, then x, then y.
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);

    // Puts this transform on the World's list of moved transforms whenever it
    // or an ancestor changes, from now on, and once at once (engine use).
    void Watch();

  private:
    friend class World;
    // Marks this transform and its descendants as changed; a subtree already
    // marked needs nothing (everything below a marked transform is marked,
    // and every marked watched one is listed).
    void MarkMoved();
    void Queue();
    // The world values, recomputed when marked.
    void Refresh() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool watched_ = false;
    bool queued_ = false;  // on the World's list of moved transforms
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable glm::mat4 matrix_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::vec3 position_{0.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
};

}  // namespace engine
