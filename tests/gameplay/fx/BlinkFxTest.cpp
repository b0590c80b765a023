// Blink effects over frames stepped by the engine: the look they show at
// each moment, what they leave alone, and the controller that keeps one
// blink running at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "gameplay/fx/BlinkFxColor.h"
#include "gameplay/fx/BlinkFxController.h"
#include "gameplay/fx/BlinkFxExclude.h"
#include "gameplay/fx/BlinkFxMaterial.h"
#include "gameplay/fx/BlinkFxUi.h"

namespace {

const engine::Color kNormal{0.2f, 0.4f, 0.6f, 1.0f};
const engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

class BlinkScene : public ::testing::Test {
  protected:
    BlinkScene() {
        target = world.CreateObject("Target");
        lit = AddRenderer("Lit", target);
        // Both renderers sit under the target, so only the BlinkFxExclude component accounts for a
        // difference between them.
        excluded = AddRenderer("Excluded", target);
        excluded->gameObject().AddComponent<BlinkFxExclude>();
    }

    engine::MeshRenderer* AddRenderer(const std::string& name, engine::Object* parent) {
        auto* renderer = world.CreateObject(name, parent)->AddComponent<engine::MeshRenderer>();
        // A material per renderer keeps a colour change on one from showing on another.
        auto material = std::make_shared<engine::Material>(nullptr, name);
        material->SetColor(kNormal);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    template <class B>
    B* AddBlink(float duration, int loops = 1, bool looping = false) {
        // The blink lives on an object of its own, outside the target it acts on. The duration is
        // that of one phase, not of the whole blink.
        auto* blink = world.CreateObject("Blink")->AddComponent<B>();
        blink->target = engine::Ref<engine::Object>(target);
        blink->clock.duration = duration;
        blink->clock.loops = loops;
        blink->clock.looping = looping;
        return blink;
    }

    static bool Red(engine::MeshRenderer* r) {
        return r->material()->color() == engine::Color::kRed;
    }
    // Steps to `seconds` after the trigger.
    void At(float seconds) {
        // Times count from the trigger, not from the previous call, so only the missing frames are
        // run: At(0.15f) then At(0.3f) steps 9 and 9. Calls must go forward in time, and frames
        // stepped directly through world are not counted. Adding 0.5 rounds to the nearest frame,
        // so a product just under a whole number loses none.
        world.Frames(static_cast<int>(seconds * 60.0f + 0.5f) - frames_);
        frames_ = static_cast<int>(seconds * 60.0f + 0.5f);
    }

    engine::World world;
    engine::Object* target = nullptr;
    engine::MeshRenderer* lit = nullptr;
    engine::MeshRenderer* excluded = nullptr;
    int frames_ = 0;
};

struct TimingCase {
    const char* name;
    float duration;
    int loops;
    bool looping;
    std::vector<std::pair<float, bool>> looks;  // (seconds after the trigger, blink look)
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failure
// messages instead of the raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

// BlinkScene already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BlinkTimingTest : public BlinkScene, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(BlinkTimingTest, ShowsTheBlinkLookInItsPhasesAndEndsNormal) {
    const TimingCase& c = GetParam();
    // The blink's colour is not set here, so Red checks for the component's default.
    BlinkFxColor* blink = AddBlink<BlinkFxColor>(c.duration, c.loops, c.looping);
    world.Frame();
    blink->Trigger();
    for (const auto& [seconds, blinking] : c.looks) {
        At(seconds);
        EXPECT_EQ(Red(lit), blinking) << "at " << seconds << " s";
        EXPECT_FALSE(Red(excluded)) << "an excluded renderer keeps its look";
    }
    EXPECT_FALSE(blink->Active());
    EXPECT_EQ(lit->material()->color(), kNormal);
}

// Looping phases alternate between blink and normal look. Three of 0.1 s blink until 0.1, rest
// until 0.2, blink until 0.3 and then end. The looks are sampled mid-phase, several frames from a
// change, so they do not depend on the exact frame of a switch.
INSTANTIATE_TEST_SUITE_P(
    Timing, BlinkTimingTest,
    ::testing::Values(
        TimingCase{"OnePhase", 0.2f, 1, false, {{0.1f, true}, {0.3f, false}}},
        TimingCase{"ThreeLoopsOfATenth",
                   0.1f,
                   3,
                   true,
                   {{0.05f, true}, {0.15f, false}, {0.25f, true}, {0.35f, false}, {0.5f, false}}},
        TimingCase{"LoopingWithoutLengthRunsNoPhases", 0.0f, 3, true, {{0.05f, false}}}),
    [](const ::testing::TestParamInfo<TimingCase>& param) {
        // This becomes part of the test's name, so case names must be unique and hold only
        // letters, digits and underscores.
        return std::string(param.param.name);
    });

TEST_F(BlinkScene, ATriggerDuringTheBlinkRestartsItWithoutTakingTheBlinkForNormal) {
    BlinkFxColor* blink = AddBlink<BlinkFxColor>(0.2f);
    blink->Trigger();
    At(0.15f);
    blink->Trigger();
    // The first blink alone would have ended at 0.2 s; the restarted one runs until 0.35 s. Had
    // the second trigger recorded the red as the normal colour, the last check would find red.
    At(0.3f);
    EXPECT_TRUE(Red(lit)) << "restarted at 0.15 s";
    At(0.45f);
    EXPECT_EQ(lit->material()->color(), kNormal);
}

TEST_F(BlinkScene, AMaterialBlinkSwapsEverySlotAndPutsThemBack) {
    auto flash = std::make_shared<engine::Material>(nullptr, "Flash");
    // Taken before the trigger, so the final check compares with the materials the renderer held
    // before the swap.
    const auto normal = lit->sharedMaterials();
    auto* blink = AddBlink<BlinkFxMaterial>(0.2f);
    blink->material = flash;
    blink->Trigger();
    At(0.1f);
    EXPECT_EQ(lit->sharedMaterial(), flash);
    EXPECT_NE(excluded->sharedMaterial(), flash);
    At(0.3f);
    EXPECT_EQ(lit->sharedMaterials(), normal);
}

TEST_F(BlinkScene, ARendererDestroyedDuringTheBlinkIsSkipped) {
    auto* blink = AddBlink<BlinkFxColor>(0.2f);
    blink->Trigger();
    // The blink has already begun on this renderer, so its end at 0.2 s must cope with one that no
    // longer exists.
    world.Destroy(&lit->gameObject());
    At(0.3f);
    EXPECT_FALSE(blink->Active());
}

TEST_F(BlinkScene, TheControllerStopsTheRunningBlinkForTheNextOne) {
    engine::Object* other = world.CreateObject("Other");
    engine::MeshRenderer* second = AddRenderer("Second", other);
    auto* first = AddBlink<BlinkFxColor>(0.5f);
    auto* next = AddBlink<BlinkFxColor>(0.5f);
    // AddBlink aimed it at the shared target; a separate one lets the test see the first blink's
    // restore and the second's start independently.
    next->target = engine::Ref<engine::Object>(other);
    auto* controller = world.CreateObject("Controller")->AddComponent<BlinkFxController>();
    // The controller is told before the trigger, which makes this the running blink it stops when
    // the next one is announced.
    controller->OnBlinkTriggered(first);
    first->Trigger();
    At(0.1f);
    controller->OnBlinkTriggered(next);
    EXPECT_FALSE(first->Active());
    EXPECT_EQ(lit->material()->color(), kNormal) << "restored at once";
    EXPECT_FALSE(next->Active()) << "the controller does not trigger it";
    next->Trigger();
    EXPECT_TRUE(Red(second));
}

TEST_F(BlinkScene, AnInterfaceBlinkMovedToAnotherTargetFirstRestoresTheOld) {
    auto* image = world.CreateObject("Icon", target)->AddComponent<engine::Image>();
    image->color = kNormal;
    engine::Object* otherObject = world.CreateObject("OtherIcon");
    auto* otherImage = otherObject->AddComponent<engine::Image>();
    otherImage->color = kNormal;
    auto* blink = world.CreateObject("UiBlink")->AddComponent<BlinkFxUi>();
    blink->color = kBlue;
    blink->clock.duration = 0.5f;
    blink->TriggerOn(image);
    EXPECT_EQ(image->color, kBlue);
    // The image is blue by now, so recording its colour again would lose kNormal and the restore
    // checked below would fail.
    blink->TriggerOn(image);  // the same object: nothing is forgotten
    At(0.1f);
    blink->TriggerOnWithLoops(otherImage, 3);
    EXPECT_EQ(image->color, kNormal) << "the old target got its colour back";
    EXPECT_EQ(otherImage->color, kBlue);
    // Three phases of 0.5 s starting at 0.1 s are over by 1.6 s.
    At(2.0f);
    EXPECT_EQ(otherImage->color, kNormal);
    EXPECT_FALSE(blink->Active());
}

}  // namespace
