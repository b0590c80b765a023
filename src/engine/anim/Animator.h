#pragma once
// Animator stand-in: keeps the parameters the game sets (bools, ints, floats,
// triggers) so that tests can read them; nothing is animated. A trigger stays
// set until the animator consumes it on its next update or it is reset; every
// SetTrigger is also counted, so a trigger fired and consumed in the same
// frame is still seen.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
  public:
    Animator() = default;
    // A copy keeps the parameters as they stand (a template's authored defaults).
    Animator(const Animator&) = default;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    // How often SetTrigger was called with that name.
    int TriggerCount(std::string_view name) const;

    // Advances by `deltaTime` at once: pending triggers are consumed.
    void Advance(float deltaTime);
    // Seconds advanced so far (by frames and by Advance).
    float playedTime() const { return playedTime_; }

  protected:
    void Update() override;

  private:
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, int, std::less<>> triggerCounts_;
    float playedTime_ = 0.0f;
};

}  // namespace engine
