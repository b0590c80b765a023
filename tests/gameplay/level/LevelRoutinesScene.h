/*
 * The fixture writes a save file, assembles a playable level and house in code, and gives tests
 * short questions about what is on screen and ways to drive it. Start() does the work in a fixed
 * order, because later builders use the pointers that earlier ones leave in the fields. Most
 * objects are switched off while they are wired, and Main is switched on last, so that the first
 * frame finds everything in place. The data objects, such as the item database and the game state,
 * are shared by the mode, the level and the screens, which therefore see the same values.
 */
#pragma once
// A small play scene for the routines of the level loop, wired as the game's
// scene wires it: the save, the routine runner, the screen manager with the
// in-level panel, the key, item-complete, house and prize-machine screens,
// and the level mode (current through Main's controller) with its cameras,
// its fade to the house and the level with a build area of two slots, the
// box queue and the prize machine. The house's back button answers the level
// mode, as in the game.
//
// The house: "Room_Living" (open from the start) with Item_Sofa (two parts),
// Item_Lamp (one part) and the pet "Pet_Cat"; "Room_Kitchen" (opens at level
// 11) with Item_Table.
//
// The run starts at level 10 and Start() finishes that level, so the save
// stands at 11 with the kitchen due: the loop's next step then shows itself,
// as ContinueToNextLevel opens the kitchen and first shows the key.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/modes/GameModeController.h"
#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "content/HouseContent.h"
#include "content/ScreenContent.h"
#include "content/SupplyContent.h"
#include "data/DataTestSupport.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ChallengeDB.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "data/save/SaveGameManager.h"
#include "data/save/SlotData.h"
#include "data/tuning/Variables.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/level/GameState.h"
#include "gameplay/level/ItemEvent.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/Main.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/house/House.h"
#include "meta/house/Pet.h"
#include "meta/house/PetData.h"
#include "meta/house/Room.h"
#include "meta/house/TestVariables.h"
#include "meta/house/ToHouseTransition.h"
#include "meta/orders/OrderManager.h"
#include "meta/prizes/NineSlotMachine.h"
#include "meta/prizes/NineSlotOverlay.h"
#include "meta/screens/BuildSubHouse.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/HouseOverlay.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/KeyOverlay.h"
#include "meta/screens/TavrelButton.h"
#include "publisher/GameTest.h"

namespace routines_test {

// The ids double as object names: the pet test finds the cat in its room by looking for a child
// with the pet's id.
inline constexpr const char* kLiving = "Room_Living";
inline constexpr const char* kKitchen = "Room_Kitchen";
inline constexpr const char* kCat = "Pet_Cat";

struct SceneSettings {
    int level = 10;  // the saved level the run starts with
};

class LevelRoutinesScene : public ::testing::Test {
  protected:
    // Each switch is a function that is asked when the value is needed. The first one captures the
    // fixture, so a test may set itemToHouse after construction and still be heard; the others are
    // fixed so that no extra screen or offer comes between the steps under test.
    LevelRoutinesScene() {
        Kz::GameTest::isOppoChanel = false;
        config->itemToHouse = TavrelConfigBool([this] { return itemToHouse; });
        config->nineSlot = TavrelConfigBool([] { return false; });
        config->startOffer = TavrelConfigBool([] { return false; });
        config->autoOrderScreen = TavrelConfigBool([] { return false; });
        config->orderSetup = TavrelConfigInt([] { return 0; });
    }

    // Builds the scene, runs its first frames (Main enters the level mode)
    // and finishes the saved level.
    void Start(const SceneSettings& settings = {}) {
        // The folder and the file must be there before BuildSave switches the save manager on. For
        // level 10 the text becomes {"SaveData100": {"__type": "SaveData110", "value": {"level":
        // 10}}}; the three closing braces follow the number.
        engine::DataFolder::SetCurrent(folder.Path());
        testing_support::WriteFile(
            folder / "savegame.json",
            R"({"SaveData100": {"__type": "SaveData110", "value": {"level": )" +
                std::to_string(settings.level) + "}}}");
        // The order matters: BuildHouse fills the item database that the screens are given,
        // BuildScreens sets ui, whose panels BuildLevelMode walks through, and BuildLevelMode sets
        // mode, which BuildMain puts in the controller's list.
        BuildSave();
        BuildHouse();
        BuildScreens();
        BuildMainCamera();
        BuildLevelMode();
        BuildMain();
        world.Frame();  // Main starts and enters the level mode
        world.Frame();  // the play field starts
        // This has to come after the start-up frames. A save that already stands at 11 when the
        // game starts gets its kitchen opened silently, and then no key would be shown for the
        // tests to wait on.
        save->OnLevelDone();
    }

    // --- what the game shows

    House* TheHouse() const { return mode->GetHouse(); }
    // The house is looked up anew on each call and may be null, as some tests destroy it; the
    // helpers built on this one then answer null or false instead of failing.
    HouseOverlay* HouseScreen() const {
        return TheHouse() != nullptr ? TheHouse()->Overlay() : nullptr;
    }
    // Null when the current panel is of another type, which is why BuildSub checks it before
    // asking for the sub-panel.
    IngamePanel* Panel() const { return ui->GetCurrentPanelAs<IngamePanel>(); }
    BuildSubPanel* BuildSub() const {
        return Panel() != nullptr ? Panel()->GetSubPanel<BuildSubPanel>() : nullptr;
    }
    // BuildLevelMode hands neither the area nor the queue to the level; both only stand beneath
    // its object, and the level is asked for them here.
    ItemBuildArea* Area() const { return level->BuildArea(); }
    BoxQueue* Queue() const { return level->GetBoxQueue(); }
    ToHouseTransition* Fade() const { return mode->toHouseTransition.Get(); }
    Room* RoomOf(const char* id) const {
        return TheHouse() != nullptr ? TheHouse()->GetRoom(RoomId(id)) : nullptr;
    }

    // Null counts as not shown, and so does a component whose own object is on beneath a parent
    // that is off.
    static bool Shown(const engine::Component* component) {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }
    bool HouseOn() const { return Shown(TheHouse()); }
    bool HouseScreenShown() const { return Shown(HouseScreen()); }
    bool BackButtonShown() const {
        return HouseScreen() != nullptr && HouseScreenShown() && HouseScreen()->IsBackBtnShown();
    }
    // Covered means that the screen is black. FadeActive is wider: it is also true while the cover
    // is still coming or going, so "not active" is the check for a clear screen.
    bool Covered() const { return Fade() != nullptr && Fade()->IsOn(); }
    bool FadeActive() const { return Shown(Fade()); }
    // Looks at the camera's own switch, not at its parents, and is false for a name that AddCamera
    // was never given.
    bool ActiveCamera(const char* name) const {
        const engine::VirtualCamera* camera = mode->GetCameraSystem()->GetCamera(name);
        return camera != nullptr && camera->gameObject().activeSelf();
    }
    // The loop took its next step: the kitchen due at level 11 starts opening.
    bool LoopWentOn() const { return ui->IsOverlayActive<KeyOverlay>(); }

    // --- driving

    void RunSeconds(float seconds) { world.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Steps frames until the condition holds; false after `seconds` of game time.
    template <class F>
    bool RunUntil(F condition, float seconds = 10.0f) {
        // Game time is counted at 60 frames a second. The cast cuts fractions off and the extra
        // frame makes up for it: half a second gives 30 + 1 = 31 frames.
        return world.RunUntil(condition, static_cast<int>(seconds * 60.0f) + 1);
    }

    // Presses a button the way a finger does; false when it may not be pressed.
    static bool Press(const TavrelButton* button) {
        // Goes through the UI click and not straight to the listeners, so a button that can't be
        // pressed makes the test fail instead of working anyway.
        return button != nullptr && button->Button() != nullptr &&
               engine::ui::Click(*button->Button());
    }

    // A finished item in the first build slot, as the last placed part leaves
    // it, then taken over by the level mode as the item-complete overlay
    // hands it on.
    Item* FinishedItemInSlot(const char* itemId, std::initializer_list<int> parts) {
        // The parts are indexes into the item's part names, so the sofa needs {0, 1} and the table
        // {0}. The slot is written to the save first and the area then builds the item from it,
        // which leaves both a saved slot and a live object for the collecting code to clear. The
        // result is null when the slot came up empty, so callers assert on it before they use it.
        const std::vector<int> placed(parts);
        save->SaveSlot(0, std::make_shared<SlotData>(ItemId(itemId), placed));
        Area()->UpdateSlotsFromSave();
        Item* item = Area()->Slots()[0]->GetItem();
        if (item != nullptr)
            item->transform().SetParent(&mode->transform(), true);
        return item;
    }
    bool SlotSaved(int index) const {
        // A slot whose entry is still there but has an empty item id counts as cleared, just like
        // one with no entry.
        std::shared_ptr<SlotData> stored;
        return save->TryGetSlotData(index, stored) && stored != nullptr && !stored->itemId.empty();
    }

    // A copy of the item template on the play field, as a won prize stands.
    Item* ItemOnField(const char* itemId) {
        // Makes a new object from the template, so flying or destroying it leaves the template in
        // the database alone. A failed lookup and an empty template both give null.
        Item* fab = nullptr;
        if (!itemDB->TryGetItemFab(ItemId(itemId), fab) || fab == nullptr)
            return nullptr;
        return world.Instantiate(*fab);
    }

    // Within the fixture this name hides the Pet component class, which is why BuildHouse has to
    // write ::Pet.
    std::shared_ptr<PetData> Pet(const char* id) const {
        auto pet = std::make_shared<PetData>();
        pet->id = PetId(id);
        return pet;
    }

    // Declared before the world and so destroyed after it: the current data folder is still there
    // while the world's objects are taken down.
    testing_support::TempFolder folder;
    engine::World world;
    // Tests for missing targets read this, as a warning or error is part of the behaviour they
    // expect.
    engine::LogCapture log;
    bool itemToHouse = false;  // the configuration switch, read on every use
    std::shared_ptr<TavrelConfig> config = std::make_shared<TavrelConfig>();
    std::shared_ptr<ItemDB> itemDB = std::make_shared<ItemDB>();
    std::shared_ptr<EconomyManager> economy = std::make_shared<EconomyManager>();
    // One object handed to the mode, the level, the build area and the screens; a separate one for
    // any of them would cut it off from the state of the others.
    std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
    // This pointer and those below are set by Start() and belong to the world. Before Start() they
    // are null, and the helpers that go through mode, level or ui don't check for that.
    SaveGameManager* save = nullptr;
    Tavrel::Base::UiManager* ui = nullptr;
    engine::Camera* mainCamera = nullptr;
    LevelMode* mode = nullptr;
    Level* level = nullptr;
    NineSlotMachine* machine = nullptr;
    TavrelRoutineRunner* runner = nullptr;

  private:
    void BuildSave() {
        engine::Object* object = world.CreateObject("SaveGameManager");
        // The object is off while the component is added, so the save manager first wakes with its
        // config already set.
        object->SetActive(false);
        save = object->AddComponent<SaveGameManager>();
        save->config = config;
        object->SetActive(true);
        runner = world.CreateObject("TavrelRoutineRunner")->AddComponent<TavrelRoutineRunner>();
    }

    void BuildHouse() {
        // The rarities come first because the items below are given common and rare by pointer at
        // the moment they are added.
        itemDB->common = data_test::Rarity("Common");
        itemDB->rare = data_test::Rarity("Rare");
        itemDB->epic = data_test::Rarity("Epic");
        itemDB->special = data_test::Rarity("Special");
        itemDB->pet = data_test::Rarity("Pet");
        // This is the template the item database refers to. Tests look at the house that the level
        // mode returns, so they ask TheHouse() and keep no pointer from here.
        engine::Object* houseObject = world.CreateTemplate("House");
        auto* house = houseObject->AddComponent<House>();
        content::DressHouse(world, *houseObject, *house);
        itemDB->house = engine::Ref<House>(house);
        Room* living = data_test::AddRoom(*houseObject, kLiving, data_test::Group("Living"));
        data_test::AddItem(world, &living->gameObject(), "Item_Sofa", itemDB->common,
                           {"Sofa_Base", "Sofa_Back"});
        data_test::AddItem(world, &living->gameObject(), "Item_Lamp", itemDB->rare, {"Lamp_Pole"});
        engine::Object* cat = world.CreateObject(kCat, &living->gameObject());
        cat->AddComponent<::Pet>()->data = Pet(kCat);
        // The cat starts hidden, so when a test finds it active, the move into the room has
        // switched it on.
        cat->SetActive(false);
        Room* kitchen = data_test::AddRoom(*houseObject, kKitchen, data_test::Group("Kitchen"));
        // The kitchen stands 8 units to the side of the living room. With both rooms in one place,
        // a search for the room closest to the centre could not show which one the house was
        // focused on.
        kitchen->transform().SetLocalPosition({8.0f, 0.0f, 0.0f});
        data_test::AddItem(world, &kitchen->gameObject(), "Item_Table", itemDB->common,
                           {"Table_Top"});
    }

    TavrelButton* TemplateButton(engine::Object& parent, const std::string& name) {
        engine::Object* object = world.CreateObject(name, &parent);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        return object->AddComponent<TavrelButton>();
    }

    void BuildScreens() {
        economy->itemDB = itemDB;
        economy->config = config;
        auto screens = std::make_shared<Tavrel::Base::UiElementsCollection>();
        content::ScreenAssets assets;
        assets.gameState = gameState;
        assets.boxProgress = std::make_shared<Tavrel::Base::FloatValue>();
        assets.showTutorial = std::make_shared<TapTutorialEvent>();
        assets.hideTutorial = std::make_shared<TapTutorialEvent>();
        assets.autoBuildOn = std::make_shared<Tavrel::Base::BoolValue>();
        assets.autoBuildClosed = std::make_shared<Tavrel::Base::BoolValue>();
        assets.itemCollect = std::make_shared<ItemEvent>();
        assets.itemSell = std::make_shared<ItemEvent>();
        assets.itemDB = itemDB;
        assets.economy = economy;
        assets.challengeDB = std::make_shared<ChallengeDB>();
        // Fills the collection from the shared assets. The house overlay and the prize machine's
        // overlay are not among these templates and are appended afterwards; without them neither
        // could be shown.
        content::BuildScreenTemplates(world, assets, *screens);
        screens->panels.emplace_back(content::BuildHouseOverlayTemplate(world));
        engine::Object* nineSlot = world.CreateTemplate("NineSlotOverlay");
        nineSlot->AddComponent<engine::RectTransform>()->Stretch();
        screens->panels.emplace_back(nineSlot->AddComponent<NineSlotOverlay>());

        engine::Object* uiCamera = world.CreateObject("UiCamera");
        // Puts the UI camera 1000 units to the side, well away from the play field around the
        // origin that the main camera looks at.
        uiCamera->transform().SetPosition({1000.0f, 0.0f, 0.0f});
        auto* camera = uiCamera->AddComponent<engine::Camera>();
        engine::Object* host = world.CreateObject("Canvas");
        // The canvas stays off until the manager has its collection of templates, so the manager
        // never wakes with an empty one.
        host->SetActive(false);
        auto* canvas = host->AddComponent<engine::Canvas>();
        canvas->worldCamera = engine::Ref<engine::Camera>(camera);
        canvas->referenceResolution = {1080.0f, 1920.0f};
        host->AddComponent<engine::RectTransform>();
        ui = host->AddComponent<Tavrel::Base::UiManager>();
        ui->uiElements = screens;
        host->SetActive(true);
    }

    void BuildMainCamera() {
        engine::Object* camera = world.CreateObject("Main Camera");
        // The tag is what marks this camera as the main one, as opposed to the UI camera, which
        // has none. The prize tests expect a won prize to hang from this very camera.
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform().SetPosition({0.0f, 7.0f, -9.0f});
        // From a height of 7 the camera looks down at the floor point (0, 0, 0.5). The flight test
        // relies on this slope, since the ray through the house button must reach the floor; it
        // turns the camera upwards for the opposite case.
        camera->transform().LookAt({0.0f, 0.0f, 0.5f});
        mainCamera = camera->AddComponent<engine::Camera>();
    }

    void AddCamera(CameraSystem& system, const char* name) {
        engine::Object* object = world.CreateObject(name, &system.gameObject());
        system.cameras.emplace_back(object->AddComponent<engine::VirtualCamera>());
        // Cameras start switched off, so one that a test finds active was switched on by the game
        // code and not by this setup.
        object->SetActive(false);
    }

    void BuildSlot(engine::Object& area, int index) {
        engine::Object* object = world.CreateObject("BuildSlot" + std::to_string(index), &area);
        // Slot 0 is at x = 0 and slot 1 at x = 1.6. The colliders are 1.4 wide, so the first ends
        // at 0.7 and the second begins at 0.9: a touch can't hit both.
        object->transform().SetLocalPosition({static_cast<float>(index) * 1.6f, 0.0f, 0.0f});
        object->SetLayer(Tavrel::Base::Layers::ItemBuildSlot);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize({1.4f, 0.3f, 1.4f});
        auto* base = object->AddComponent<engine::MeshRenderer>();
        // The two materials are told apart by their place in the list, so SlotB stays first.
        base->SetSharedMaterials({std::make_shared<engine::Material>(nullptr, "SlotB"),
                                  std::make_shared<engine::Material>(nullptr, "SlotA")});
        auto* slot = object->AddComponent<ItemBuildSlot>();
        // The references are filled by hand with children made on the spot. The collider that
        // gives the slot its size is also the one it takes touches on.
        slot->slotBase = engine::Ref<engine::MeshRenderer>(base);
        slot->fxActive = engine::Ref<engine::Object>(world.CreateObject("FxActive", object));
        slot->progressText = engine::Ref<engine::Text>(
            world.CreateObject("Progress", object)->AddComponent<engine::Text>());
        slot->progressBg = engine::Ref<engine::SpriteRenderer>(
            world.CreateObject("ProgressBg", object)->AddComponent<engine::SpriteRenderer>());
        slot->animator = engine::Ref<engine::Animator>(object->AddComponent<engine::Animator>());
        slot->touchCollider = engine::Ref<engine::BoxCollider>(collider);
        slot->itemDB = itemDB;
    }

    void BuildLevelMode() {
        engine::Object* modeObject = world.CreateObject("LevelMode");
        // The mode stays off through the whole of this method, which holds back everything beneath
        // it as well. It is not switched on here; Main enters it in the first frame of Start().
        modeObject->SetActive(false);
        mode = modeObject->AddComponent<LevelMode>();
        mode->gameState = gameState;
        mode->config = config;
        mode->containerCamLookAt = std::make_shared<Tavrel::Base::PositionAndRotationValue>();
        mode->boxInput = std::make_shared<Tavrel::Base::BoolValue>();

        engine::Object* systemObject = world.CreateObject("CameraSystem", modeObject);
        auto* system = systemObject->AddComponent<CameraSystem>();
        // The routines ask for cameras by name, and the name of the object is all that identifies
        // one, so these strings have to match what the game code and the tests ask for.
        for (const char* name :
             {"StandardCam", "BoxQueueCam", "NineSlotCam", "HouseCam", "PetCarrierCam"})
            AddCamera(*system, name);
        mode->camSystem = engine::Ref<CameraSystem>(system);

        engine::Object* levelObject = world.CreateObject("Level", modeObject);
        level = levelObject->AddComponent<Level>();
        level->gameState = gameState;
        level->economyManager = economy;
        content::BoxQueueLayout layout;
        // Three guide poses in a row, 2 units apart along z, for the queue to line its boxes up
        // on.
        for (const float z : {0.0f, 2.0f, 4.0f}) {
            content::Pose pose;
            pose.position = {0.0f, 0.0f, z};
            layout.guides.push_back(pose);
        }
        content::BuildBoxQueue(world, levelObject, layout);
        engine::Object* areaObject = world.CreateObject("ItemBuildArea", levelObject);
        // A position of (0, 0, -1) puts slot 0 there and slot 1 at (1.6, 0, -1), in front of the
        // first queue guide at z = 0.
        areaObject->transform().SetPosition({0.0f, 0.0f, -1.0f});
        for (int i = 0; i < 2; ++i)
            BuildSlot(*areaObject, i);
        auto* area = areaObject->AddComponent<ItemBuildArea>();
        area->itemDB = itemDB;
        area->economyManager = economy;
        area->gameState = gameState;
        engine::Object* machineObject = world.CreateObject("NineSlotMachine", levelObject);
        machine = machineObject->AddComponent<NineSlotMachine>();
        level->nineSlotMachine = engine::Ref<NineSlotMachine>(machine);
        // The machine is off until a test calls Enter(), so a check that it has left the screen
        // means something only after that call.
        machineObject->SetActive(false);
        mode->level = engine::Ref<Level>(level);
        mode->toHouseTransition =
            engine::Ref<ToHouseTransition>(content::BuildToHouseTransition(world, modeObject));

        // The house's back button answers the level mode, as the scene wires it.
        for (const auto& panel : ui->uiElements->panels) {
            // Only the HouseOverlay among the panels has this button; the cast gives null for the
            // others, and they are passed over. The listener is added before Main starts, so it is
            // in place when the overlay is first shown.
            if (auto* houseScreen = dynamic_cast<HouseOverlay*>(panel.Get())) {
                if (TavrelButton* back = houseScreen->backAdvBtn.Get())
                    back->AddListener(mode, &LevelMode::ReturnFromHouse);
            }
        }
    }

    void BuildMain() {
        auto variables = std::make_shared<Variables>();
        variables->itemDB = itemDB;
        variables->economy = economy;
        variables->SetConfig(config);
        variables->SetEnvironments({std::make_shared<EnvironmentData>()});
        // The mode and Main get the same object, so a value changed through one is seen by the
        // other.
        mode->variables = variables;

        engine::Object* mainObject = world.CreateObject("Main");
        mainObject->SetActive(false);
        auto* controller = mainObject->AddComponent<Tavrel::Base::GameModeController>();
        // The mode is the only entry in the list, so it is the one Main enters at the start.
        controller->gameModeList.emplace_back(mode);
        auto* main = mainObject->AddComponent<Main>();
        main->variables = variables;
        main->testVariables = std::make_shared<TestVariables>();
        main->sfxs = std::make_shared<AudioSfxGroup>();
        main->config = config;
        main->orderManager = std::make_shared<OrderManager>();
        // The last step of the build: from here on the next frame starts Main, so whatever it
        // reads must be set above this line.
        mainObject->SetActive(true);
    }
};

}  // namespace routines_test
