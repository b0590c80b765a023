/*
 * Tests how UiManager clones screens from templates, shows and hides them and orders them among
 * its children. A test lists templates with AddTemplate and then calls Build, which wires a canvas
 * and starts the manager; the order matters, as the templates are registered during Build. Screens
 * write to a journal shared with their templates, and a LogCapture holds the manager's errors.
 * Panels replace one another at the back of the canvas, while overlays stand side by side in front
 * and are reused after hiding.
 */
#include "base/ui/UiManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using Tavrel::Base::BasePanel;
using Tavrel::Base::UiElementsCollection;
using Tavrel::Base::UiManager;

using Journal = std::vector<std::string>;

// Writes what the manager does to it: its shows and hides and the engine's
// enable and disable that follow from them.
class RecordingPanel : public BasePanel {
  public:
    std::shared_ptr<Journal> journal;
    std::string label;

    // The base call switches the object on, so OnEnable is written before this line; in the same
    // way Hide gives OnDisable first. The expected journals depend on that order.
    void Show() override {
        BasePanel::Show();
        journal->push_back(label + ".Show");
    }
    void Hide() override {
        BasePanel::Hide();
        journal->push_back(label + ".Hide");
    }

  protected:
    void OnEnable() override { journal->push_back(label + ".OnEnable"); }
    void OnDisable() override { journal->push_back(label + ".OnDisable"); }
};

class GamePanel : public RecordingPanel {
  public:
    TAVREL_PANEL_TYPE(GamePanel, "GamePanel");
};
// Derives from GamePanel yet names its own type, so the tests can tell an exact class match from a
// match through a base.
class ShopPanel : public GamePanel {
  public:
    TAVREL_PANEL_TYPE(ShopPanel, "ShopPanel");
};
class PrizeOverlay : public RecordingPanel {
  public:
    TAVREL_PANEL_TYPE(PrizeOverlay, "PrizeOverlay");
};
class OptionsOverlay : public RecordingPanel {
  public:
    TAVREL_PANEL_TYPE(OptionsOverlay, "OptionsOverlay");
};
class ExitOverlay : public RecordingPanel {
  public:
    TAVREL_PANEL_TYPE(ExitOverlay, "ExitOverlay");
};

}  // namespace

namespace Tavrel::Base {
// A screen of the base library itself, so its logged name is qualified.
class MissingOverlay : public BasePanel {
  public:
    TAVREL_PANEL_TYPE(MissingOverlay, "Tavrel::Base::MissingOverlay");
};
}  // namespace Tavrel::Base

namespace {

class UiManagerTest : public ::testing::Test {
  protected:
    // Makes an inactive template of T and lists it. A clone takes over journal and label, so it
    // writes to the test's journal under the template's label.
    template <class T>
    void AddTemplate(const std::string& label) {
        engine::Object* source = world.CreateTemplate(label);
        source->SetActive(false);
        source->AddComponent<engine::RectTransform>()->Stretch();
        auto* panel = source->AddComponent<T>();
        panel->journal = journal;
        panel->label = label;
        collection->panels.emplace_back(panel);
    }

    // The manager on an interface canvas, as the scene builds it.
    UiManager* Build() {
        engine::Object* cam = world.CreateObject("UiCamera");
        camera = cam->AddComponent<engine::Camera>();
        engine::Object* host = world.CreateObject("Canvas");
        // Inactive until the camera, canvas and template list are in place, because the manager
        // registers the templates when the host is switched on.
        host->SetActive(false);
        host->transform().SetPosition({0, 0, 50});
        canvas = host->AddComponent<engine::Canvas>();
        canvas->worldCamera = engine::Ref<engine::Camera>(camera);
        canvas->planeDistance = 50.0f;
        host->AddComponent<engine::RectTransform>();
        // A widget of the canvas itself, not a screen.
        world.CreateObject("Fps", host);
        manager = host->AddComponent<UiManager>();
        manager->uiElements = collection;
        host->SetActive(true);
        return manager;
    }

    // The names of the manager's children, back to front.
    std::vector<std::string> Order() const {
        // Fps is a child like the screens, which is why the child counts in the tests are one
        // above the number of clones.
        std::vector<std::string> names;
        for (engine::Transform* child : manager->transform().children()) {
            names.push_back(child->gameObject().name());
        }
        return names;
    }

    // Declared first and so destroyed last, after the fixture has let go of the collection, whose
    // panels refer to objects of this world.
    engine::World world;
    engine::LogCapture log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<UiElementsCollection> collection = std::make_shared<UiElementsCollection>();
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    UiManager* manager = nullptr;
};

using Names = std::vector<std::string>;

// An overlay gets its place once, when its clone is made; showing it again does not move it, only
// PushOverlayToFront does. A new panel goes to index 0 instead, so Fps moves from index 0 to 1
// when Game appears.
TEST_F(UiManagerTest, ScreensKeepTheirPlaceUntilPushedToTheFront) {
    AddTemplate<GamePanel>("Game");
    AddTemplate<PrizeOverlay>("Prize");
    AddTemplate<OptionsOverlay>("Options");
    Build();

    auto* prize = manager->ShowOverlay<PrizeOverlay>();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(Order(), (Names{"Fps", "Prize(Clone)"})) << "a new screen is made in front";
    manager->ShowPanel<GamePanel>();
    EXPECT_EQ(Order(), (Names{"Game(Clone)", "Fps", "Prize(Clone)"}))
        << "the panel goes behind everything";
    manager->ShowOverlay<OptionsOverlay>();
    EXPECT_EQ(Order(), (Names{"Game(Clone)", "Fps", "Prize(Clone)", "Options(Clone)"}));

    manager->HideOverlay<PrizeOverlay>();
    EXPECT_FALSE(manager->IsOverlayActive<PrizeOverlay>());
    EXPECT_EQ(manager->ShowOverlay<PrizeOverlay>(), prize) << "shown again, not made again";
    EXPECT_TRUE(manager->IsOverlayActive<PrizeOverlay>());
    EXPECT_EQ(Order(), (Names{"Game(Clone)", "Fps", "Prize(Clone)", "Options(Clone)"}))
        << "shown again, it stays behind the newer overlay";

    manager->PushOverlayToFront<PrizeOverlay>();
    EXPECT_EQ(Order(), (Names{"Game(Clone)", "Fps", "Options(Clone)", "Prize(Clone)"}));
    manager->PushOverlayToFront(manager->GetOverlay<OptionsOverlay>());
    EXPECT_EQ(Order(), (Names{"Game(Clone)", "Fps", "Prize(Clone)", "Options(Clone)"}));
    manager->PushOverlayToFront(manager->GetCurrentPanel());
    EXPECT_EQ(Order(), (Names{"Game(Clone)", "Fps", "Prize(Clone)", "Options(Clone)"}))
        << "the panel is no overlay and stays behind";
}

// Showing the current panel again runs a full hide and show on the same clone, so its OnDisable
// and OnEnable run as well. On a change of panel the old one is hidden completely before the new
// one is enabled.
TEST_F(UiManagerTest, ShowingTheCurrentPanelAgainHidesAndShowsTheSameObject) {
    AddTemplate<GamePanel>("Game");
    AddTemplate<ShopPanel>("Shop");
    Build();

    auto* game = manager->ShowPanel<GamePanel>();
    ASSERT_NE(game, nullptr);
    journal->clear();
    EXPECT_EQ(manager->ShowPanel<GamePanel>(), game);
    EXPECT_EQ(*journal, (Journal{"Game.OnDisable", "Game.Hide", "Game.OnEnable", "Game.Show"}));
    // The two children are Fps and the single Game clone.
    EXPECT_EQ(manager->transform().childCount(), 2) << "no second object";

    journal->clear();
    auto* shop = manager->ShowPanel<ShopPanel>();
    EXPECT_EQ(*journal, (Journal{"Game.OnDisable", "Game.Hide", "Shop.OnEnable", "Shop.Show"}));
    EXPECT_EQ(shop->transform().GetSiblingIndex(), 0);
    EXPECT_FALSE(game->gameObject().activeSelf());
}

// The lookup has to fail before the current panel is touched, otherwise asking for an unlisted
// screen would leave the interface without a panel. Only the show calls report an error; the hide
// and the queries after them must stay silent.
TEST_F(UiManagerTest, AMissingTemplateLogsItsTypeAndChangesNothing) {
    AddTemplate<GamePanel>("Game");
    Build();
    auto* game = manager->ShowPanel<GamePanel>();
    const int children = manager->transform().childCount();

    EXPECT_EQ(manager->ShowOverlay<Tavrel::Base::MissingOverlay>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Panel of type Tavrel::Base::MissingOverlay does not exist in list"),
              1);
    EXPECT_EQ(manager->ShowPanel<PrizeOverlay>(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Panel of type PrizeOverlay does not exist in list"));
    EXPECT_EQ(manager->GetCurrentPanel(), game);
    EXPECT_TRUE(game->gameObject().activeSelf()) << "the current panel stays shown";
    EXPECT_EQ(manager->transform().childCount(), children);

    // Cleared so that the errors of the two failed shows above are not taken for output of the
    // calls below.
    log.Clear();
    manager->HideOverlay<Tavrel::Base::MissingOverlay>();
    EXPECT_EQ(manager->GetOverlay<Tavrel::Base::MissingOverlay>(), nullptr);
    EXPECT_FALSE(manager->IsOverlayActive<Tavrel::Base::MissingOverlay>());
    EXPECT_TRUE(log.Lines().empty()) << "asking after a screen never shown is quiet";
}

// The manager keeps the current panel and the overlays apart, so one template can yield a clone
// for each role. HideOverlay given a pointer acts only on an object held as an overlay: passing
// the panel changes nothing, passing the overlay switches it off.
TEST_F(UiManagerTest, APanelAndAnOverlayOfOneClassAreTwoObjects) {
    AddTemplate<GamePanel>("Game");
    Build();
    EXPECT_FALSE(manager->IsOverlayActive<GamePanel>());
    manager->HideOverlay<GamePanel>();
    EXPECT_EQ(manager->transform().childCount(), 1) << "hiding creates nothing";

    auto* panel = manager->ShowPanel<GamePanel>();
    EXPECT_FALSE(manager->IsOverlayActive<GamePanel>()) << "a panel is not an overlay";
    auto* overlay = manager->ShowOverlay<GamePanel>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay, panel);
    EXPECT_EQ(manager->GetOverlay<GamePanel>(), overlay);

    manager->HideOverlay(panel);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the panel is not hidden as an overlay";
    manager->HideOverlay(overlay);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(manager->GetCurrentPanel(), panel);
}

// GetCurrentPanelAs accepts a subclass too, TryGetCurrentPanel the exact class alone. With Shop
// current, a request for GamePanel therefore succeeds in the first and fails in the second.
TEST_F(UiManagerTest, TheCurrentPanelIsReadByClass) {
    AddTemplate<GamePanel>("Game");
    AddTemplate<ShopPanel>("Shop");
    Build();
    EXPECT_EQ(manager->GetCurrentPanelAs<GamePanel>(), nullptr) << "before the first panel";
    GamePanel* exact = nullptr;
    EXPECT_FALSE(manager->TryGetCurrentPanel(exact));

    auto* shop = manager->ShowPanel<ShopPanel>();
    EXPECT_EQ(manager->GetCurrentPanelAs<GamePanel>(), shop) << "a subclass counts";
    EXPECT_EQ(manager->GetCurrentPanelAs<ShopPanel>(), shop);
    EXPECT_EQ(manager->GetCurrentPanelAs<PrizeOverlay>(), nullptr);
    EXPECT_FALSE(manager->TryGetCurrentPanel(exact)) << "only the exact class counts";
    ShopPanel* shopOut = nullptr;
    EXPECT_TRUE(manager->TryGetCurrentPanel(shopOut));
    EXPECT_EQ(shopOut, shop);
}

TEST_F(UiManagerTest, ScreensAreMadeAtTheManagerWithTheTemplatesState) {
    AddTemplate<PrizeOverlay>("Prize");
    engine::Object& source = collection->panels.front()->gameObject();
    // Both the offset and the quarter turn must be gone from the clone, which takes the manager's
    // position and has no rotation of its own.
    source.transform().SetPosition({7, 8, 9});
    source.transform().SetRotation(engine::Euler(0, 90, 0));
    Build();
    world.Frame();
    EXPECT_EQ(manager->Camera(), camera);
    EXPECT_EQ(manager->Canvas(), canvas);
    EXPECT_NEAR(manager->CanvasSize().x, 1080.0f, 1e-3f);
    EXPECT_NEAR(manager->CanvasSize().y, 1920.0f, 1e-3f);

    auto* prize = manager->ShowOverlay<PrizeOverlay>();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->label, "Prize");
    const engine::Transform& t = prize->transform();
    EXPECT_LT(glm::length(t.position() - manager->transform().position()), 1e-3f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is 1 for no
    // rotation, whichever sign the clone has.
    EXPECT_NEAR(std::fabs(glm::dot(t.localRotation(), engine::kQuaternionIdentity)), 1.0f, 1e-6f);
    const auto* rect = prize->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->size().x, 1080.0f, 1e-3f) << "a stretched screen fills the canvas";
    EXPECT_TRUE(source.IsTemplate()) << "the template stays a template";
}

// Templates register in list order and the first repeated class ends the registration. Prize and
// Options are in, Prize2 is the duplicate and Exit is not reached, so showing it fails like a
// class that was not listed at all.
TEST_F(UiManagerTest, ATemplateListedTwiceStopsTheRegistration) {
    AddTemplate<PrizeOverlay>("Prize");
    AddTemplate<OptionsOverlay>("Options");
    AddTemplate<PrizeOverlay>("Prize2");
    AddTemplate<ExitOverlay>("Exit");
    Build();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PrizeOverlay"));
    EXPECT_EQ(manager->ShowOverlay<PrizeOverlay>()->label, "Prize") << "the first one counts";
    EXPECT_NE(manager->ShowOverlay<OptionsOverlay>(), nullptr);
    EXPECT_EQ(manager->ShowOverlay<ExitOverlay>(), nullptr) << "nothing after the duplicate";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Panel of type ExitOverlay does not exist in list"));
}

TEST_F(UiManagerTest, AScreenDestroyedByOthersIsMadeAfresh) {
    AddTemplate<PrizeOverlay>("Prize");
    Build();
    auto* first = manager->ShowOverlay<PrizeOverlay>();
    // The Ref can tell that its object is gone, which the raw pointer cannot. The addresses of
    // first and second are not compared, because a new object may reuse the old memory.
    const engine::Ref<PrizeOverlay> firstRef(first);
    world.Destroy(&first->gameObject());
    world.Frame();
    ASSERT_FALSE(firstRef);
    auto* second = manager->ShowOverlay<PrizeOverlay>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(manager->IsOverlayActive<PrizeOverlay>());
    // Fps and the new clone: the destroyed one no longer counts as a child.
    EXPECT_EQ(manager->transform().childCount(), 2);
}

}  // namespace
