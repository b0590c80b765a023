/*
 * Carries out the component calls that go through the owning Object to its World. Until an Object
 * adopts the component there is no owner, so the calls that change state or handle routines check
 * for null first, while transform() and name() need an owner.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an owner only the flag is stored; Object::Adopt refreshes the component later.
    if (object_ != nullptr) object_->world().RefreshComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object_ == nullptr || object_->IsTemplate() || !object_->activeInHierarchy()) {
        Log::Error("Routine not started: object '" + (object_ ? object_->name() : std::string()) +
                   "' is inactive");
        return {};
    }
    // Filed under this component's key, by which StopAllRoutines finds it again.
    return RoutineHandle(object_->world().routines().Start(Key(), std::move(routine)));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle && object_ != nullptr) object_->world().routines().Stop(handle.Id());
}

void Component::StopAllRoutines() {
    if (object_ != nullptr) object_->world().routines().StopAllOf(Key());
}

bool Component::OnMessage(std::string_view, const std::string&) { return false; }
void Component::OnCollisionEnter(const Collision&) {}
void Component::OnApplicationPause(bool) {}

}  // namespace engine
