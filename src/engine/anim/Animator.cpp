/*
 * Keeps parameters in one map per kind, with triggers as flags that Advance clears; Update calls
 * it with the frame time. The trigger counts sit in a map of their own that neither Advance nor
 * ResetTrigger touches.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

// Looks up without inserting, so reading a name that was not set yields the fallback and leaves
// the map as it was.
template <class M, class V>
V Read(const M& map, std::string_view name, V fallback) {
    const auto it = map.find(name);
    return it != map.end() ? it->second : fallback;
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name, false);
}

void Animator::SetInteger(std::string_view name, int value) {
    ints_.insert_or_assign(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    return Read(ints_, name, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name, 0.0f);
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), true);
    // Counts calls, not consumptions: two calls before the next Advance add 2, though the flag is
    // consumed once.
    ++triggerCounts_[std::string(name)];
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return Read(triggers_, name, false);
}

int Animator::TriggerCount(std::string_view name) const {
    return Read(triggerCounts_, name, 0);
}

void Animator::Advance(float deltaTime) {
    playedTime_ += deltaTime;
    // Clears the flags whatever `deltaTime` is, so even Advance(0) consumes pending triggers.
    for (auto& [name, set] : triggers_)
        set = false;
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

}  // namespace engine
