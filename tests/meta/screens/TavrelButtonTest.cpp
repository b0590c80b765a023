// Screen buttons clicked as the game clicks them, through the interface helper.

#include "meta/screens/TavrelButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "gameplay/startup/AudioSfx.h"

namespace {

class TavrelButtonTest : public ::testing::Test {
  protected:
    // Registers the tap sound before a test makes a button. Taps() looks it up under the same
    // name.
    TavrelButtonTest() {
        auto sounds = std::make_shared<AudioSfxGroup>();
        tap = std::make_shared<AudioSfx>("ButtonTap");
        sounds->soundFxs.push_back(tap);
        sounds->AddToSoundRegistry();
    }

    // The object is inactive while its components are added and the sound is set, so the button
    // first becomes active fully configured. Passing null makes a button without a tap sound.
    TavrelButton* MakeButton(std::shared_ptr<AudioSfx> sfx) {
        engine::Object* object = world.CreateObject("Button");
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<TavrelButton>();
        button->tapSfx = std::move(sfx);
        object->SetActive(true);
        return button;
    }

    // Clicks once; frames apart, so that the sound's minimum gap never swallows a play.
    bool Click(TavrelButton& button) {
        world.Frames(3);
        return engine::ui::Click(*button.Button());
    }

    // Counts from the start of the test, not since the last click, so expected values add up over
    // successive clicks.
    int Taps() { return world.GetSystem<engine::AudioSystem>().PlayCount("ButtonTap"); }

    engine::World world;
    std::shared_ptr<AudioSfx> tap;
};

// The second click shows that listeners stay attached after running and keep the order in which
// they were added.
TEST_F(TavrelButtonTest, EveryClickSoundsAndRunsTheListenersInOrder) {
    TavrelButton* button = MakeButton(tap);
    std::vector<std::string> ran;
    button->AddListener(engine::Handler<>([&] { ran.push_back("a"); }));
    button->AddListener(engine::Handler<>([&] { ran.push_back("b"); }));
    ASSERT_TRUE(Click(*button));
    ASSERT_TRUE(Click(*button));
    EXPECT_EQ(Taps(), 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(TavrelButtonTest, ClearingTheListenersKeepsTheTapSound) {
    TavrelButton* button = MakeButton(tap);
    int old = 0;
    int fresh = 0;
    button->AddListener(engine::Handler<>([&] { ++old; }));
    // Drops the listener added above but must leave the tap sound, which is why one tap is still
    // expected after the next click.
    button->RemoveAllListeners();
    button->AddListener(engine::Handler<>([&] { ++fresh; }));
    ASSERT_TRUE(Click(*button));
    EXPECT_EQ(Taps(), 1);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1) << "the new action runs once";

    // Kept in a variable so that the very handler that was added can be handed back for removal.
    const engine::Handler<> removable([&] { ++old; });
    button->AddListener(removable);
    button->RemoveListener(removable);
    // The listener counting fresh is still attached and runs again here; only the removed one has
    // to stay quiet.
    ASSERT_TRUE(Click(*button));
    EXPECT_EQ(old, 0);
    EXPECT_EQ(Taps(), 2);
}

TEST_F(TavrelButtonTest, AButtonWithoutASoundRunsItsListenersSilently) {
    TavrelButton* button = MakeButton(nullptr);
    int ran = 0;
    button->AddListener(engine::Handler<>([&] { ++ran; }));
    ASSERT_TRUE(Click(*button));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Taps(), 0);
}

// A refused click must have no effect at all: Click reports false, the listener doesn't run and no
// tap sounds.
TEST_F(TavrelButtonTest, ANonInteractableButtonIsNotPressed) {
    TavrelButton* button = MakeButton(tap);
    int ran = 0;
    button->AddListener(engine::Handler<>([&] { ++ran; }));
    button->SetInteractable(false);
    EXPECT_FALSE(button->interactable());
    engine::LogCapture capture;
    EXPECT_FALSE(Click(*button));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Taps(), 0);
}

// The original is already active when it is copied. If the copy took over a live tap hookup and
// added its own, one click could sound twice.
TEST_F(TavrelButtonTest, ACopyOfALiveButtonSoundsOnce) {
    TavrelButton* original = MakeButton(tap);
    TavrelButton* copy = world.Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(Click(*copy));
    EXPECT_EQ(Taps(), 1);
}

}  // namespace
