/*
 * Builds a complete playable setting for screen tests and offers helpers to drive and observe it.
 * The constructor fills the item database, hands the shared values, events and sounds to the asset
 * bundle, has the templates built into one collection, and only then activates the canvas whose
 * manager reads that collection. The fixture keeps its own pointers to the same objects, so a test
 * can change a value or raise an event that the screens were built with. A test usually calls
 * ShowPanel first, then presses buttons, lets frames pass and checks visibility, log lines or
 * sound counts.
 */
#pragma once
// The screens as the game runs them: a World with a fresh save, Main's
// configuration (on an inactive Main), a small house in the item database, a
// main camera over the play field and the screen manager on an interface
// canvas holding the templates that content::BuildScreenTemplates makes.
// Buttons are pressed through engine::ui::Click; time passes in frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "content/ScreenContent.h"
#include "data/DataTestSupport.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ChallengeDB.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/level/GameState.h"
#include "gameplay/level/ItemEvent.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/Main.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/TavrelButton.h"
#include "publisher/GameTest.h"
#include "sdkbridge/ADManager.h"

namespace screens_test {

// A switch of the configuration set to a fixed value, as an authored one.
inline TavrelConfigBool Switch(bool on) {
    // The lambda holds its own copy of the argument, so the switch stays valid after this function
    // returns and gives the same answer at every read.
    return TavrelConfigBool([on] { return on; });
}
inline TavrelConfigInt Number(int value) {
    return TavrelConfigInt([value] { return value; });
}

class ScreensTest : public data_test::SavedWorld {
  protected:
    // The order matters: the database and assets have to be complete before the templates are
    // built, and the collection has to be filled before the canvas becomes active. The publisher
    // flags are static and outlive a test, so they are set here whatever an earlier test left in
    // them.
    ScreensTest() {
        Kz::GameTest::isOppoChanel = false;
        Kz::GameTest::isSkipVideoAd = false;
        Kz::GameTest::OppoVideoIconShow = true;

        engine::Object* mainObject = world.CreateObject("Main");
        // Deactivated before Main is added, so the component gets its configuration without its
        // object having been active first.
        mainObject->SetActive(false);
        mainObject->AddComponent<Main>()->config = config;

        BuildHouse();
        economy->itemDB = itemDB;
        economy->config = config;

        for (const auto& sfx : {tapSfx, claimX2Sfx, claimTimingSfx})
            sfxs.soundFxs.push_back(sfx);
        // Registers the three sounds together once the group is complete. SoundPlays later finds
        // their play counts by name.
        sfxs.AddToSoundRegistry();

        assets.gameState = gameState;
        assets.boxProgress = boxProgress;
        assets.showTutorial = showTutorial;
        assets.hideTutorial = hideTutorial;
        assets.autoBuildOn = autoBuildOn;
        assets.autoBuildClosed = autoBuildClosed;
        assets.itemCollect = itemCollect;
        assets.itemSell = itemSell;
        assets.itemDB = itemDB;
        assets.economy = economy;
        assets.challengeDB = challengeDB;
        assets.tapSfx = tapSfx;
        assets.claimX2Sfx = claimX2Sfx;
        assets.claimTimingSfx = claimTimingSfx;
        // Reads the bundle filled above, so a new asset field has to be assigned before this call.
        // The templates land in the collection that the screen manager receives below.
        content::BuildScreenTemplates(world, assets, *collection);

        engine::Object* mainCamera = world.CreateObject("Main Camera");
        // The tag marks this camera as the main one. The interface camera below gets no tag, so
        // the two can't be confused.
        mainCamera->SetTag(engine::Camera::kMainCameraTag);
        mainCamera->transform().SetPosition({0.0f, 2.0f, -10.0f});
        mainCamera->AddComponent<engine::Camera>();

        engine::Object* uiCamera = world.CreateObject("UiCamera");
        // Set a thousand units aside, away from the play field around the origin.
        uiCamera->transform().SetPosition({1000.0f, 0.0f, 0.0f});
        auto* camera = uiCamera->AddComponent<engine::Camera>();
        engine::Object* host = world.CreateObject("Canvas");
        // Kept inactive while the camera, the resolution and the template collection are set.
        // Activating it last means the screen manager first becomes active with everything it
        // needs in place.
        host->SetActive(false);
        auto* canvas = host->AddComponent<engine::Canvas>();
        canvas->worldCamera = engine::Ref<engine::Camera>(camera);
        canvas->referenceResolution = {1080.0f, 1920.0f};
        host->AddComponent<engine::RectTransform>();
        ui = host->AddComponent<Tavrel::Base::UiManager>();
        ui->uiElements = collection;
        host->SetActive(true);
    }

    // Puts the two static flags back so that a test which switched them on doesn't change the next
    // one in the same process.
    ~ScreensTest() override {
        Kz::GameTest::isOppoChanel = false;
        Kz::GameTest::isSkipVideoAd = false;
    }

    // The panel as the level mode shows it on enter, after one frame.
    IngamePanel* ShowPanel() {
        // Remembered in the fixture because UntilCountsDone and the tests read the counters and
        // sub panels through it. The frame that follows gives the new panel one update before a
        // test looks at it.
        panel = ui->ShowPanel<IngamePanel>();
        world.Frame();
        return panel;
    }

    // Presses a button the way a finger does; false when it may not be pressed.
    static bool Press(const TavrelButton* button) {
        return button != nullptr && button->Button() != nullptr &&
               engine::ui::Click(*button->Button());
    }

    // Judged by the state in the hierarchy: a component whose own object is active but whose
    // parent is hidden counts as not shown. Null counts as not shown too.
    static bool Shown(const engine::Component* component) {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }
    static bool Shown(const engine::Object* object) {
        return object != nullptr && object->activeInHierarchy();
    }

    // Works at 60 frames a second, rounds up and adds one frame, so a timer that ends exactly on
    // the limit has run out. For example, 0.5 seconds gives 30 + 1 = 31 frames.
    void Seconds(float seconds) { world.Frames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }

    // Frames until the coin (or gem) counters have counted everything in flight.
    bool UntilCountsDone(int maxFrames = 600) {
        // Both the counters and the amounts still being rewarded have to be at rest, since a
        // counter may stand still while coins are on their way to it. Without a panel there is
        // nothing to wait for. The default limit of 600 frames is ten seconds at 60 frames a
        // second.
        return world.RunUntil(
            [this] {
                return panel == nullptr ||
                       (!panel->coinCounter->IsCounting() && !panel->gemCounter->IsCounting() &&
                        panel->CoinsRewarding() == 0 && panel->GemsRewarding() == 0);
            },
            maxFrames);
    }

    void RaiseLevelTo(int level) {
        // Climbs through the save's own level step, one level at a time, and relies on each step
        // raising Level(). A save already at or above the wanted level is left alone; it is never
        // lowered.
        while (save->Level() < level)
            save->OnLevelDone();
    }

    Zg::ADManager& Device() { return Zg::ADManager::Instance(); }

    // Placements the device was asked to open under that name.
    int PlaquesOpened(const std::string& adName) const {
        // Compares whole log lines, so a placement whose name merely starts with adName isn't
        // counted. The text has to match the logged line letter for letter, spelling included; if
        // the two drift apart, the count falls to zero.
        int opened = 0;
        for (const engine::LogLine& line : log.Lines())
            opened += line.text == "ADManger OpenAd : " + adName ? 1 : 0;
        return opened;
    }

    int SoundPlays(const AudioSfx& sfx) {
        return world.GetSystem<engine::AudioSystem>().PlayCount(sfx.name);
    }

    // A copy of the item template in the play field, as the build area holds it.
    Item* FinishedItem(const std::string& id) {
        // Gives null for an id the database doesn't know. Otherwise the caller gets a fresh copy,
        // and the template in the house stays as it was.
        Item* fab = nullptr;
        if (!itemDB->TryGetItemFab(ItemId(id), fab) || fab == nullptr)
            return nullptr;
        return world.Instantiate(*fab);
    }

    // Declared first, so it is constructed before the other members here and already captures
    // while the constructor body sets up the world.
    engine::LogCapture log;
    std::shared_ptr<TavrelConfig> config = std::make_shared<TavrelConfig>();
    std::shared_ptr<ItemDB> itemDB = std::make_shared<ItemDB>();
    std::shared_ptr<EconomyManager> economy = std::make_shared<EconomyManager>();
    std::shared_ptr<ChallengeDB> challengeDB = std::make_shared<ChallengeDB>();
    std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
    std::shared_ptr<Tavrel::Base::FloatValue> boxProgress =
        std::make_shared<Tavrel::Base::FloatValue>();
    // The show and hide events share one type, as do the two auto build values and the two item
    // events. Mixing up a pair still compiles, so take care when assigning them.
    std::shared_ptr<TapTutorialEvent> showTutorial = std::make_shared<TapTutorialEvent>();
    std::shared_ptr<TapTutorialEvent> hideTutorial = std::make_shared<TapTutorialEvent>();
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOn =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildClosed =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<ItemEvent> itemCollect = std::make_shared<ItemEvent>();
    std::shared_ptr<ItemEvent> itemSell = std::make_shared<ItemEvent>();
    std::shared_ptr<AudioSfx> tapSfx = std::make_shared<AudioSfx>("ButtonTap");
    std::shared_ptr<AudioSfx> claimX2Sfx = std::make_shared<AudioSfx>("ClaimX2");
    std::shared_ptr<AudioSfx> claimTimingSfx = std::make_shared<AudioSfx>("ClaimTiming");
    AudioSfxGroup sfxs;
    content::ScreenAssets assets;
    std::shared_ptr<Tavrel::Base::UiElementsCollection> collection =
        std::make_shared<Tavrel::Base::UiElementsCollection>();
    Tavrel::Base::UiManager* ui = nullptr;
    // Null until ShowPanel has run. Both raw pointers refer to components that belong to the
    // world, so the fixture doesn't delete them.
    IngamePanel* panel = nullptr;

  private:
    // Living (open from the start): sofa, lamp. Kitchen (locked): table.
    void BuildHouse() {
        // The rarities come first because the AddItem calls below take them from the database.
        itemDB->common = data_test::Rarity("Common");
        itemDB->rare = data_test::Rarity("Rare");
        itemDB->epic = data_test::Rarity("Epic");
        itemDB->special = data_test::Rarity("Special");
        itemDB->pet = data_test::Rarity("Pet");
        engine::Object* houseObject = world.CreateTemplate("House");
        itemDB->house = engine::Ref<House>(houseObject->AddComponent<House>());
        Room* living = data_test::AddRoom(*houseObject, "Room_Living", livingGroup);
        data_test::AddItem(world, &living->gameObject(), "Item_Sofa", itemDB->common,
                           {"Sofa_Base", "Sofa_Back"});
        data_test::AddItem(world, &living->gameObject(), "Item_Lamp", itemDB->rare, {"Lamp_Pole"});
        Room* kitchen = data_test::AddRoom(*houseObject, "Room_Kitchen", kitchenGroup);
        data_test::AddItem(world, &kitchen->gameObject(), "Item_Table", itemDB->common,
                           {"Table_Top"});
        // Runs last, once the house holds both rooms and their items.
        itemDB->Init();
    }

  protected:
    // Declared below the code that uses them, yet ready in time: members are initialised before
    // the constructor body calls BuildHouse.
    std::shared_ptr<ItemGroupDefinition> livingGroup = data_test::Group("Living");
    std::shared_ptr<ItemGroupDefinition> kitchenGroup = data_test::Group("Kitchen");
};

}  // namespace screens_test
