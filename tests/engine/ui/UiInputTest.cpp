/*
 * Drives buttons and toggles through simulated clicks and screen taps and checks which control
 * reacts, which listeners run and what gets logged. Click addresses a control directly, while
 * TapAt, ButtonAt and IsPointerOverUi start from a screen point and depend on what is drawn on top
 * there. Listeners write to a shared journal, so a single comparison proves both who was called
 * and in what order. Most tests run on both canvas kinds; the refusal cases use the screen canvas
 * alone.
 */
#include "engine/ui/UiInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::Button;
using engine::Vector2;
using engine::test::CanvasKind;
using engine::test::UiTestScene;

using Journal = std::vector<std::string>;

// A scene listener: a component whose member handles the click.
class ClickCounter : public engine::Component {
  public:
    // Shared ownership matters at teardown: the fixture's journal member is declared last and so
    // destroyed first, while this component lives on in the world.
    std::shared_ptr<Journal> journal;
    void OnClicked() { journal->push_back("member"); }
};

class UiInputTest : public ::testing::TestWithParam<CanvasKind> {
  protected:
    // The button's own listener is added here, ahead of those a test adds later, so its name comes
    // first in the journal. The lambda copies name, because the parameter may refer to a temporary
    // that is gone by the time of the click.
    Button* AddButton(const std::string& name, engine::Object* parent, Vector2 size, Vector2 at) {
        engine::RectTransform* rect = scene.AddBox(name, parent, size, at);
        auto* image = rect->gameObject().AddComponent<engine::Image>();
        image->color = engine::Color::kGreen;
        auto* button = rect->gameObject().AddComponent<Button>();
        button->onClick.AddListener(engine::Handler<>([this, name] { journal->push_back(name); }));
        return button;
    }

    engine::World world;
    UiTestScene scene{world, GetParam()};
    // Declared after scene, so messages logged while the scene is being built are not captured.
    engine::LogCapture log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_P(UiInputTest, ClickRunsTheListenersInTheOrderTheyWereAdded) {
    Button* button = AddButton("Play", nullptr, {200, 100}, {0, 0});
    auto* counter = button->gameObject().AddComponent<ClickCounter>();
    counter->journal = journal;
    button->onClick.AddListener(counter, &ClickCounter::OnClicked);
    button->onClick.AddListener(engine::Handler<>([this] { journal->push_back("last"); }));

    EXPECT_TRUE(engine::ui::Click(*button));
    EXPECT_EQ(*journal, (Journal{"Play", "member", "last"}));
    // A click that goes through must log nothing, in contrast to the refusals below.
    EXPECT_TRUE(log.Lines().empty());
}

struct RefusalCase {
    const char* name;
    // Puts the finished button into the state under test, just before the click.
    std::function<void(Button&)> spoil;
    const char* reason;
};
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ClickRefusals, RefuseWithAWarningAndRunNoListener) {
    engine::World world;
    UiTestScene scene(world, CanvasKind::Screen);
    engine::RectTransform* panel = scene.AddBox("Panel", nullptr, {500, 500}, {0, 0});
    // The button sits one level below the panel so that a case can switch off the parent alone,
    // and so that the warning has a full hierarchy path to show.
    engine::RectTransform* rect = scene.AddBox("Buy", &panel->gameObject(), {200, 100}, {0, 0});
    auto* button = rect->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(engine::Handler<>([&clicks] { ++clicks; }));
    GetParam().spoil(*button);
    const Vector2 centre = scene.ScreenAt({0, 0});

    // Capturing starts after the setup, so the warning checked below can only come from the click.
    engine::LogCapture log;
    EXPECT_FALSE(engine::ui::Click(*button));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "'Canvas/Panel/Buy' " + std::string(GetParam().reason)));
    EXPECT_FALSE(engine::ui::TapAt(centre)) << "a tap does not press it either";
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Click, ClickRefusals,
    ::testing::Values(
        RefusalCase{"InactiveParent",
                    [](Button& b) { b.transform().parent()->gameObject().SetActive(false); },
                    "is inactive in the hierarchy"},
        RefusalCase{"InactiveSelf", [](Button& b) { b.gameObject().SetActive(false); },
                    "is inactive in the hierarchy"},
        RefusalCase{"NotInteractable", [](Button& b) { b.interactable = false; },
                    "is not interactable"},
        RefusalCase{"Disabled", [](Button& b) { b.SetEnabled(false); }, "is disabled"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(UiInputTest, ATapPressesTheTopmostButtonBySiblingOrder) {
    Button* back = AddButton("Back", nullptr, {300, 300}, {0, 0});
    Button* front = AddButton("Front", nullptr, {300, 300}, {100, 0});
    // Back covers -150 to 150 across and Front covers -50 to 250, so x = 50 lies in both and x =
    // -100 in Back alone.
    const Vector2 overlap = scene.ScreenAt({50, 0});
    const Vector2 backOnly = scene.ScreenAt({-100, 0});

    EXPECT_EQ(engine::ui::ButtonAt(overlap), front);
    EXPECT_EQ(engine::ui::ButtonAt(backOnly), back);
    front->transform().SetAsFirstSibling();
    EXPECT_EQ(engine::ui::ButtonAt(overlap), back) << "now drawn under the other";
    // Restores the original order, so the tap on the overlap reaches Front again.
    front->transform().SetAsLastSibling();

    EXPECT_TRUE(engine::ui::TapAt(overlap));
    EXPECT_TRUE(engine::ui::TapAt(backOnly));
    // Both buttons end at y = 150, so a point at y = 500 meets no UI at all.
    EXPECT_FALSE(engine::ui::TapAt(scene.ScreenAt({0, 500})));
    EXPECT_FALSE(engine::ui::IsPointerOverUi(scene.ScreenAt({0, 500})));
    // Two entries only: the ButtonAt queries above find a button without pressing it.
    EXPECT_EQ(*journal, (Journal{"Front", "Back"}));
}

TEST_P(UiInputTest, WhatLiesOnTopDecidesWhereATapGoes) {
    Button* button = AddButton("Open", nullptr, {300, 300}, {0, 0});
    auto* label = world.CreateObject("Label", &button->gameObject());
    // The 100 x 40 label covers the button's centre, exactly where the tap lands.
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
    label->AddComponent<engine::Text>()->text = "Open";
    const Vector2 centre = scene.ScreenAt({0, 0});
    EXPECT_EQ(engine::ui::ButtonAt(centre), button) << "the label passes the tap to its button";

    // A backdrop drawn over the button swallows taps, unless it lets them through.
    engine::RectTransform* backdrop = scene.AddBox("Backdrop", nullptr, {1080, 1920}, {0, 0});
    auto* shade = backdrop->gameObject().AddComponent<engine::Image>();
    // The two queries differ on purpose: the backdrop counts as UI under the pointer, but there is
    // no button to report.
    EXPECT_TRUE(engine::ui::IsPointerOverUi(centre));
    EXPECT_EQ(engine::ui::ButtonAt(centre), nullptr);
    shade->raycastTarget = false;
    EXPECT_EQ(engine::ui::ButtonAt(centre), button);

    // A button on top that is not interactable swallows the tap too.
    Button* cover = AddButton("Cover", nullptr, {100, 100}, {0, 0});
    cover->interactable = false;
    EXPECT_FALSE(engine::ui::TapAt(centre));
    cover->gameObject().SetActive(false);
    EXPECT_TRUE(engine::ui::TapAt(centre)) << "a hidden one does not";
    // One entry shows that the refused tap neither ran the cover's listener nor fell through to
    // Open.
    EXPECT_EQ(*journal, (Journal{"Open"}));
}

TEST_P(UiInputTest, AHigherSortingOrderCanvasLiesOverTheOther) {
    Button* below = AddButton("Below", nullptr, {300, 300}, {0, 0});
    engine::Object* popupObject = world.CreateObject("Popup");
    auto* popup = popupObject->AddComponent<engine::Canvas>();
    popupObject->AddComponent<engine::RectTransform>();
    engine::Object* okObject = world.CreateObject("Ok", popupObject);
    okObject->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    // This button has no Image, yet it is still expected to be found by a screen point.
    auto* ok = okObject->AddComponent<Button>();
    const Vector2 centre = scene.ScreenAt({0, 0});

    popup->sortingOrder = 5;
    EXPECT_EQ(engine::ui::ButtonAt(centre), ok);
    // The popup was created later than the scene's canvas, so losing here shows that sortingOrder
    // decides and not creation order.
    popup->sortingOrder = -5;
    EXPECT_EQ(engine::ui::ButtonAt(centre), below);
}

TEST_P(UiInputTest, ATogglePressFlipsItAndReportsTheNewState) {
    engine::RectTransform* rect = scene.AddBox("Sound", nullptr, {120, 60}, {0, -400});
    auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener(
        engine::Handler<bool>([&changes](bool on) { changes.push_back(on); }));

    // The toggle starts on, so the first press turns it off and reports false; the Click after it
    // turns it on and reports true.
    EXPECT_TRUE(engine::ui::TapAt(scene.ScreenAt({0, -400})));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(engine::ui::Click(*toggle));
    // None of these three calls may report. The first sets the value already held, the second
    // changes it silently, and the third again finds it false. Had the silent call not stored its
    // value, the third would add another false to changes.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(engine::ui::ButtonAt(scene.ScreenAt({0, -400})), nullptr) << "a toggle is no button";
}

INSTANTIATE_TEST_SUITE_P(Ui, UiInputTest, ::testing::Values(CanvasKind::Camera, CanvasKind::Screen),
                         [](const auto& param) { return engine::test::KindName(param.param); });

}  // namespace
