/*
 * Builds a whole play scene in code and gives tests short calls to drive it and read it back. The
 * constructor lays down the save, Main, the interface and the level in that order, stepping a
 * frame before the level and another after it. Shared event and flag objects tie the parts
 * together: a widget button or the auto-build overlay raises one, a listener on the area object
 * hears it, and that calls a method of ItemBuildArea. Tests free or place a part, step frames
 * until the area or the coin counter is done, and then compare slots, widgets, sounds and the save
 * record.
 */
#pragma once
// One run of the play scene around the build area, built in the current
// World as the content builds the game's scene: the save, Main with the item
// database and the sounds, the screen manager with the in-level panel, the
// build overlay and the auto-build overlay, the level with the build area and
// its five slots, and the routine runner. A test makes one run, or two in a
// row over the same data folder to play a restart.
//
// The house holds four items: Item_Chair (Chair_Seat, Chair_Back), Item_Lamp
// (Lamp_Pole, Lamp_Shade, Lamp_Bulb), Item_Table (Table_Top, Table_Legs) and
// Item_Sofa (Sofa_Base); the coins-and-gems special item (part "Coins") is
// marked NoBuildItem.

#include <memory>
#include <string>
#include <vector>

#include "base/modes/GameModeController.h"
#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "base/values/BoolValue.h"
#include "data/DataTestSupport.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/Variables.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemForceField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/build/BuildOverlay.h"
#include "gameplay/build/BuildSlotUi.h"
#include "gameplay/build/BuildSlotUiAction.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/build/ItemBuildSlotEvent.h"
#include "gameplay/build/NoBuildItem.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/level/GameState.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/Main.h"
#include "meta/house/TestVariables.h"
#include "meta/orders/OrderManager.h"
#include "meta/screens/BuildSubAutoBuild.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/CoinCounter.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/TavrelButton.h"

namespace build_test {

using Tavrel::Base::Layers;

// BuildLevel spaces the slots 1.6 apart starting at -3.2, which centres a row of exactly five, so
// another count needs another offset there.
inline constexpr int kSlotCount = 5;

// Choices made before the scene exists. With sellInBuild the open slots offer Sell, without it
// Discard.
struct RunSettings {
    bool sellInBuild = false;
};

// Owns one World and everything in it. The game state listener keeps a pointer to the run, so a
// run must stay at one address for its whole life; the tests hold it in a unique_ptr.
class BuildAreaRun {
  public:
    // The order matters: BuildUi gives its buttons the tap sound that BuildMain creates, and the
    // level is added only after a frame in which Main has set up the databases that the area and
    // its slots work with.
    explicit BuildAreaRun(const RunSettings& settings = {}) {
        BuildSave();
        BuildMain(settings);
        BuildUi();
        world.Frame();  // Main starts: sounds registered, databases set up, level mode entered
        BuildLevel();
        world.Frame();  // the build area and its slots start
    }

    // --- driving

    // A freed part as the box lets it go: an object named after the part id
    // above the play field, remembered in the save as the free part.
    ItemPart* FreePart(const std::string& partId) {
        // The area is not told about this part. Called alone, it leaves the scene as it is when
        // the app quits with a part still in flight, which is how the restart cases use it.
        engine::Object* holder = world.CreateObject("FreePart");
        holder->transform().SetPosition({0.0f, 1.5f, 1.0f});
        ItemPart* part = data_test::AddPart(*holder, partId);
        save->SetFreePart(partId);
        return part;
    }

    // Frees the part and hands it to the area the way the level does.
    engine::Ref<ItemPart> Place(const std::string& partId, float delay = 0.0f) {
        ItemPart* part = FreePart(partId);
        // The reference is taken before the hand-over because the area may drop the part during
        // the call. It turns false once the part is destroyed, where a plain pointer would dangle.
        const engine::Ref<ItemPart> ref(part);
        area->PlacePart(part, delay);
        return ref;
    }

    // Steps frames until the area is done with its current part.
    bool Settle(int maxFrames = 240) {
        // Returns false when the frames run out. A part that finds no slot keeps the area in
        // PlacingPart, so tests of a waiting part step a fixed number of frames instead of calling
        // this.
        return world.RunUntil(
            [&] {
                return area->state() == ItemBuildArea::State::Normal &&
                       area->CurrentPart() == nullptr;
            },
            maxFrames);
    }

    // Steps frames until the in-level panel's coin count has been credited.
    bool CoinsCredited(int maxFrames = 900) {
        // Both halves are needed: the counter may be idle while coins are still owed to it, and it
        // may still be counting when none are owed. If no coins are on their way, the condition
        // already holds.
        return world.RunUntil(
            [&] { return !Coins()->IsCounting() && Panel()->CoinsRewarding() == 0; }, maxFrames);
    }

    // The index is not checked and must lie in 0 to kSlotCount - 1; a negative one would turn into
    // a huge unsigned number.
    ItemBuildSlot* Slot(int index) const {
        return area->Slots()[static_cast<std::size_t>(index)].Get();
    }
    // Coins() and CoinsCredited() go through this without a null check, so the in-level panel has
    // to be the current one when they are called.
    IngamePanel* Panel() const { return ui->GetCurrentPanelAs<IngamePanel>(); }
    CoinCounter* Coins() const { return Panel()->coinCounter.Get(); }
    BuildOverlay* Overlay() const { return ui->GetOverlay<BuildOverlay>(); }
    // The widget is looked up by its slot, not by number, so the answer does not depend on the
    // order in which the overlay made its widgets.
    BuildSlotUi* Widget(int index) const { return Overlay()->SlotUi(Slot(index)); }
    // The name of the action a slot's widget shows ("" for none).
    std::string ShownAction(int index) const {
        // The name is that of the button object made in BuildUi: Sell, Discard, PlacePart or
        // Unlock. Tests compare these strings, so renaming a button there changes what they see.
        const BuildSlotUiAction* action = Widget(index)->ShownAction();
        return action != nullptr ? action->gameObject().name() : "";
    }
    // A running total for this World. To count the sound of a single press, take the difference
    // between two calls.
    int Plays(const std::string& sound) {
        return world.GetSystem<engine::AudioSystem>().PlayCount(sound);
    }
    // The part ids shown by the slot's item instance, in part order.
    std::vector<std::string> ShownParts(int index) const {
        // Reads what the item instance in the slot has switched on, which is separate from the
        // save record that Saved() returns. A slot without an item gives an empty list.
        std::vector<std::string> shown;
        Item* item = Slot(index)->GetItem();
        if (item == nullptr)
            return shown;
        for (const std::string& id : item->GetPartIds()) {
            if (item->PartIsActive(id))
                shown.push_back(id);
        }
        return shown;
    }
    // The save's record of a slot, as it will be written.
    SlotData Saved(int index) const {
        const SaveData110 record = save->Snapshot();
        const auto i = static_cast<std::size_t>(index);
        // A record list shorter than the index reads as a blank SlotData, the same value an
        // emptied slot has, so tests need not care how long the stored list is.
        return i < record.buildSlots.size() ? record.buildSlots[i] : SlotData();
    }

    // Scene wiring exactly as authored: every slot action raises its event.
    std::shared_ptr<ItemBuildSlotEvent> sellEvent = std::make_shared<ItemBuildSlotEvent>();
    // Each event is one object held at two ends: BuildUi puts it into a widget action and
    // BuildLevel gives the same one to a listener. Two separate objects would leave the button
    // without effect on the area.
    std::shared_ptr<ItemBuildSlotEvent> discardEvent = std::make_shared<ItemBuildSlotEvent>();
    std::shared_ptr<ItemBuildSlotEvent> placePartEvent = std::make_shared<ItemBuildSlotEvent>();
    std::shared_ptr<ItemBuildSlotEvent> unlockEvent = std::make_shared<ItemBuildSlotEvent>();
    // Unlike the events above, this one is held by the slots themselves and not by a widget
    // button, since in auto-build mode the slot is what gets tapped.
    std::shared_ptr<ItemBuildSlotEvent> autoBuildTapped = std::make_shared<ItemBuildSlotEvent>();
    // The three flags run from the auto-build overlay to the area. The overlay and the listeners
    // must share these very objects, just as with the slot events.
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOn =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOff =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildClosed =
        std::make_shared<Tavrel::Base::BoolValue>();
    // The area reports through this value, and a listener added in BuildLevel copies each report
    // into states.
    std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
    std::shared_ptr<TapTutorialEvent> hideTutorial = std::make_shared<TapTutorialEvent>();
    // One config serves the save, the economy, the variables and Main, so a setting changed in
    // BuildMain is seen by all of them.
    std::shared_ptr<TavrelConfig> config = std::make_shared<TavrelConfig>();
    std::shared_ptr<ItemDB> itemDB = std::make_shared<ItemDB>();
    std::shared_ptr<EconomyManager> economy = std::make_shared<EconomyManager>();

    // Declared after the shared assets above: members are destroyed in reverse order, so the
    // assets are still there while the World and its objects are torn down.
    engine::World world;
    // These pointers do not own anything. They point at components inside the World, are filled in
    // by the Build methods, and are void once the run is gone.
    SaveGameManager* save = nullptr;
    Tavrel::Base::UiManager* ui = nullptr;
    engine::Camera* mainCamera = nullptr;
    Level* level = nullptr;
    ItemBuildArea* area = nullptr;
    // The reports in the order they came, so tests can check both the last one and how many there
    // were.
    std::vector<GameState> states;

  private:
    void BuildSave() {
        engine::Object* object = world.CreateObject("SaveGameManager");
        // The object is off while the component is added and switched on only after config is set,
        // so the save manager never becomes active without its config.
        object->SetActive(false);
        save = object->AddComponent<SaveGameManager>();
        save->config = config;
        object->SetActive(true);
    }

    // Adds a buildable item of common rarity. The order of the part list matters beyond looks: the
    // save stores a part as its index in the item, so Chair_Seat is 0 and Chair_Back is 1.
    Item* HouseItem(engine::Object& room, const std::string& id,
                    const std::vector<std::string>& parts) {
        engine::Object* object = world.CreateObject(id, &room);
        auto* item = object->AddComponent<Item>();
        item->rarity = itemDB->common;
        // Parts stand 0.3 apart from the left: two parts land at x = -0.3 and 0, three at -0.3, 0
        // and 0.3.
        float x = -0.3f;
        for (const auto& part : parts) {
            data_test::AddPart(*object, part, {0.2f, 0.2f, 0.2f}, {x, 0.1f, 0.0f});
            x += 0.3f;
        }
        return item;
    }

    void BuildMain(const RunSettings& settings) {
        // Copied into a local so that the lambda holds its own bool. The config outlives the
        // settings object, which may be a temporary of the constructor call, so capturing a
        // reference to it would dangle.
        const bool sell = settings.sellInBuild;
        config->sellInBuild = TavrelConfigBool([sell] { return sell; });
        economy->config = config;

        itemDB->common = data_test::Rarity("Common");
        // Only common gets progress colours, because the four house items are common. Tests look
        // for exactly this yellow and blue on a slot's progress label.
        itemDB->common->buildSlotProgressText = engine::Color::kYellow;
        itemDB->common->buildSlotProgressBg = engine::Color::kBlue;
        itemDB->rare = data_test::Rarity("Rare");
        itemDB->epic = data_test::Rarity("Epic");
        itemDB->special = data_test::Rarity("Special");
        itemDB->pet = data_test::Rarity("Pet");
        // The house is a template, a source for the database and not an object standing in the
        // scene. Slots show their own copies of its items.
        engine::Object* house = world.CreateTemplate("House");
        itemDB->house = engine::Ref<House>(house->AddComponent<House>());
        Room* living = data_test::AddRoom(*house, "Room_Living", data_test::Group("Living"));
        HouseItem(living->gameObject(), "Item_Chair", {"Chair_Seat", "Chair_Back"});
        HouseItem(living->gameObject(), "Item_Lamp", {"Lamp_Pole", "Lamp_Shade", "Lamp_Bulb"});
        HouseItem(living->gameObject(), "Item_Table", {"Table_Top", "Table_Legs"});
        HouseItem(living->gameObject(), "Item_Sofa", {"Sofa_Base"});
        Item* coins =
            data_test::AddItem(world, nullptr, "Item_CoinGems", itemDB->special, {"Coins"});
        // This component is what keeps the coins out of the slots. The item is still in the
        // database, so the part id is known, but a freed Coins part is dropped instead of placed.
        coins->gameObject().AddComponent<NoBuildItem>();
        itemDB->itemCoinGemsFab = engine::Ref<Item>(coins);
        itemDB->itemWrenchFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_Wrench", itemDB->special, {"Wrench"}));
        itemDB->itemBombFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_Bomb", itemDB->special, {"Bomb"}));
        itemDB->itemPetFab = engine::Ref<Item>(
            data_test::AddItem(world, nullptr, "Item_Pet", itemDB->pet, {"Carrier"}));

        // Main receives the same item database and economy that BuildLevel hands to the area and
        // the slots, so both sides look up the same items and prices.
        auto variables = std::make_shared<Variables>();
        variables->itemDB = itemDB;
        variables->economy = economy;
        variables->SetConfig(config);
        auto environment = std::make_shared<EnvironmentData>();
        environment->buildAreaA = engine::Color::kRed;
        environment->buildAreaB = engine::Color::kGreen;
        variables->SetEnvironments({environment});

        auto sounds = std::make_shared<AudioSfxGroup>();
        for (const char* id : {"ItemBuild", "ItemBuildFirst", "ItemBuildCompleted", "Tap"})
            sounds->soundFxs.push_back(std::make_shared<AudioSfx>(id));
        // Takes the last sound of the list, so Tap must stay at the end of the ids above. With
        // another id behind it every button would play that sound instead.
        tapSfx = sounds->soundFxs.back();

        engine::Object* camera = world.CreateObject("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform().SetPosition({0.0f, 6.0f, -9.0f});
        // The target is the position BuildLevel gives the area, so the slots are in view and a
        // slot's world position can be projected to a screen point for tapping.
        camera->transform().LookAt({0.0f, 0.0f, -1.0f});
        mainCamera = camera->AddComponent<engine::Camera>();

        engine::Object* modes = world.CreateObject("LevelMode");
        // The mode stays off here and is only entered in the controller's list. Main brings the
        // level mode in during the first frame.
        modes->SetActive(false);
        auto* levelMode = modes->AddComponent<LevelMode>();
        engine::Object* mainObject = world.CreateObject("Main");
        // Main and the mode controller share an object that stays off until the mode list, the
        // variables, the sounds and the order manager are all set. Switching it on earlier would
        // let them wake with empty fields.
        mainObject->SetActive(false);
        auto* controller = mainObject->AddComponent<Tavrel::Base::GameModeController>();
        controller->gameModeList.emplace_back(levelMode);
        auto* main = mainObject->AddComponent<Main>();
        main->variables = variables;
        main->testVariables = std::make_shared<TestVariables>();
        main->sfxs = sounds;
        main->config = config;
        main->orderManager = std::make_shared<OrderManager>();
        mainObject->SetActive(true);

        world.CreateObject("TavrelRoutineRunner")->AddComponent<TavrelRoutineRunner>();
    }

    // Needs tapSfx, so BuildMain must have run. The engine Button is the part a test clicks, and
    // TavrelButton beside it carries the sound.
    TavrelButton* AddButton(engine::Object& parent, const std::string& name) {
        engine::Object* object = world.CreateObject(name, &parent);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<TavrelButton>();
        button->tapSfx = tapSfx;
        return button;
    }

    // Makes the switched-off root of a screen that fills its parent. The roots are templates, so
    // tests reach the screens in use through ui, Panel() and Overlay() and not through the
    // pointers made while building.
    engine::Object* PanelTemplate(const std::string& name) {
        engine::Object* root = world.CreateTemplate(name);
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->Stretch();
        return root;
    }

    // Collects the screens first and creates the canvas with its manager last, since the manager
    // has to find the finished collection when it is switched on.
    void BuildUi() {
        auto screens = std::make_shared<Tavrel::Base::UiElementsCollection>();

        // The in-level panel: a coin counter that catches its bursts and the
        // build sub-panel with the auto-build button.
        engine::Object* panelRoot = PanelTemplate("IngamePanel");
        engine::Object* counterObject = world.CreateObject("CoinCounter", panelRoot);
        counterObject->AddComponent<engine::RectTransform>()->SetAnchoredPosition({400.0f, 800.0f});
        // This layer must match the one the coin burst collides with below. If only one of them is
        // changed, the coins fly past the counter.
        counterObject->SetLayer(Layers::UICoinCounter);
        auto* catcher = counterObject->AddComponent<engine::BoxCollider>();
        catcher->SetSize({200.0f, 200.0f, 200.0f});
        // Pulls the coins towards the counter, while the drag slows them so that they do not keep
        // circling it.
        auto* field = counterObject->AddComponent<engine::ParticleSystemForceField>();
        field->strength = 400.0f;
        field->drag = 4.0f;
        auto* label = world.CreateObject("Amount", counterObject)->AddComponent<engine::Text>();
        auto* counter = counterObject->AddComponent<CoinCounter>();
        counter->text = engine::Ref<engine::Text>(label);
        counter->collider = engine::Ref<engine::Collider>(catcher);
        counter->forceField = engine::Ref<engine::ParticleSystemForceField>(field);
        auto* burst = world.CreateTemplate("Coinsplosion")->AddComponent<engine::ParticleSystem>();
        burst->duration = 0.25f;
        burst->startSpeed = 5.0f;
        // The lifetime is far longer than the burst itself, 10 against 0.25, so that coins do not
        // vanish before they have reached the collider.
        burst->startLifetime = 10.0f;
        burst->collisionEnabled = true;
        burst->collidesWith = Layers::UICoinCounter.Mask();
        burst->collisionRadius = 1.0f;
        // One burst stands in for all three kinds, so whichever the counter picks behaves the
        // same.
        counter->coinsplosion = engine::Ref<engine::ParticleSystem>(burst);
        counter->coinsplosionWide = counter->coinsplosion;
        counter->coinsplosionStream = counter->coinsplosion;

        engine::Object* buildObject = world.CreateObject("BuildSubPanel", panelRoot);
        // The sub-panel starts hidden. It appears when a part waits for a slot, which tests check
        // through its active flag.
        buildObject->SetActive(false);
        auto* buildSub = buildObject->AddComponent<BuildSubPanel>();
        TavrelButton* autoButton = AddButton(*buildObject, "AutoBuild");
        // The animator records its triggers, and tests count the highlight trigger to see that the
        // button drew attention.
        autoButton->gameObject().AddComponent<engine::Animator>();
        autoButton->gameObject().SetActive(false);
        auto* autoBuild = autoButton->gameObject().AddComponent<BuildSubAutoBuild>();
        autoBuild->rvIcon =
            engine::Ref<engine::Object>(world.CreateObject("RvIcon", &autoButton->gameObject()));
        autoBuild->jiesuo =
            engine::Ref<engine::Object>(world.CreateObject("Locked", &autoButton->gameObject()));
        buildSub->autoBuild = engine::Ref<BuildSubAutoBuild>(autoBuild);
        auto* panel = panelRoot->AddComponent<IngamePanel>();
        panel->coinCounter = engine::Ref<CoinCounter>(counter);
        screens->panels.emplace_back(panel);

        // The build overlay and its widget template: four actions, each with its event.
        engine::Object* overlayRoot = PanelTemplate("BuildOverlay");
        auto* overlay = overlayRoot->AddComponent<BuildOverlay>();
        engine::Object* widgetRoot = world.CreateTemplate("BuildSlotUi");
        widgetRoot->AddComponent<engine::RectTransform>();
        auto* widget = widgetRoot->AddComponent<BuildSlotUi>();
        // Builds one action button. Its name is what ShownAction() reports, it starts switched off
        // so that a new widget offers nothing, and its event is what ties the press to the area.
        const auto action = [&](const char* name, std::shared_ptr<ItemBuildSlotEvent> event) {
            TavrelButton* button = AddButton(*widgetRoot, name);
            button->gameObject().SetActive(false);
            auto* slotAction = button->gameObject().AddComponent<BuildSlotUiAction>();
            slotAction->buildSlotEvent = std::move(event);
            return engine::Ref<BuildSlotUiAction>(slotAction);
        };
        widget->actionSell = action("Sell", sellEvent);
        widget->actionDiscard = action("Discard", discardEvent);
        widget->actionPlacePart = action("PlacePart", placePartEvent);
        widget->actionUnlock = action("Unlock", unlockEvent);
        // The hat is a child of the unlock button, so it appears and disappears together with that
        // action.
        widget->unlockHat = engine::Ref<engine::Transform>(
            &world.CreateObject("UnlockHat", &widget->actionUnlock->gameObject())->transform());
        // The overlay makes one widget from this template for each slot it is given.
        overlay->slotUiFab = engine::Ref<BuildSlotUi>(widget);
        // Overlays go into the same list as the panel; the manager tells them apart by the type
        // that is asked for.
        screens->panels.emplace_back(overlay);

        auto* autoOverlay = PanelTemplate("AutoBuildOverlay")->AddComponent<AutoBuildOverlay>();
        autoOverlay->autoBuildOn = autoBuildOn;
        autoOverlay->autoBuildOff = autoBuildOff;
        autoOverlay->autoBuildOClosed = autoBuildClosed;
        screens->panels.emplace_back(autoOverlay);

        // The interface camera looks at its canvas far from the play field.
        engine::Object* uiCamera = world.CreateObject("UiCamera");
        uiCamera->transform().SetPosition({1000.0f, 0.0f, 0.0f});
        auto* cameraComponent = uiCamera->AddComponent<engine::Camera>();
        engine::Object* host = world.CreateObject("Canvas");
        // The canvas object is off until its camera and the manager's collection are set, and is
        // then switched on in one go.
        host->SetActive(false);
        auto* canvas = host->AddComponent<engine::Canvas>();
        canvas->worldCamera = engine::Ref<engine::Camera>(cameraComponent);
        host->AddComponent<engine::RectTransform>();
        ui = host->AddComponent<Tavrel::Base::UiManager>();
        ui->uiElements = screens;
        host->SetActive(true);
        // The in-level panel has to be shown here, because Panel() and Coins() expect it to be the
        // current one from the first frame on.
        ui->ShowPanel<IngamePanel>();
    }

    void BuildLevel() {
        engine::Object* levelObject = world.CreateObject("Level");
        // Everything below is wired while the level is off. Switching it on at the end lets the
        // area and all five slots wake together with their fields and listeners complete.
        levelObject->SetActive(false);
        level = levelObject->AddComponent<Level>();
        engine::Object* areaObject = world.CreateObject("ItemBuildArea", levelObject);
        areaObject->transform().SetPosition({0.0f, 0.0f, -1.0f});
        for (int i = 0; i < kSlotCount; ++i) {
            engine::Object* slotObject = world.CreateObject("Slot" + std::to_string(i), areaObject);
            // Slot 0 stands at x = -3.2, slot 2 at 0 and slot 4 at 3.2. The colliders are 1.4
            // wide, which leaves a gap of 0.2 between neighbours, so a tap cannot fall on two
            // slots.
            slotObject->transform().SetLocalPosition(
                {static_cast<float>(i) * 1.6f - 3.2f, 0.0f, 0.0f});
            slotObject->SetLayer(Layers::ItemBuildSlot);
            auto* collider = slotObject->AddComponent<engine::BoxCollider>();
            collider->SetSize({1.4f, 0.3f, 1.4f});
            auto* base = slotObject->AddComponent<engine::MeshRenderer>();
            // SlotB is at index 0 and SlotA at index 1, the reverse of what the names suggest, so
            // mind the order when reading a material by its place.
            base->SetSharedMaterials({std::make_shared<engine::Material>(nullptr, "SlotB"),
                                      std::make_shared<engine::Material>(nullptr, "SlotA")});
            auto* anim = slotObject->AddComponent<engine::Animator>();
            engine::Object* fx = world.CreateObject("FxActive", slotObject);
            auto* text = world.CreateObject("Progress", slotObject)->AddComponent<engine::Text>();
            auto* bg = world.CreateObject("ProgressBg", slotObject)
                           ->AddComponent<engine::SpriteRenderer>();
            auto* slot = slotObject->AddComponent<ItemBuildSlot>();
            slot->slotBase = engine::Ref<engine::MeshRenderer>(base);
            slot->fxActive = engine::Ref<engine::Object>(fx);
            slot->progressText = engine::Ref<engine::Text>(text);
            slot->progressBg = engine::Ref<engine::SpriteRenderer>(bg);
            slot->animator = engine::Ref<engine::Animator>(anim);
            // The collider is the one added above on the slot's own object and layer; it is the
            // target for taps in auto-build mode.
            slot->touchCollider = engine::Ref<engine::BoxCollider>(collider);
            slot->autoBuildTapped = autoBuildTapped;
            slot->itemDB = itemDB;
        }
        // The slots are not handed over by name here. They are the area's child objects, created
        // before it, and tests rely on Slots() giving them in creation order.
        area = areaObject->AddComponent<ItemBuildArea>();
        area->itemDB = itemDB;
        area->economyManager = economy;
        area->gameState = gameState;
        area->hideTutorial = hideTutorial;
        // Joins an event to a method of the area by adding a listener component to the area's
        // object. Every event gets a listener of its own, so several can sit on that one object.
        const auto listen = [&](std::shared_ptr<ItemBuildSlotEvent> event,
                                void (ItemBuildArea::*method)(engine::Ref<ItemBuildSlot>)) {
            auto* listener = areaObject->AddComponent<ItemBuildSlotEventListener>();
            listener->value = std::move(event);
            listener->onValueChanged.AddListener(area, method);
        };
        listen(sellEvent, &ItemBuildArea::OnSellSlotTapped);
        listen(discardEvent, &ItemBuildArea::OnDiscardSlotTapped);
        listen(unlockEvent, &ItemBuildArea::OnUnlockSlotTapped);
        listen(autoBuildTapped, &ItemBuildArea::OnAutoBuildTapped);
        // The same joint for the overlay's flags, whose listeners pass a bool and not a slot.
        const auto flag = [&](std::shared_ptr<Tavrel::Base::BoolValue> value,
                              void (ItemBuildArea::*method)(bool)) {
            auto* listener = areaObject->AddComponent<Tavrel::Base::BoolValueListener>();
            listener->value = std::move(value);
            listener->onValueChanged.AddListener(area, method);
        };
        flag(autoBuildOn, &ItemBuildArea::OnAutoBuildOn);
        flag(autoBuildOff, &ItemBuildArea::OnAutoBuildOff);
        flag(autoBuildClosed, &ItemBuildArea::OnAutoBuildClosed);
        // Added before the level is switched on, so that a report made while the area starts is
        // recorded too. The handler captures this and is the reason why a run must not be moved.
        gameState->AddListener(
            engine::Handler<GameState>([this](GameState s) { states.push_back(s); }));
        levelObject->SetActive(true);
    }

    // Set in BuildMain and read by AddButton for every button made in BuildUi.
    std::shared_ptr<AudioSfx> tapSfx;
};

}  // namespace build_test
