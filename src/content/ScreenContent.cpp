/*
 * Builds the templates of the in-level panel, the reward and item overlays, the build-slot actions
 * and several screens that get no further content here, then appends them to a screen collection.
 * Small makers assemble one widget each and return its component, and the screen builders place
 * those and store them in the screen's fields. Buttons, values and events are joined in two ways:
 * some listeners are added here, other buttons are just handed to their screen by reference.
 * Widgets that depend on the game's state start inactive. Counters and coin bursts are tied by a
 * shared layer.
 */
#include "content/ScreenContent.h"

#include <string>
#include <utility>

#include "base/ui/UiElementsCollection.h"
#include "base/util/Layers.h"
#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "content/ScreenWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemForceField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/build/BuildOverlay.h"
#include "gameplay/build/BuildSlotUi.h"
#include "gameplay/build/BuildSlotUiAction.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/build/ItemBuildSlotEvent.h"
#include "gameplay/fx/IngameRotateTutorial.h"
#include "gameplay/fx/IngameTapTutorial.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/level/GameState.h"
#include "gameplay/level/ItemEvent.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/challenges/ChallengeOverlay.h"
#include "meta/challenges/ChallengePlayOverlay.h"
#include "meta/offers/OfferOverlay.h"
#include "meta/prizes/TokenCounter.h"
#include "meta/screens/BoxCoinOverlay.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/ExitGameOverlay.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/KeyOverlay.h"
#include "meta/screens/LevelCompleteOverlay.h"
#include "meta/screens/LevelCompletePetOverlay.h"
#include "meta/screens/OptionsOverlay.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "meta/screens/TutorialTapOverlay.h"

namespace content {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vector2;
using Tavrel::Base::Layers;
using namespace widgets;

constexpr int kWorldSlots = 10;
constexpr int kTokenIcons = 3;

// A coin or gem burst: emits for half a second, its particles live a second.
engine::ParticleSystem* BurstTemplate(engine::World& world, std::string name, int caughtBy,
                                      float spread) {
    // Bursts are made as templates of their own and not as children of the counter that refers to
    // them.
    Object* object = world.CreateTemplate(std::move(name));
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    burst->duration = 0.5f;
    burst->startLifetime = 1.0f;
    burst->startSpeed = spread;
    burst->collisionEnabled = true;
    // `caughtBy` is a layer number and the field is a bit mask, so the number has to be shifted:
    // layer 5 gives 32. Passing the number itself would select other layers. Particles collide
    // with this one layer and pass through the rest.
    burst->collidesWith = 1 << caughtBy;
    burst->collisionRadius = 1.0f;
    return burst;
}

// The layer is used twice: for the counter object, where the catching collider sits, and as the
// layer its bursts collide with. Keeping it in one field stops the two from drifting apart.
struct CounterLook {
    const char* name;
    Vector2 anchor;
    Vector2 position;
    Tavrel::Base::Layer layer;
};

// Makes a counter that can catch its own particles. Three things have to agree for that: the
// object's layer, the collider on the same object and the mask of the burst templates.
CoinCounter* MakeCounter(Object& parent, const CounterLook& look) {
    engine::World& world = parent.world();
    Object* object = Widget(parent, look.name, look.anchor, look.position, {260.0f, 90.0f});
    object->SetLayer(look.layer);
    Picture(*object);
    auto* counter = object->AddComponent<CoinCounter>();
    counter->text = Ref<engine::Text>(Label(*object, "Count", "0"));
    auto* catcher = object->AddComponent<engine::BoxCollider>();
    // As wide and high as the widget. The depth of 60 gives the flat widget a volume for particles
    // to hit.
    catcher->SetSize({260.0f, 90.0f, 60.0f});
    // As a trigger the box does not push physics bodies away.
    catcher->SetIsTrigger(true);
    counter->collider = Ref<engine::Collider>(catcher);
    // Acts with the collider: the field steers the particles and the box is what they meet.
    auto* field = object->AddComponent<engine::ParticleSystemForceField>();
    field->strength = 400.0f;
    field->drag = 3.0f;
    counter->forceField = Ref<engine::ParticleSystemForceField>(field);
    const std::string prefix = look.name;
    // The three bursts differ only in start speed: 20 here, 8 for the stream and 40 for the wide
    // one. With a lifetime of one second, and before any force or drag, that number is also
    // roughly how far a particle gets.
    counter->coinsplosion =
        Ref<engine::ParticleSystem>(BurstTemplate(world, prefix + "Burst", look.layer, 20.0f));
    counter->coinsplosionStream =
        Ref<engine::ParticleSystem>(BurstTemplate(world, prefix + "BurstStream", look.layer, 8.0f));
    counter->coinsplosionWide =
        Ref<engine::ParticleSystem>(BurstTemplate(world, prefix + "BurstWide", look.layer, 40.0f));
    return counter;
}

// An inactive marker object under a widget.
Ref<Object> Marker(Object& parent, std::string name, Vector2 position) {
    Object* marker = Widget(parent, std::move(name), kCentre, position, {60.0f, 60.0f});
    Picture(*marker);
    marker->SetActive(false);
    return Ref<Object>(marker);
}

// ---------------------------------------------------------------- in-level panel

IngameWorldProgress* MakeWorldProgress(Object& root, const ScreenAssets& assets) {
    // The slots and the prize are children of one strip. The prize is stored in a field, while the
    // slots are only attached as children, so their creation order from left to right is the order
    // they have in the hierarchy.
    Object* object = Widget(root, "WorldProgress", kTop, {0.0f, -220.0f}, {900.0f, 90.0f});
    auto* strip = object->AddComponent<IngameWorldProgress>();
    strip->itemDB = assets.itemDB;
    for (int i = 0; i < kWorldSlots; ++i) {
        // Slot 0 sits at -405 and slot 9 at 315, in steps of 80 with widths of 60. The last slot
        // ends at 345 and the prize begins at 390, so adding an eleventh slot at 395 would run
        // into the prize.
        const float x = -405.0f + 80.0f * static_cast<float>(i);
        Object* slot =
            Widget(*object, "Slot" + std::to_string(i), kCentre, {x, 0.0f}, {60.0f, 60.0f});
        Picture(*slot);
        slot->AddComponent<engine::Animator>();
        slot->AddComponent<WorldProgressSlot>();
    }
    Object* prizeObject = Widget(*object, "Prize", kCentre, {430.0f, 0.0f}, {80.0f, 80.0f});
    auto* prize = prizeObject->AddComponent<ingameWorldProgressPrize>();
    // The key is a separate child of the prize with its own transform reference, so it can be
    // moved on its own.
    prize->animator = Ref<engine::Animator>(prizeObject->AddComponent<engine::Animator>());
    Object* key = Widget(*prizeObject, "Key", kCentre, {0.0f, 0.0f}, {60.0f, 60.0f});
    Picture(*key);
    prize->key = Ref<engine::Transform>(&key->transform());
    strip->prize = Ref<ingameWorldProgressPrize>(prize);
    return strip;
}

// The icons stand at -80, 0 and 80, and enter the list in that order, so index 0 is the leftmost.
// Each starts inactive, which makes an untouched counter show nothing.
TokenCounter* MakeTokenCounter(Object& root) {
    Object* object = Widget(root, "TokenCounter", kTopLeft, {160.0f, -220.0f}, {240.0f, 80.0f});
    auto* tokens = object->AddComponent<TokenCounter>();
    for (int i = 0; i < kTokenIcons; ++i) {
        Object* icon = Widget(*object, "Token" + std::to_string(i), kCentre,
                              {-80.0f + 80.0f * static_cast<float>(i), 0.0f}, {60.0f, 60.0f});
        Picture(*icon);
        // The list holds the animators, not the objects; the icon's object is reached through its
        // animator.
        tokens->tokens.emplace_back(icon->AddComponent<engine::Animator>());
        icon->SetActive(false);
    }
    return tokens;
}

PuzzleSubPanel* MakePuzzleSubPanel(Object& root) {
    Object* object = Layer(root, "PuzzleSubPanel");
    auto* subPanel = object->AddComponent<PuzzleSubPanel>();
    // Both hints hang below this object, so switching it off hides the finger and the rotate hint
    // together, whatever their own state is.
    Object* hat = Layer(*object, "TutorialHat");
    subPanel->tutorialHat = Ref<Object>(hat);
    Object* finger = Widget(*hat, "Finger", kCentre, {0.0f, 0.0f}, {120.0f, 120.0f});
    Picture(*finger);
    subPanel->tapTutorial = Ref<IngameTapTutorial>(finger->AddComponent<IngameTapTutorial>());
    Object* rotate = Widget(*hat, "RotateHint", kBottom, {0.0f, 420.0f}, {400.0f, 120.0f});
    Picture(*rotate);
    subPanel->rotateTutorial =
        Ref<IngameRotateTutorial>(rotate->AddComponent<IngameRotateTutorial>());
    return subPanel;
}

// The button component and BuildSubHouse sit on the same object, so hiding the house hides the
// button, the badge and the blink. No click listener is added here; the component receives the
// button through goToHouse.
BuildSubHouse* MakeHouseButton(Object& parent, const ScreenAssets& assets) {
    TavrelButton* button = MakeButton(parent, "House", kBottomLeft, {150.0f, 160.0f},
                                      {200.0f, 200.0f}, "", assets.tapSfx);
    Object& object = button->gameObject();
    auto* house = object.AddComponent<BuildSubHouse>();
    house->goToHouse = Ref<TavrelButton>(button);
    Object* badge = Widget(object, "NewItems", kTopRight, {-20.0f, -20.0f}, {60.0f, 60.0f});
    Picture(*badge);
    auto* newItems = badge->AddComponent<BuildSubHouseNewItems>();
    newItems->count = Ref<engine::Text>(Label(*badge, "Count", "0"));
    house->newItems = Ref<BuildSubHouseNewItems>(newItems);
    Object* blink = Widget(object, "Blink", kCentre, {0.0f, 0.0f}, {200.0f, 200.0f});
    Picture(*blink);
    // Scales to 1.15, so the 200 wide picture grows to 230. Four yoyo passes of 0.4 seconds take
    // 1.6 seconds and end on a return pass, leaving the picture at its starting scale; an odd
    // count would leave it enlarged.
    auto* pulse = blink->AddComponent<engine::TweenAnimation>();
    pulse->kind = engine::TweenAnimation::Kind::Scale;
    pulse->endValue = {1.15f, 1.15f, 1.0f};
    pulse->duration = 0.4f;
    pulse->loops = 4;
    pulse->loopType = engine::LoopType::Yoyo;
    // Kept inactive until the hint is wanted, so the button shows no pulse at rest.
    blink->SetActive(false);
    house->houseBtnBlink = Ref<Object>(blink);
    return house;
}

// All the markers start hidden, and so does the button itself. Activating the button therefore
// shows just the count until a marker is switched on as well.
BuildSubAutoBuild* MakeAutoBuildButton(Object& parent, const ScreenAssets& assets) {
    TavrelButton* button = MakeButton(parent, "AutoBuild", kBottomRight, {-150.0f, 160.0f},
                                      {200.0f, 200.0f}, "", assets.tapSfx);
    Object& object = button->gameObject();
    object.AddComponent<engine::Animator>();
    auto* autoBuild = object.AddComponent<BuildSubAutoBuild>();
    // This marker shares its place, 60 right and 60 up, with the Jiesuo marker below. Both are 60
    // wide, so one covers the other if they are shown together.
    autoBuild->rvIcon = Marker(object, "RvIcon", {60.0f, 60.0f});
    engine::Text* count = Label(object, "Count", "0", kCentre, {60.0f, -60.0f}, {80.0f, 50.0f});
    autoBuild->countTxt = Ref<engine::Text>(count);
    autoBuild->addThree = Marker(object, "AddThree", {0.0f, 110.0f});
    autoBuild->intro = Marker(object, "Intro", {-120.0f, 120.0f});
    autoBuild->jiesuo = Marker(object, "Jiesuo", {60.0f, 60.0f});
    object.SetActive(false);
    return autoBuild;
}

// The click goes to BuildSubChallenge on the same object through the inner button's onClick. The
// component also gets the button and the challenge database, so it must be created before the
// listener is added.
BuildSubChallenge* MakeChallengeButton(Object& parent, const ScreenAssets& assets) {
    TavrelButton* button =
        MakeButton(parent, "Challenge", kLeft, {110.0f, 0.0f}, {160.0f, 160.0f}, "", assets.tapSfx);
    Object& object = button->gameObject();
    auto* challenge = object.AddComponent<BuildSubChallenge>();
    challenge->challengeBtn = Ref<TavrelButton>(button);
    challenge->challengeDB = assets.challengeDB;
    Object* badge = Widget(object, "Counter", kTopRight, {-20.0f, -20.0f}, {60.0f, 60.0f});
    Picture(*badge);
    auto* counter = badge->AddComponent<BuildSubChallengeCounter>();
    counter->count = Ref<engine::Text>(Label(*badge, "Count", "0"));
    challenge->counter = Ref<BuildSubChallengeCounter>(counter);
    challenge->intro = Marker(object, "Intro", {140.0f, 0.0f});
    button->Button()->onClick.AddListener(challenge, &BuildSubChallenge::OnClick);
    object.SetActive(false);
    return challenge;
}

// Order matters for drawing: children made later lie in front, which is why the over-box button
// comes first. The sub-panels made last are on top of it and get the tap where they overlap.
BuildSubPanel* MakeBuildSubPanel(Object& root, const ScreenAssets& assets) {
    Object* object = Layer(root, "BuildSubPanel");
    auto* subPanel = object->AddComponent<BuildSubPanel>();
    subPanel->challengeDB = assets.challengeDB;
    // The invisible twin of the open button over the next box, behind the rest.
    TavrelButton* overBox = MakeButton(*object, "OpenOverBoxBtn", kCentre, {0.0f, 0.0f},
                                       {300.0f, 300.0f}, "", assets.tapSfx);
    // Alpha 0 hides the picture but leaves the image in place, so the button still has an area to
    // tap. Removing the image instead would take that area away.
    overBox->GetComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    overBox->gameObject().SetActive(false);
    subPanel->openOverBoxBtn = Ref<TavrelButton>(overBox);
    // The open, order and nine-slot buttons share this place and size, so they are alternatives:
    // with two active, the later one would cover the earlier.
    const Vector2 flowPlace{0.0f, 200.0f};
    const Vector2 flowSize{420.0f, 160.0f};
    subPanel->openBtn = Ref<TavrelButton>(
        MakeButton(*object, "OpenBtn", kBottom, flowPlace, flowSize, "打开", assets.tapSfx));
    subPanel->orderBtn = Ref<TavrelButton>(
        MakeButton(*object, "OrderBtn", kBottom, flowPlace, flowSize, "订购", assets.tapSfx));
    subPanel->nineSlotBtn = Ref<TavrelButton>(
        MakeButton(*object, "NineSlotBtn", kBottom, flowPlace, flowSize, "抽奖", assets.tapSfx));
    // Starts with none of the three shown; whichever fits the state has to be switched on later.
    for (const auto& flow : {subPanel->openBtn, subPanel->orderBtn, subPanel->nineSlotBtn})
        flow->gameObject().SetActive(false);
    subPanel->house = Ref<BuildSubHouse>(MakeHouseButton(*object, assets));
    subPanel->autoBuild = Ref<BuildSubAutoBuild>(MakeAutoBuildButton(*object, assets));
    subPanel->challenge = Ref<BuildSubChallenge>(MakeChallengeButton(*object, assets));
    // Hidden as a whole, unlike the puzzle sub-panel, which MakePuzzleSubPanel leaves active. A
    // child switched on now stays unseen until this object is active too.
    object->SetActive(false);
    return subPanel;
}

// Scene wiring of the panel's value assets: the listeners sit on the panel's
// root, which is never hidden, so a hidden widget hears every change.
void WirePanelValues(Object& root, const ScreenAssets& assets, IngamePanel& panel,
                     PuzzleSubPanel& puzzle, IngameBoxProgress& progress) {
    // Each asset is optional. Without it no listener component is added and the matching handler
    // is not called from here; the other connections are unaffected.
    if (assets.gameState) {
        auto* listener = root.AddComponent<GameStateListener>();
        listener->value = assets.gameState;
        listener->onValueChanged.AddListener(&puzzle, &PuzzleSubPanel::OnGameStateChanged);
    }
    // The show and hide events have the same listener type, so the root carries one component for
    // each. Looking a listener up by type alone would not tell them apart.
    if (assets.showTutorial) {
        auto* listener = root.AddComponent<TapTutorialEventListener>();
        listener->value = assets.showTutorial;
        listener->onValueChanged.AddListener(&puzzle, &PuzzleSubPanel::OnShowTapTutorial);
    }
    if (assets.hideTutorial) {
        auto* listener = root.AddComponent<TapTutorialEventListener>();
        listener->value = assets.hideTutorial;
        listener->onValueChanged.AddListener(&puzzle, &PuzzleSubPanel::OnHideTapTutorial);
    }
    // The progress bar starts inactive, so a listener on the bar itself might not hear the first
    // change. The root holds it and calls the bar's component directly.
    if (assets.boxProgress) {
        auto* listener = root.AddComponent<Tavrel::Base::FloatValueListener>();
        listener->value = assets.boxProgress;
        listener->onValueChanged.AddListener(&progress, &IngameBoxProgress::OnProgressUpdated);
    }
    // The panel hears both the start and the closing of auto-build mode. These are the same two
    // assets that BuildAutoBuildOverlay hands to its overlay, which is how the panel and the
    // overlay stay linked without knowing each other.
    if (assets.autoBuildOn) {
        auto* listener = root.AddComponent<Tavrel::Base::BoolValueListener>();
        listener->value = assets.autoBuildOn;
        listener->onValueChanged.AddListener(&panel, &IngamePanel::OnAutoBuildOn);
    }
    if (assets.autoBuildClosed) {
        auto* listener = root.AddComponent<Tavrel::Base::BoolValueListener>();
        listener->value = assets.autoBuildClosed;
        listener->onValueChanged.AddListener(&panel, &IngamePanel::OnAutoBuildClosed);
    }
}

// Builds the sub-widgets first and wires the value assets last, because WirePanelValues takes
// references to the finished panel, puzzle sub-panel and progress bar.
IngamePanel* BuildIngamePanel(engine::World& world, const ScreenAssets& assets) {
    Object* root = ScreenRoot(world, "IngamePanel");
    auto* panel = root->AddComponent<IngamePanel>();
    // The coin and gem counters use different layers, so a coin burst passes through the gem
    // counter and the other way round.
    panel->coinCounter = Ref<CoinCounter>(
        MakeCounter(*root, {"CoinCounter", kTopLeft, {170.0f, -80.0f}, Layers::UICoinCounter}));
    panel->gemCounter = Ref<CoinCounter>(
        MakeCounter(*root, {"GemCounter", kTopRight, {-170.0f, -80.0f}, Layers::UIGemCounter}));
    TavrelButton* options = MakeButton(*root, "OptionsBtn", kTopRight, {-70.0f, -190.0f},
                                       {100.0f, 100.0f}, "", assets.tapSfx);
    options->Button()->onClick.AddListener(panel, &IngamePanel::OnOptionsClicked);
    panel->optionsBtn = Ref<TavrelButton>(options);

    Object* level = Widget(*root, "LevelNumber", kTop, {0.0f, -120.0f}, {300.0f, 70.0f});
    auto* levelNumber = level->AddComponent<IngameLevelNumber>();
    // The text sits on the same object as the level number component, with no child label in
    // between.
    levelNumber->lvlText = Ref<engine::Text>(level->AddComponent<engine::Text>());
    // A text that catches taps would block the play field under it, and the number has nothing to
    // tap.
    levelNumber->lvlText->raycastTarget = false;
    panel->levelNumber = Ref<IngameLevelNumber>(levelNumber);

    // The bar stands at the same height as the world progress strip, 220 below the top, and starts
    // hidden so that the two do not cover each other.
    Object* bar = Widget(*root, "BoxProgress", kTop, {0.0f, -220.0f}, {700.0f, 40.0f});
    Picture(*bar);
    auto* progress = bar->AddComponent<IngameBoxProgress>();
    Object* fill = Layer(*bar, "Fill");
    engine::Image* fillImage = Picture(*fill);
    // An empty bar is the starting point, so the first time it is shown it does not flash full
    // before a progress value arrives.
    fillImage->SetFillAmount(0.0f);
    progress->barFill = Ref<engine::Image>(fillImage);
    bar->SetActive(false);
    panel->boxProgress = Ref<IngameBoxProgress>(progress);

    panel->worldProgress = Ref<IngameWorldProgress>(MakeWorldProgress(*root, assets));
    panel->tokenCounter = Ref<TokenCounter>(MakeTokenCounter(*root));

    PuzzleSubPanel* puzzle = MakePuzzleSubPanel(*root);
    // The result is dropped because no value asset is wired to this sub-panel here; it is attached
    // to the root like the others.
    MakeBuildSubPanel(*root, assets);
    WirePanelValues(*root, assets, *panel, *puzzle, *progress);
    return panel;
}

// ---------------------------------------------------------------- level-complete overlays

ClaimTimingBtn* MakeTimingButton(Object& parent, std::string name, Vector2 position,
                                 const ScreenAssets& assets, Ref<engine::Transform>& needle) {
    // Shared by the level-complete and the sell overlay. The button is returned, and the moving
    // needle goes out through `needle`, because the field for it belongs to the caller's component
    // and not to ClaimTimingBtn.
    auto* timing = MakeButton<ClaimTimingBtn>(parent, std::move(name), kCentre, position,
                                              {640.0f, 200.0f}, "", assets.tapSfx);
    Object& object = timing->gameObject();
    object.AddComponent<engine::Animator>();
    // The names and the pointers below are matched by index, so both lists must keep the same
    // order and length. Swapping entries in one alone would put an amount under the wrong
    // multiplier.
    const char* names[] = {"AmountX2", "AmountX3", "AmountX4", "AmountX5"};
    Ref<engine::Text>* amounts[] = {&timing->amountX2, &timing->amountX3, &timing->amountX4,
                                    &timing->amountX5};
    for (int i = 0; i < 4; ++i) {
        // Spreads the four texts evenly: -240, -80, 80 and 240. At 140 wide they leave gaps of 20
        // and end at 310 on either side, inside the button's 320.
        const float x = -240.0f + 160.0f * static_cast<float>(i);
        *amounts[i] =
            Ref<engine::Text>(Label(object, names[i], "0", kCentre, {x, 40.0f}, {140.0f, 60.0f}));
    }
    // Starts in the horizontal middle, below the row of amounts.
    Object* indicator = Widget(object, "TimingIndicator", kCentre, {0.0f, -40.0f}, {20.0f, 80.0f});
    Picture(*indicator);
    needle = Ref<engine::Transform>(&indicator->transform());
    object.SetActive(false);
    return timing;
}

// The overlay's backdrop shades the play field without catching its taps.
void LetTapsThroughBackdrop(Object& root) {
    // Found by object name, so renaming the backdrop would quietly bring its tap blocking back.
    // Only images that exist at the time of the call are changed, so this has to run after the
    // overlay's root is built.
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject().name() == "Backdrop")
            image->raycastTarget = false;
    }
}

// Prepares every way of claiming, each hidden at first: plain, doubled by video and timed. The
// overlay gets references to the buttons and no listener is added here.
LevelCompleteOverlay* BuildLevelComplete(engine::World& world, const ScreenAssets& assets) {
    auto* overlay = MakeOverlay<LevelCompleteOverlay>(world, "LevelCompleteOverlay");
    Object& root = overlay->gameObject();
    // The coins and gems of a heap are tapped up on the play field behind it.
    LetTapsThroughBackdrop(root);
    Object* reward = Widget(root, "Reward", kCentre, {0.0f, 200.0f}, {600.0f, 300.0f});
    overlay->rewardT = Ref<engine::Transform>(&reward->transform());
    // Uses the coin layer of the panel's own coin counter, so the coin bursts of either counter
    // can be caught by both colliders while both are active.
    overlay->coinCounter = Ref<CoinCounter>(
        MakeCounter(*reward, {"LevelCoinCounter", kCentre, {0.0f, 0.0f}, Layers::UICoinCounter}));
    Object* low = Widget(root, "GoldPosLow", kCentre, {0.0f, -100.0f}, {10.0f, 10.0f});
    overlay->goldPosLowT = Ref<engine::Transform>(&low->transform());
    // Spans -430 to -570, with the video button above it from -270 to -410. The gap of 20 lets
    // these two be shown together.
    overlay->claimBtn = Ref<TavrelButton>(MakeButton(root, "ClaimBtn", kCentre, {0.0f, -500.0f},
                                                     {360.0f, 140.0f}, "领取", assets.tapSfx));
    overlay->claimBtn->gameObject().SetActive(false);
    overlay->claimRvBtn = Ref<TavrelButton>(MakeButton(
        root, "ClaimRvBtn", kCentre, {0.0f, -340.0f}, {360.0f, 140.0f}, "双倍领取", assets.tapSfx));
    overlay->claimRvBtn->gameObject().SetActive(false);
    // Reaches from -120 to -320 and so overlaps the top of ClaimRvBtn at -270. The two video
    // buttons are alternatives for the same place. The needle is written straight into the
    // overlay's timingIndicator.
    overlay->claimTimingRvBtn = Ref<ClaimTimingBtn>(MakeTimingButton(
        root, "ClaimTimingRvBtn", {0.0f, -220.0f}, assets, overlay->timingIndicator));
    overlay->claimX2Sfx = assets.claimX2Sfx;
    overlay->claimTimingSfx = assets.claimTimingSfx;
    return overlay;
}

LevelCompletePetOverlay* BuildPetOverlay(engine::World& world, const ScreenAssets& assets) {
    auto* overlay = MakeOverlay<LevelCompletePetOverlay>(world, "LevelCompletePetOverlay");
    Object& root = overlay->gameObject();
    // An extra parent of the same size as the button. The overlay can hide or move the hat while
    // the button keeps its own local position and state.
    Object* hat = Widget(root, "AdoptHat", kCentre, {0.0f, -300.0f}, {420.0f, 160.0f});
    TavrelButton* adopt = MakeButton(*hat, "AdoptBtn", kCentre, {0.0f, 0.0f}, {420.0f, 160.0f},
                                     "领养", assets.tapSfx);
    adopt->Button()->onClick.AddListener(overlay, &LevelCompletePetOverlay::AdoptClicked);
    overlay->adoptHat = Ref<Object>(hat);
    TavrelButton* decline = MakeButton(root, "DeclineBtn", kCentre, {0.0f, -520.0f},
                                       {300.0f, 110.0f}, "放弃", assets.tapSfx);
    decline->Button()->onClick.AddListener(overlay, &LevelCompletePetOverlay::DeclineClicked);
    return overlay;
}

// The use button is handed over by reference with no listener, so the overlay has to attach its
// own handler; the same goes for the collect button of BuildBoxCoinOverlay.
KeyOverlay* BuildKeyOverlay(engine::World& world, const ScreenAssets& assets) {
    auto* overlay = MakeOverlay<KeyOverlay>(world, "KeyOverlay");
    Object& root = overlay->gameObject();
    overlay->useBtn = Ref<TavrelButton>(MakeButton(root, "UseBtn", kCentre, {0.0f, -400.0f},
                                                   {360.0f, 140.0f}, "使用", assets.tapSfx));
    return overlay;
}

BoxCoinOverlay* BuildBoxCoinOverlay(engine::World& world, const ScreenAssets& assets) {
    auto* overlay = MakeOverlay<BoxCoinOverlay>(world, "BoxCoinOverlay");
    Object& root = overlay->gameObject();
    // The "0" is a placeholder that stands until the overlay writes the real amount.
    overlay->amountTxt = Ref<engine::Text>(Label(root, "Amount", "0", kCentre, {0.0f, 100.0f}));
    overlay->collectBtn = Ref<TavrelButton>(MakeButton(root, "CollectBtn", kCentre, {0.0f, -400.0f},
                                                       {360.0f, 140.0f}, "领取", assets.tapSfx));
    return overlay;
}

// ---------------------------------------------------------------- item-complete overlay

ItemCompleteOverlay* BuildItemComplete(engine::World& world, const ScreenAssets& assets) {
    // Offers two outcomes, collecting the item or selling it, each under its own hidden hat. The
    // template therefore opens with just the banner and the sticker until one hat is activated.
    auto* overlay = MakeOverlay<ItemCompleteOverlay>(world, "ItemCompleteOverlay");
    Object& root = overlay->gameObject();
    // Both events and the economy manager are stored as given, without a check, so an empty one
    // reaches the overlay as an empty pointer.
    overlay->itemCollect = assets.itemCollect;
    overlay->itemSell = assets.itemSell;
    overlay->economyManager = assets.economy;
    Object* banner = Widget(root, "Banner", kCentre, {0.0f, 600.0f}, {700.0f, 160.0f});
    overlay->animator = Ref<engine::Animator>(banner->AddComponent<engine::Animator>());
    Object* sticker = Widget(root, "Sticker", kCentre, {0.0f, 420.0f}, {160.0f, 160.0f});
    overlay->sticker = Ref<engine::Renderer>(sticker->AddComponent<engine::Renderer>());

    Object* collectHat = Widget(root, "CollectHat", kCentre, {0.0f, -420.0f}, {420.0f, 160.0f});
    TavrelButton* collect = MakeButton(*collectHat, "CollectBtn", kCentre, {0.0f, 0.0f},
                                       {420.0f, 160.0f}, "收下", assets.tapSfx);
    collect->Button()->onClick.AddListener(overlay, &ItemCompleteOverlay::OnCollectClicked);
    // The hat is hidden, not the button inside it, so activating the hat alone is enough to offer
    // collecting.
    collectHat->SetActive(false);
    overlay->collectHat = Ref<Object>(collectHat);

    Object* sellObject = Layer(root, "SellHat");
    auto* sellHat = sellObject->AddComponent<ItemCompleteSellHat>();
    sellHat->valueText =
        Ref<engine::Text>(Label(*sellObject, "Value", "0", kCentre, {0.0f, -100.0f}));
    sellHat->sellBtn = Ref<TavrelButton>(MakeButton(
        *sellObject, "SellBtn", kCentre, {0.0f, -520.0f}, {360.0f, 140.0f}, "卖出", assets.tapSfx));
    // Hidden on top of the hidden hat: showing the hat brings up just the value, and each sell
    // button has to be switched on separately. That lets the overlay choose which offer goes with
    // the plain sale.
    sellHat->sellBtn->gameObject().SetActive(false);
    sellHat->sellX2RvBtn =
        Ref<TavrelButton>(MakeButton(*sellObject, "SellX2RvBtn", kCentre, {0.0f, -360.0f},
                                     {360.0f, 140.0f}, "双倍卖出", assets.tapSfx));
    sellHat->sellX2RvBtn->gameObject().SetActive(false);
    // At 200 high it reaches down to -340, past the upper edge of SellX2RvBtn at -290. As on the
    // level-complete screen, one video offer at a time fits here.
    sellHat->sellTimingRvBtn = Ref<ClaimTimingBtn>(MakeTimingButton(
        *sellObject, "SellTimingRvBtn", {0.0f, -240.0f}, assets, sellHat->timingIndicator));
    // Collides with the coin counter layer, so coins from a sale are caught by a coin counter
    // although this overlay has none of its own.
    sellHat->coinsplosionFab = Ref<engine::ParticleSystem>(
        BurstTemplate(world, "SellCoinsBurst", Layers::UICoinCounter, 20.0f));
    sellObject->SetActive(false);
    overlay->sellHat = Ref<ItemCompleteSellHat>(sellHat);
    return overlay;
}

// The slot actions laid over the build slots while a freed part waits: each
// action button raises its event with the slot, which the build area hears.
BuildOverlay* BuildBuildOverlay(engine::World& world, const ScreenAssets& assets) {
    Object* root = ScreenRoot(world, "BuildOverlay");
    auto* overlay = root->AddComponent<BuildOverlay>();
    // A second template beside the overlay: the overlay's root stays empty here and refers to this
    // widget through slotUiFab, so that it can be copied per slot.
    Object* widgetRoot = world.CreateTemplate("BuildSlotUi");
    widgetRoot->AddComponent<engine::RectTransform>()->SetSizeDelta({220.0f, 120.0f});
    auto* widget = widgetRoot->AddComponent<BuildSlotUi>();
    // Makes one hidden button whose name is also its caption. The event is stored without a check,
    // so an action may hold an empty one.
    const auto action = [&](const char* name, const std::shared_ptr<ItemBuildSlotEvent>& event) {
        // All four actions lie on the same centre and have the same size, so just one of them
        // should be active on a slot.
        auto* button = MakeButton(*widgetRoot, name, kCentre, {0.0f, 0.0f}, {200.0f, 100.0f}, name,
                                  assets.tapSfx);
        button->gameObject().SetActive(false);
        auto* slotAction = button->gameObject().AddComponent<BuildSlotUiAction>();
        slotAction->buildSlotEvent = event;
        return Ref<BuildSlotUiAction>(slotAction);
    };
    widget->actionSell = action("Sell", assets.slotSell);
    widget->actionDiscard = action("Discard", assets.slotDiscard);
    widget->actionPlacePart = action("PlacePart", assets.slotPlacePart);
    widget->actionUnlock = action("Unlock", assets.slotUnlock);
    // Created as a child of the unlock button, so actionUnlock must be assigned first. The hat
    // then moves, hides and shows with that button.
    widget->unlockHat = Ref<engine::Transform>(
        &world.CreateObject("UnlockHat", &widget->actionUnlock->gameObject())->transform());
    overlay->slotUiFab = Ref<BuildSlotUi>(widget);
    return overlay;
}

// Auto-build mode: a tap on a non-empty build slot spends a wrench; the close
// button leaves the mode with the slot actions as they were.
AutoBuildOverlay* BuildAutoBuildOverlay(engine::World& world, const ScreenAssets& assets) {
    // The overlay is created first because the call below needs the backdrop that comes with it.
    auto* overlay = MakeOverlay<AutoBuildOverlay>(world, "AutoBuildOverlay");
    // The build slots are tapped through it.
    LetTapsThroughBackdrop(overlay->gameObject());
    // These are shared assets, not copies made for this screen: what is raised on them is heard
    // wherever the same pointer was given, such as by the listeners on the in-level panel's root.
    overlay->autoBuildOn = assets.autoBuildOn;
    overlay->autoBuildOff = assets.autoBuildOff;
    overlay->autoBuildOClosed = assets.autoBuildClosed;
    auto* close = MakeButton(overlay->gameObject(), "Close", kTopRight, {-90.0f, -140.0f},
                             {120.0f, 120.0f}, "X", assets.tapSfx);
    close->AddListener(overlay, &AutoBuildOverlay::OnCloseClicked);
    overlay->closeBtn = Ref<TavrelButton>(close);
    return overlay;
}

// The start offer: for now only its close button, which starts the level.
OfferOverlay* BuildOfferOverlay(engine::World& world, const ScreenAssets& assets) {
    auto* overlay = MakeOverlay<OfferOverlay>(world, "OfferOverlay");
    Object& root = overlay->gameObject();
    auto* close = MakeButton(root, "Close", kTopRight, {-90.0f, -140.0f}, {120.0f, 120.0f}, "X",
                             assets.tapSfx);
    // The click is wired here, and the reference stored below gives the overlay access to the same
    // button, for example to hide it.
    close->AddListener(overlay, &OfferOverlay::OnCloseClicked);
    overlay->closeBtn = Ref<TavrelButton>(close);
    return overlay;
}

}  // namespace

// Appends one template per screen and does not look for earlier entries, so a second call with the
// same collection would list each screen twice. `collection` keeps whatever it already holds.
void BuildScreenTemplates(engine::World& world, const ScreenAssets& assets,
                          Tavrel::Base::UiElementsCollection& collection) {
    collection.panels.emplace_back(BuildIngamePanel(world, assets));
    collection.panels.emplace_back(BuildLevelComplete(world, assets));
    collection.panels.emplace_back(BuildPetOverlay(world, assets));
    collection.panels.emplace_back(BuildKeyOverlay(world, assets));
    collection.panels.emplace_back(BuildBoxCoinOverlay(world, assets));
    collection.panels.emplace_back(BuildItemComplete(world, assets));
    // Screens these ones open whose own content comes with their features.
    collection.panels.emplace_back(MakeOverlay<OptionsOverlay>(world, "OptionsOverlay"));
    collection.panels.emplace_back(MakeOverlay<ExitGameOverlay>(world, "ExitGameOverlay"));
    collection.panels.emplace_back(MakeOverlay<ChallengeOverlay>(world, "ChallengeOverlay"));
    collection.panels.emplace_back(BuildAutoBuildOverlay(world, assets));
    // This screen and the three above it get their root and component but no further widgets or
    // references from here.
    collection.panels.emplace_back(
        MakeOverlay<ChallengePlayOverlay>(world, "ChallengePlayOverlay"));
    collection.panels.emplace_back(BuildBuildOverlay(world, assets));
    collection.panels.emplace_back(BuildOfferOverlay(world, assets));
    // Laid over the play field while the foam is tapped: it must not catch taps.
    collection.panels.emplace_back(
        ScreenRoot(world, "TutorialTapOverlay")->AddComponent<TutorialTapOverlay>());
}

}  // namespace content
