/*
 * Ties components to their object and provides the typed lookups over them and over the transform
 * tree. AddComponent builds the component, records how to copy it and passes it to Adopt, which
 * registers it with the World. The lookups go through ComponentCast and return borrowed pointers,
 * since the object owns its components. The template bodies stand at the end, after Transform.h,
 * because they walk parents and children. Component's own lookups are defined there too, so code
 * that calls them needs this header.
 */
#pragma once
// A scene object: name, activeSelf, layer, tag, a Transform and an ordered
// list of components. Objects are owned by the World.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Entity.h"

namespace engine {

class Transform;
class World;

using SceneHandle = int;
inline constexpr SceneHandle kTemplateScene = -1;    // templates: outside every scene
inline constexpr SceneHandle kPersistentScene = -2;  // kept across scene loads

class Object : public Entity {
  public:
    // Leaves transform_ null, so transform() must not be used until it has been set.
    Object(World& world, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // True only when this object and all its ancestors have activeSelf set.
    bool activeInHierarchy() const;
    // Runs Awake/OnEnable or OnDisable on every component whose state changes.
    void SetActive(bool active);

    bool IsTemplate() const { return scene_ == kTemplateScene; }
    SceneHandle scene() const { return scene_; }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    // Adds a component; Awake and OnEnable run at once when the object is
    // active in the hierarchy.
    template <class T, class... A>
    T* AddComponent(A&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Adding a component can reallocate this list, so don't add to the object while iterating over
    // it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Transform;
    Component* Adopt(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    SceneHandle scene_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& source);
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// The cast is unchecked, so `source` must really be a T. AddComponent ensures this by storing the
// function for the very type it creates.
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        // A type that can't be copied still compiles as a component; its cloner returns null,
        // which the caller has to handle.
        return nullptr;
    }
}
}  // namespace detail

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    // Set before Adopt, because the hooks that may run in there could already need the component
    // to be copyable.
    static_cast<Component*>(raw)->cloner_ = &detail::CloneComponent<T>;
    Adopt(std::move(component));
    // Still valid after the move: the list holds the owning pointer, and growing it doesn't move
    // the component itself.
    return raw;
}

// Returns the first match in list order, whether or not it is enabled; a T that is a base class
// matches derived components too.
template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = detail::ComponentCast<T>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = detail::ComponentCast<T>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search of its whole branch, since everything below it is
    // inactive as well.
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    // Depth first: the object's own components come before its children, and a child's whole
    // subtree before the next child.
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // The same rule as in GetComponentInChildren: without includeInactive, an inactive object
    // gives an empty list for its branch.
    if (!includeInactive && !activeInHierarchy())
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_->children()) {
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

// The search begins at this object and climbs to the root, so the nearest match wins.
template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const Object& o = t->gameObject();
        // Skips the object but keeps climbing, because a parent can be active above an inactive
        // child. If only the child is switched off, its components are passed over and the
        // parent's can still be returned.
        if (!includeInactive && !o.activeInHierarchy())
            continue;
        if (T* c = o.GetComponent<T>())
            return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // Needs an owner: object_ is not checked, so a component can't use the lookups in its
    // constructor, before Adopt has set it.
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
