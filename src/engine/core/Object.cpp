/*
 * Keeps an object's own flags and component list, and tells the World when a change may alter
 * which components are active.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

bool Object::activeInHierarchy() const {
    // Starts at the object itself, so one inactive object anywhere up the chain makes it inactive.
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshTree(this);
}

Component* Object::Adopt(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    world_->Register(raw);
    components_.push_back(std::move(component));
    // Comes last because Awake and OnEnable may run in here, and they must find the owner set and
    // the component in the list.
    world_->RefreshComponent(raw);
    return raw;
}

}  // namespace engine
