// The feedback, haptics and authored-tween stand-ins: what they record and
// how an authored tween plays, rewinds and restarts.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/fx/Haptics.h"
#include "engine/fx/TweenAnimation.h"

namespace {

// The play count rises per request, even when a play begins while another is running, and
// IsPlaying turns false once the duration has passed in world time.
TEST(FeedbackSequence, CountsItsPlaysAndPlaysForItsDuration) {
    engine::World world;
    auto* feedback = world.CreateObject("Wrong")->AddComponent<engine::FeedbackSequence>();
    feedback->duration = 0.1f;
    EXPECT_FALSE(feedback->IsPlaying());
    feedback->PlayFeedbacks();
    feedback->PlayFeedbacks();
    EXPECT_EQ(feedback->PlayCount(), 2);
    EXPECT_TRUE(feedback->IsPlaying());
    // Seven frames must add up to at least the 0.1 s duration, so the test relies on a default
    // frame step of no less than about 0.0143 s.
    world.Frames(7);
    EXPECT_FALSE(feedback->IsPlaying());
    auto* copy = world.Instantiate(*feedback);
    EXPECT_EQ(copy->PlayCount(), 0) << "a copy keeps the settings, not the plays";
    EXPECT_FLOAT_EQ(copy->duration, 0.1f);
}

// The static Haptics calls are read back from the system of the world created here, so the world
// has to exist before the first call.
TEST(Haptics, RecordsEveryRequestAndWhetherItWasFelt) {
    engine::World world;
    engine::Haptics::Play(engine::HapticType::LightImpact);
    engine::Haptics::Vibrate();
    engine::Haptics::SetEnabled(false);
    EXPECT_FALSE(engine::Haptics::Enabled());
    engine::Haptics::Play(engine::HapticType::LightImpact);
    engine::Haptics::Play(engine::HapticType::HeavyImpact);
    const engine::HapticSystem& haptics = world.GetSystem<engine::HapticSystem>();
    // Four requests are one light impact and one vibration while on, then a light and a heavy
    // impact while off. All four are recorded, but Count covers only the felt ones: light gives 1
    // and heavy 0.
    EXPECT_EQ(haptics.Plays().size(), 4u) << "requests while off are kept";
    EXPECT_EQ(haptics.Count(engine::HapticType::LightImpact), 1);
    EXPECT_EQ(haptics.Count(engine::HapticType::HeavyImpact), 0);
    EXPECT_EQ(haptics.VibrationCount(), 1);
    EXPECT_FALSE(haptics.Plays().back().felt);
}

// A long run keeps a fixed number of records, while the counts cover every play.
TEST(StandInRecords, KeepTheLatestRequestsAndCountEveryOne) {
    engine::World world;
    auto& audio = world.GetSystem<engine::AudioSystem>();
    engine::AudioItem tap;
    tap.name = "Tap";
    // The item is registered before the loop because Play looks it up by name.
    audio.AddItem("Sfx", tap);
    // More than four times the capacity makes the records overflow several times, so that the
    // counts can no longer be derived from what is kept.
    const std::size_t many = engine::RecentRecords<engine::AudioPlayback>::kCapacity * 4 + 3;
    engine::AudioObject last;
    for (std::size_t i = 0; i < many; ++i) {
        last = audio.Play("Tap");
        engine::Haptics::Play(engine::HapticType::LightImpact);
    }
    EXPECT_EQ(audio.PlayCount("Tap"), static_cast<int>(many));
    EXPECT_EQ(audio.Playbacks().size(), engine::RecentRecords<engine::AudioPlayback>::kCapacity);
    EXPECT_EQ(audio.Playbacks().back().id, last.id) << "the latest play is kept";
    // The handle of the newest play must still work after the older records were dropped.
    audio.SetPitch(last, 2.0f);
    EXPECT_FLOAT_EQ(audio.Pitch(last), 2.0f);

    const engine::HapticSystem& haptics = world.GetSystem<engine::HapticSystem>();
    EXPECT_EQ(haptics.Count(engine::HapticType::LightImpact), static_cast<int>(many));
    EXPECT_EQ(haptics.Plays().size(), engine::RecentRecords<engine::HapticPlay>::kCapacity);
}

// Builds animations as a scene would author them and lets each test advance the world. The move is
// relative and touches only y, so x shows which start pose a tween took and y shows how far it has
// run.
class TweenAnimationTest : public ::testing::Test {
  protected:
    engine::TweenAnimation* Bounce(bool autoPlay) {
        engine::Object* object = world.CreateObject("Holder");
        // The object stays inactive while the component is added and its fields are set.
        // Activating it last makes autoPlay and the start position take effect with the finished
        // settings; an active object could start with the defaults.
        object->SetActive(false);
        auto* animation = object->AddComponent<engine::TweenAnimation>();
        animation->kind = engine::TweenAnimation::Kind::LocalMove;
        animation->endValue = {0.0f, 1.0f, 0.0f};
        animation->relative = true;
        animation->duration = 0.5f;
        animation->ease = engine::Ease::Linear;
        animation->loops = -1;
        animation->loopType = engine::LoopType::Yoyo;
        animation->autoPlay = autoPlay;
        object->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
        object->SetActive(true);
        return animation;
    }
    engine::World world;
};

TEST_F(TweenAnimationTest, PlaysBeforeItsFirstFrameWhenAuthoredTo) {
    engine::TweenAnimation* animation = Bounce(true);
    world.Frames(16);
    EXPECT_TRUE(animation->IsPlaying());
    // The linear ease covers 1 unit in 0.5 s, so y passes 0.3 after 0.15 s. x stays at 2 because
    // the end value is added to the start; as an absolute target it would pull x toward 0.
    EXPECT_GT(animation->transform().localPosition().y, 0.3f);
    EXPECT_FLOAT_EQ(animation->transform().localPosition().x, 2.0f);
}

// Rewind both resets the pose and pauses. The ten frames after it prove the pause, since a tween
// that was only reset would have moved y again by then.
TEST_F(TweenAnimationTest, RewindReturnsToTheStartPausedAndRestartPlaysAgain) {
    engine::TweenAnimation* animation = Bounce(true);
    world.Frames(10);
    animation->Rewind();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->transform().localPosition().y, 0.0f);
    world.Frames(10);
    EXPECT_FLOAT_EQ(animation->transform().localPosition().y, 0.0f) << "paused";
    animation->Restart();
    world.Frames(10);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_GT(animation->transform().localPosition().y, 0.1f);
}

// Without autoPlay the component is active and idle, and the pose stays untouched until Play is
// called.
TEST_F(TweenAnimationTest, AnAnimationNotAuthoredToPlayWaits) {
    engine::TweenAnimation* animation = Bounce(false);
    world.Frames(10);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->transform().localPosition().y, 0.0f);
    animation->Play();
    world.Frames(10);
    EXPECT_GT(animation->transform().localPosition().y, 0.1f);
}

TEST_F(TweenAnimationTest, ACopyMakesItsOwnTweenFromItsOwnPose) {
    engine::TweenAnimation* animation = Bounce(true);
    world.Frames(5);
    engine::TweenAnimation* copy = world.Instantiate(*animation);
    // The copy is moved before it has run a frame, so its tween must take its start from this pose
    // and not from the original's x of 2.
    copy->transform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
    // Rewinding the original checks that the two do not share a tween: it stops at y 0 while the
    // copy keeps playing.
    animation->Rewind();
    world.Frames(10);
    EXPECT_FLOAT_EQ(animation->transform().localPosition().y, 0.0f);
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_FLOAT_EQ(copy->transform().localPosition().x, -3.0f);
    EXPECT_GT(copy->transform().localPosition().y, 0.1f);
}

}  // namespace
