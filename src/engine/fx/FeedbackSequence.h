#pragma once
// Feedback stand-in: an authored chain of small effects (a flash, a wiggle)
// that plays as one. Nothing is shown; plays are counted so that tests can
// assert them, and each play raises `onPlay`, to which the effects of the
// chain (a blink) are wired.

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace engine {

class FeedbackSequence : public Component {
  public:
    FeedbackSequence() = default;
    // A copy keeps the authored settings, not the plays.
    FeedbackSequence(const FeedbackSequence& other)
        : Component(other), onPlay(other.onPlay), duration(other.duration) {}

    void PlayFeedbacks();
    void StopFeedbacks() { playing_ = false; }
    bool IsPlaying() const;
    int PlayCount() const { return playCount_; }

    Event<> onPlay;
    float duration = 0.3f;  // seconds of game time one play lasts

  private:
    int playCount_ = 0;
    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace engine
