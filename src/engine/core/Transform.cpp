/*
 * Derives world poses from local ones on demand and keeps hierarchy changes in step with the
 * World's lists. World-space setters convert through the parent and end in the local setters,
 * which mark the subtree as changed; world-space readers go through Refresh, which brings the
 * ancestors up to date first. A change of parent lets the World relink the transform, then settles
 * doom marks, pose, scene and active state in that order. Separate flags guard the world values,
 * the inverse matrix and the move queue.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {
// Read right to left: a point is scaled first, then rotated, then moved, so the translation is not
// affected by the object's own scale or rotation.
glm::mat4 Trs(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(glm::mat4(1.0f), s);
}
}  // namespace

void Transform::MarkMoved() {
    // Below a marked transform everything is marked and listed already: the
    // world values of a child are only ever refreshed through its parent's.
    if (dirty_)
        return;
    dirty_ = true;
    inverseDirty_ = true;
    if (watched_)
        Queue();
    for (Transform* child : children_)
        child->MarkMoved();
}

// The flag keeps a transform on the list once however often it moves. World::TakeMovedTransforms
// clears it when it empties the list.
void Transform::Queue() {
    if (queued_)
        return;
    queued_ = true;
    gameObject().world().moved_.emplace_back(this);
}

// Queues even when nothing moved. A transform that is already marked would make MarkMoved return
// early, so without this its first changes would go unlisted.
void Transform::Watch() {
    watched_ = true;
    Queue();
}

void Transform::Refresh() const {
    if (!dirty_)
        return;
    // The same arithmetic as walking the chain on every read, so that caching
    // changes no result by a bit.
    const glm::mat4 local = Trs(localPosition_, localRotation_, localScale_);
    if (parent_ != nullptr) {
        // The parent must be current before its matrix is read. The recursion climbs to the first
        // unmarked ancestor and leaves no unmarked transform below a marked one, which MarkMoved
        // relies on.
        parent_->Refresh();
        matrix_ = parent_->matrix_ * local;
        position_ = glm::vec3(parent_->matrix_ * glm::vec4(localPosition_, 1.0f));
        rotation_ = parent_->rotation_ * localRotation_;
        // Multiplied axis by axis, so with rotated and unevenly scaled parents this is an
        // approximation; matrix_ holds the exact result.
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        matrix_ = local;
        position_ = localPosition_;
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
    inverseDirty_ = true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Accepting a descendant would close a loop in the parent chain, and the walks up and down the
    // tree would never end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("'" + name() + "' cannot become a child of its own descendant");
        return;
    }
    World& world = gameObject().world();
    // Read before the relinking: afterwards these calls would answer relative to the new parent.
    const glm::vec3 oldPosition = position();
    const glm::quat oldRotation = rotation();
    const glm::vec3 oldScale = lossyScale();
    world.Reparent(this, parent);
    // Has to follow Reparent, because it walks the new ancestors to decide whether the object is
    // still doomed.
    world.KeepIfMovedOutOfDestroyedTree(&gameObject());
    if (worldPositionStays) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        if (parent != nullptr) {
            // Divides out the new parent's scale: an old world scale of 2 under a parent of 4
            // becomes a local 0.5. An axis where the parent is 0 has no solution and gets 0.
            const glm::vec3 ps = parent->lossyScale();
            SetLocalScale(glm::vec3(ps.x != 0 ? oldScale.x / ps.x : 0.0f,
                                    ps.y != 0 ? oldScale.y / ps.y : 0.0f,
                                    ps.z != 0 ? oldScale.z / ps.z : 0.0f));
        } else {
            SetLocalScale(oldScale);
        }
    }
    // The whole subtree takes the parent's scene. Detaching to the root leaves the scene as it
    // was.
    if (parent != nullptr && parent->gameObject().scene() != gameObject().scene()) {
        std::vector<Object*> tree;
        world.CollectTree(&gameObject(), tree);
        // Must be read before the loop overwrites the scene. Components of a template were kept
        // out of the frame lists, so they are listed now that they may have entered a live scene.
        const bool wasTemplate = gameObject().IsTemplate();
        for (Object* o : tree)
            o->scene_ = parent->gameObject().scene();
        if (wasTemplate)
            world.ListTreeForFrames(&gameObject());
    }
    // Comes last so that Awake, OnEnable and OnDisable see the final pose and scene.
    world.RefreshTree(&gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// For "a/b" the first round looks for "a" and leaves "b", the second finds no slash and takes the
// rest. An empty path returns this transform. The first child with a matching name is followed
// without backtracking, so a later namesake that does hold the rest of the path is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return *t;
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other)
            return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        // Templates without a parent are in the same root list, so they count in the index too.
        const auto& roots = gameObject().world().roots_;
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        auto& roots = gameObject().world().roots_;
        // Removed before clamping, so the index is the final position: moving A to 2 in A, B, C
        // leaves B, C and gives B, C, A. Negative values go to the front, large ones to the end.
        std::erase(roots, &gameObject());
        const auto at =
            static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots.size())));
        roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), &gameObject());
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    const auto at =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

glm::vec3 Transform::position() const {
    Refresh();
    return position_;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    Refresh();
    return rotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for the local rotation. Normalizing keeps rounding errors from
    // building up over repeated calls.
    SetLocalRotation(parent_ != nullptr ? glm::normalize(glm::inverse(parent_->rotation()) * world)
                                        : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::lossyScale() const {
    Refresh();
    return lossyScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::mat4 Transform::localToWorldMatrix() const {
    Refresh();
    return matrix_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    Refresh();
    // The inverse is computed when first asked for, since many transforms are never read that way.
    // Refresh has to run before this test because it sets the flag again whenever the matrix
    // changes.
    if (inverseDirty_) {
        inverse_ = glm::inverse(matrix_);
        inverseDirty_ = false;
    }
    return inverse_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    Refresh();
    return glm::vec3(matrix_ * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Applies rotation alone, so the length is kept; TransformVector also applies scale, and
// TransformPoint adds the translation through w = 1.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled, so moving by 1 covers one world unit
    // even on a scaled object.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::quat& delta, bool worldSpace) {
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // object's own axes.
        SetRotation(delta * rotation());
    } else {
        SetLocalRotation(localRotation_ * delta);
    }
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target at practically the same position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f)
        return;
    SetRotation(engine::LookRotation(dir, worldUp));
}

}  // namespace engine

namespace engine {

// Angles are worked out from the quaternion, so they can differ from those that were set while
// describing the same rotation.
glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    Rotate(Euler(eulerDegrees), worldSpace);
}

}  // namespace engine
