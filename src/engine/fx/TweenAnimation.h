#pragma once
// An authored tween on a component: what the scene sets up once (a bounce,
// a spin) and game code then plays, pauses, rewinds and restarts. The tween
// is made the first time it is needed, from the pose the object has then,
// and is kept when it completes so that it can be restarted.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Component {
  public:
    enum class Kind { LocalMove, LocalRotate, Scale };

    TweenAnimation() = default;
    // A copy keeps the authored settings; it makes its own tween.
    TweenAnimation(const TweenAnimation& other)
        : Component(other),
          kind(other.kind),
          endValue(other.endValue),
          duration(other.duration),
          delay(other.delay),
          ease(other.ease),
          loops(other.loops),
          loopType(other.loopType),
          relative(other.relative),
          autoPlay(other.autoPlay) {}

    void Play();
    void Pause();
    // Back to where it started, paused.
    void Rewind();
    // From where it started, playing.
    void Restart();
    bool IsPlaying() const { return tween_.IsPlaying(); }

    Kind kind = Kind::LocalMove;
    // Local position, Euler degrees or local scale; an offset when relative.
    Vector3 endValue{0.0f, 0.0f, 0.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;  // plays before its first frame

  protected:
    void Start() override;
    void OnDestroy() override { tween_.Kill(); }

  private:
    Tween& EnsureTween();

    Tween tween_;
};

}  // namespace engine
