/*
 * Counts plays and times them by world time; IsPlaying compares against the clock, so a play ends
 * without any update.
 */
#include "engine/fx/FeedbackSequence.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void FeedbackSequence::PlayFeedbacks() {
    ++playCount_;
    playing_ = true;
    startedAt_ = gameObject().world().time().time;
    onPlay.Invoke();
}

bool FeedbackSequence::IsPlaying() const {
    return playing_ && gameObject().world().time().time - startedAt_ < duration;
}

}  // namespace engine
