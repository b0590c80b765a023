/*
 * Builds the main scene in code: camera, save manager, shakes, screens, level mode with its play
 * field, and last the object that runs Main. The parts are tied together by one SceneValues, whose
 * shared pointers go to the screens on one side and to the mode, level and build area on the
 * other, with Listen joining an event to a method. Order matters: the shared events are settled
 * before they are copied, screens and mode exist before buttons are wired, and Main's object is
 * switched on at the very end. Several objects stay inactive until their components have been
 * filled.
 */
#include "content/MainScene.h"

#include <memory>
#include <string>

#include "base/camera/SimpleVistarigShakeManager.h"
#include "base/follow/PositionAndRotationUpdater.h"
#include "base/modes/GameModeController.h"
#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "content/GameContent.h"
#include "content/HouseContent.h"
#include "content/OrderScreenContent.h"
#include "content/ScreenContent.h"
#include "content/ScreenWidgets.h"
#include "content/SupplyContent.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/Variables.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/Transposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/input/SelectByFinger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/build/ItemBuildSlotEvent.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/camera/IngameCam.h"
#include "gameplay/fx/FreePartBounce.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/input/FingoDragMoveOrbitalCamera.h"
#include "gameplay/input/FingoDragQuaternion.h"
#include "gameplay/level/GameState.h"
#include "gameplay/level/ItemEvent.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/Main.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/house/RoomEvent.h"
#include "meta/house/TestVariables.h"
#include "meta/orders/OrderManager.h"
#include "meta/prizes/NineSlotMachine.h"
#include "meta/screens/BuildSubHouse.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/HouseOverlay.h"
#include "meta/screens/IngamePanel.h"
#include "publisher/MyTipManager.h"

namespace content {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vector3;
using Tavrel::Base::Layers;

// Used for the loop that creates the slots, for centring their row and for the limit given to the
// save manager, so a change here reaches all three.
constexpr int kBuildSlots = 5;
constexpr float kSlotSpacing = 1.6f;

// The value assets one scene shares between its tellers and listeners.
struct SceneValues {
    // The screens, the level, the build area and the level mode hold this same pointer, so a state
    // set by one is seen by the others.
    std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
    std::shared_ptr<Tavrel::Base::IntValue> movesLeft = std::make_shared<Tavrel::Base::IntValue>();
    // Held by both the level and the screens, which is how the two share the box's progress
    // without a reference to each other.
    std::shared_ptr<Tavrel::Base::FloatValue> boxProgress =
        std::make_shared<Tavrel::Base::FloatValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> boxCompleted =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> boxInput = std::make_shared<Tavrel::Base::BoolValue>();
    // Links the level mode to the ContainerCam: the mode holds this value, and an updater on the
    // object that the camera looks at holds it too.
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> containerCamLookAt =
        std::make_shared<Tavrel::Base::PositionAndRotationValue>();
    // The screens receive this event and the next one, and the level mode listens to both with
    // CollectItem and SellItem.
    std::shared_ptr<ItemEvent> itemCollect = std::make_shared<ItemEvent>();
    std::shared_ptr<ItemEvent> itemSell = std::make_shared<ItemEvent>();
    // Shared with the boxes' hint anchors and the special contents.
    std::shared_ptr<TapTutorialEvent> showTutorial;
    // This one and showTutorial start out null, unlike the other members, because BuildMainScene
    // first looks whether the box assets bring their own pair.
    std::shared_ptr<TapTutorialEvent> hideTutorial;
    // The screens get the three auto-build values, and the build area has a separate listener for
    // each of them.
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOn =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOff =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildClosed =
        std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<ItemBuildSlotEvent> slotSell = std::make_shared<ItemBuildSlotEvent>();
    std::shared_ptr<ItemBuildSlotEvent> slotDiscard = std::make_shared<ItemBuildSlotEvent>();
    std::shared_ptr<ItemBuildSlotEvent> slotPlacePart = std::make_shared<ItemBuildSlotEvent>();
    std::shared_ptr<ItemBuildSlotEvent> slotUnlock = std::make_shared<ItemBuildSlotEvent>();
    // Goes to the build slots themselves, not to the screens as the four slot events above do; the
    // build area listens to it.
    std::shared_ptr<ItemBuildSlotEvent> autoBuildTapped = std::make_shared<ItemBuildSlotEvent>();
    // The house screens hold both room events; the level mode listens to this one.
    std::shared_ptr<RoomEvent> roomUpgraded = std::make_shared<RoomEvent>();
    std::shared_ptr<RoomEvent> roomOpened = std::make_shared<RoomEvent>();
};

// Walks the list and returns the first sound whose name equals the id, skipping null entries.
// Without a list or a match the result is null, and BuildScreens passes it on as it is, so a
// misspelt id shows as an absent sound and not as an error here.
std::shared_ptr<AudioSfx> Sound(const GameAssets& assets, std::string_view id) {
    if (assets.sfxs != nullptr) {
        for (const auto& sfx : assets.sfxs->soundFxs) {
            if (sfx != nullptr && sfx->name == id)
                return sfx;
        }
    }
    return nullptr;
}

// A listener component on `host` that calls `method` of `target` with each value.
template <class L, class V, class T, class A>
void Listen(Object& host, std::shared_ptr<V> value, T* target, void (T::*method)(A)) {
    // Only the listener type has to be named by the caller; the value, target and argument types
    // are deduced. In each use here the target is a component of the host itself, so the listener
    // and the object behind its plain pointer belong to the same owner.
    auto* listener = host.AddComponent<L>();
    listener->value = std::move(value);
    listener->onValueChanged.AddListener(target, method);
}

engine::Camera* BuildMainCamera(engine::World& world) {
    Object* object = world.CreateObject("Main Camera");
    // The tag is what marks this camera as the main one; the interface camera made in
    // BuildInterface does not get it.
    object->SetTag(engine::Camera::kMainCameraTag);
    // Position and look-at point are the same as those of StandardCam in BuildCameras, so the view
    // already matches that camera before any virtual camera takes over. Change the two together.
    object->transform().SetPosition({0.0f, 7.0f, -9.0f});
    object->transform().LookAt({0.0f, 0.0f, 0.5f});
    auto* camera = object->AddComponent<engine::Camera>();
    auto* brain = object->AddComponent<engine::CameraBrain>();
    // Applies to switches between the virtual cameras that CameraSystem lists: they ease in and
    // out over 0.6 instead of cutting.
    brain->defaultBlend = {engine::CameraBlendStyle::EaseInOut, 0.6f};
    return camera;
}

void BuildShakes(engine::World& world) {
    Object* shakes = world.CreateObject("CameraShakes");
    // Inactive until the six sources and their manager are in place, so the manager does not
    // become active with only part of its children.
    shakes->SetActive(false);
    // The object's name is the only thing that tells one source from another here, so a renamed
    // key has to be renamed wherever a shake is asked for.
    for (const char* key : {"StyroBop", "StyroExplode", "StyroFailure", "BuildPartAdded",
                            "PlaceItemInRoom", "RoomChainOpen"})
        world.CreateObject(key, shakes)->AddComponent<engine::ImpulseSource>();
    shakes->AddComponent<Tavrel::Base::SimpleVistarigShakeManager>();
    shakes->SetActive(true);
}

// --------------------------------------------------------------------------- interface

std::shared_ptr<Tavrel::Base::UiElementsCollection> BuildScreens(engine::World& world,
                                                                 const GameAssets& assets,
                                                                 const SceneValues& values) {
    // One collection is filled by three builders in turn: general screens, house screens and order
    // screens. BuildInterface then gives it to the UiManager.
    auto screens = std::make_shared<Tavrel::Base::UiElementsCollection>();
    // Carries the shared values into the screen templates. The events set here must be the ones
    // from SceneValues: with fresh ones the screens would raise events that neither the mode nor
    // the build area listens to.
    ScreenAssets s;
    s.gameState = values.gameState;
    s.boxProgress = values.boxProgress;
    s.showTutorial = values.showTutorial;
    s.hideTutorial = values.hideTutorial;
    s.autoBuildOn = values.autoBuildOn;
    s.autoBuildOff = values.autoBuildOff;
    s.autoBuildClosed = values.autoBuildClosed;
    s.itemCollect = values.itemCollect;
    s.itemSell = values.itemSell;
    s.itemDB = assets.data.itemDB;
    s.economy = assets.data.economy;
    s.tapSfx = Sound(assets, "Tap");
    s.claimX2Sfx = Sound(assets, "ClaimX2");
    s.claimTimingSfx = Sound(assets, "ClaimTiming");
    s.slotSell = values.slotSell;
    s.slotDiscard = values.slotDiscard;
    s.slotPlacePart = values.slotPlacePart;
    s.slotUnlock = values.slotUnlock;
    BuildScreenTemplates(world, s, *screens);
    HouseScreenAssets house;
    house.roomUpgradePrices = assets.data.roomUpgradePrices;
    house.roomUpgraded = values.roomUpgraded;
    house.roomOpened = values.roomOpened;
    // Reuses the sound found above, so the list is searched once for the three groups of screens.
    house.tapSfx = s.tapSfx;
    house.itemDB = assets.data.itemDB;
    BuildHouseScreenTemplates(world, house, *screens);

    OrderScreenAssets orders;
    orders.orderManager = assets.orders.orderManager;
    // Without an order manager the free and epic orders keep their defaults, and the order screens
    // are built all the same.
    if (assets.orders.orderManager != nullptr) {
        orders.freeOrder = assets.orders.orderManager->free;
        orders.epicOrder = assets.orders.orderManager->epic;
    }
    orders.itemDB = assets.data.itemDB;
    orders.economy = assets.data.economy;
    orders.tapSfx = s.tapSfx;
    orders.moneySpent = assets.moneySpent;
    BuildOrderScreenTemplates(world, orders, *screens);
    return screens;
}

void BuildInterface(engine::World& world, const GameAssets& assets, const SceneValues& values) {
    // The interface camera looks at its canvas far from the play field.
    Object* uiCamera = world.CreateObject("UiCamera");
    uiCamera->transform().SetPosition({1000.0f, 0.0f, 0.0f});
    auto* camera = uiCamera->AddComponent<engine::Camera>();
    Object* host = world.CreateObject("Canvas");
    // The canvas stays inactive while the camera, the resolution and the screen collection are
    // set, so the UiManager has its screens by the time it becomes active. The tip is added
    // afterwards, when the canvas is already on.
    host->SetActive(false);
    auto* canvas = host->AddComponent<engine::Canvas>();
    canvas->worldCamera = Ref<engine::Camera>(camera);
    canvas->referenceResolution = {1080.0f, 1920.0f};
    host->AddComponent<engine::RectTransform>();
    auto* ui = host->AddComponent<Tavrel::Base::UiManager>();
    ui->uiElements = BuildScreens(world, assets, values);
    host->SetActive(true);

    // The tip that a short message shows over every screen.
    Object* tip = content::widgets::Widget(*host, "Tip", content::widgets::kCentre, {0.0f, 300.0f},
                                           {800.0f, 120.0f});
    // The manager sits on an object of its own and not on the tip, so hiding the tip does not
    // switch off the manager that is to show it.
    auto* tips =
        world.CreateObject(Kz::MyTipManager::kObjectName)->AddComponent<Kz::MyTipManager>();
    tips->tipText = Ref<engine::Text>(content::widgets::Label(*tip, "Text", ""));
    tips->tipGo = Ref<Object>(tip);
    // Hidden until a message needs it; the references above are set first and stay valid while it
    // is inactive.
    tip->SetActive(false);
}

// The buttons of screen templates that the level mode answers.
void WireScreenButtons(const Tavrel::Base::UiManager& ui, LevelMode& mode) {
    // Runs after both the interface and the level mode are built, since it joins the buttons of
    // one to methods of the other. An absent collection, an empty panel entry or an unset button
    // is passed over.
    if (ui.uiElements == nullptr)
        return;
    for (const auto& panel : ui.uiElements->panels) {
        Tavrel::Base::BasePanel* screen = panel.Get();
        if (screen == nullptr)
            continue;
        // A house part can sit anywhere inside a screen, so the screen's children are searched and
        // each part found gets its own listener.
        for (BuildSubHouse* house :
             screen->gameObject().GetComponentsInChildren<BuildSubHouse>(true)) {
            if (TavrelButton* button = house->goToHouse.Get())
                button->AddListener(&mode, &LevelMode::GoToHouse);
        }
        // The house overlay, in contrast, is the screen itself, so a cast of the panel is enough;
        // it gives null for the other screens.
        if (auto* houseOverlay = dynamic_cast<HouseOverlay*>(screen)) {
            if (TavrelButton* back = houseOverlay->backAdvBtn.Get())
                back->AddListener(&mode, &LevelMode::ReturnFromHouse);
        }
    }
}

// --------------------------------------------------------------------------- cameras

engine::VirtualCamera* AddCamera(engine::World& world, CameraSystem& system, const char* name,
                                 const Vector3& position, const Vector3& lookAt, float fov) {
    // Creates a virtual camera under the camera system, switched off, and appends it to the
    // system's list, so the list order is the order of the calls in BuildCameras. The look-at
    // point given here only turns the camera once; a camera that has to track something gets its
    // lookAt reference from the caller.
    Object* object = world.CreateObject(name, &system.gameObject());
    object->transform().SetPosition(position);
    object->transform().LookAt(lookAt);
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->lens.fieldOfView = fov;
    // Lets the camera take part in the shakes: the sources made in BuildShakes send impulses, and
    // a virtual camera without a listener would stay still.
    object->AddComponent<engine::ImpulseListener>();
    object->SetActive(false);
    system.cameras.emplace_back(camera);
    return camera;
}

// Makes the targets first and the cameras after them, because the cameras take references to the
// targets. Everything hangs under the mode's object, which is still inactive at this point, and
// the finished system is handed to the mode in the last step.
void BuildCameras(engine::World& world, Object& modeObject, LevelMode& mode,
                  const SceneValues& values, const BoxPartSignals& signals) {
    Object* target = world.CreateObject("PuzzleCamTarget", &modeObject);
    // Has to be set before the loop below, which copies this reference into the follow field of
    // PuzzleCam and RipCam.
    mode.puzzleCamTarget = Ref<engine::Transform>(&target->transform());
    // The puzzle cameras rise with the target and keep the box in the centre.
    Object* puzzleLook = world.CreateObject("PuzzleCamLookAt", &modeObject);
    puzzleLook->transform().SetPosition({0.0f, 0.2f, 0.0f});
    Object* crateLook = world.CreateObject("ContainerCamLookAt", &modeObject);
    // Switched off while the updater is added, so that it has its shared value before it can run;
    // the rip target below is built in the same way.
    crateLook->SetActive(false);
    crateLook->AddComponent<Tavrel::Base::PositionAndRotationUpdater>()->positionAndRotation =
        values.containerCamLookAt;
    crateLook->SetActive(true);

    Object* systemObject = world.CreateObject("CameraSystem", &modeObject);
    auto* system = systemObject->AddComponent<CameraSystem>();
    AddCamera(world, *system, "StandardCam", {0.0f, 7.0f, -9.0f}, {0.0f, 0.0f, 0.5f}, 50.0f);
    AddCamera(world, *system, "BoxQueueCam", {0.0f, 6.0f, -5.0f}, {0.0f, 0.0f, 3.0f}, 50.0f);
    // The rip view looks where a tearing strip tells it to.
    Object* ripLook = world.CreateObject("RipCamLookAt", &modeObject);
    ripLook->SetActive(false);
    ripLook->AddComponent<Tavrel::Base::PositionAndRotationUpdater>()->positionAndRotation =
        signals.ripTarget;
    ripLook->SetActive(true);
    // Both cameras follow the same target with the same lens and offset. They differ in two
    // things: RipCam looks at the rip target where PuzzleCam looks at the fixed point 0.2 above
    // the origin, and only PuzzleCam can be turned by dragging.
    for (const char* name : {"PuzzleCam", "RipCam"}) {
        // Compared as text through string_view, since comparing two character pointers would
        // compare addresses.
        const bool rip = std::string_view(name) == "RipCam";
        engine::VirtualCamera* camera =
            AddCamera(world, *system, name, {0.0f, 3.5f, -3.0f}, {0.0f, 0.2f, 0.0f}, 40.0f);
        camera->follow = mode.puzzleCamTarget;
        camera->lookAt =
            Ref<engine::Transform>(rip ? &ripLook->transform() : &puzzleLook->transform());
        if (!rip)
            camera->gameObject().AddComponent<FingoDragMoveOrbitalCamera>();
        auto* transposer = camera->gameObject().AddComponent<engine::Transposer>();
        transposer->followOffset = {0.0f, 0.0f, -3.0f};
        auto* ingame = camera->gameObject().AddComponent<IngameCam>();
        ingame->virtualCamera = Ref<engine::VirtualCamera>(camera);
        ingame->transposer = Ref<engine::Transposer>(transposer);
        // Copied from the transposer so that the standard offset and the starting offset are the
        // same, which is why the offset must be set before this line.
        ingame->followerOffsetStd = transposer->followOffset;
        // Both cameras of this loop get listeners on the same two zoom signals, so a zoom reaches
        // PuzzleCam as well as RipCam.
        Listen<Tavrel::Base::FloatValueListener>(camera->gameObject(), signals.ripZoomIn, ingame,
                                                 &IngameCam::DoRipZoomIn);
        Listen<Tavrel::Base::FloatValueListener>(camera->gameObject(), signals.ripZoomOut, ingame,
                                                 &IngameCam::DoRipZoomOut);
    }
    // Looks at x = 6, where BuildLevel puts the slot machine; the two have to be moved together.
    AddCamera(world, *system, "NineSlotCam", {6.0f, 4.0f, -5.0f}, {6.0f, 1.0f, 0.0f}, 50.0f);
    AddCamera(world, *system, "HouseCam", {0.0f, 5.0f, -11.0f}, {0.0f, 1.5f, 0.0f}, 50.0f);
    AddCamera(world, *system, "PetCarrierCam", {0.0f, 3.0f, -4.0f}, {0.0f, 1.0f, 0.0f}, 45.0f);
    engine::VirtualCamera* crate =
        AddCamera(world, *system, "ContainerCam", {0.0f, 8.0f, -3.0f}, {0.0f, 0.0f, 3.0f}, 50.0f);
    // Replaces the fixed look-at point from AddCamera with the object that follows the shared
    // container value.
    crate->lookAt = Ref<engine::Transform>(&crateLook->transform());
    mode.camSystem = Ref<CameraSystem>(system);
}

// --------------------------------------------------------------------------- play field

void BuildFreePartBounce(engine::World& world, Object& levelObject) {
    Object* bounce = world.CreateObject("FreePartBounce", &levelObject);
    auto* bob = bounce->AddComponent<engine::TweenAnimation>();
    bob->kind = engine::TweenAnimation::Kind::LocalMove;
    bob->endValue = {0.0f, 0.15f, 0.0f};
    // Makes the end value an offset: the object moves 0.15 up from where it stands, and the yoyo
    // loop brings it back the same way. Without it, 0.15 would be a place in the parent's space.
    bob->relative = true;
    bob->duration = 0.6f;
    bob->loops = -1;
    bob->loopType = engine::LoopType::Yoyo;
    bounce->AddComponent<FreePartBounce>();
}

ItemBuildSlot* BuildSlot(engine::World& world, Object& area, int index, const GameAssets& assets,
                         const SceneValues& values) {
    Object* object = world.CreateObject("BuildSlot" + std::to_string(index), &area);
    // Centres the row on the area: half of 5 - 1 is 2, so slot 0 stands at (0 - 2) * 1.6 = -3.2,
    // slot 2 at 0 and slot 4 at 3.2.
    const float x = (static_cast<float>(index) - (kBuildSlots - 1) * 0.5f) * kSlotSpacing;
    object->transform().SetLocalPosition({x, 0.0f, 0.0f});
    // A layer of its own, so taps on slots can be told from taps on box parts; the finger
    // selection in BuildLevel does not include it.
    object->SetLayer(Layers::ItemBuildSlot);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.4f, 0.3f, 1.4f});
    auto* base = object->AddComponent<engine::MeshRenderer>();
    base->SetSharedMaterials({std::make_shared<engine::Material>(nullptr, "BuildSlotB"),
                              std::make_shared<engine::Material>(nullptr, "BuildSlotA")});
    auto* animator = object->AddComponent<engine::Animator>();
    Object* fx = world.CreateObject("FxActive", object);
    auto* text = world.CreateObject("Progress", object)->AddComponent<engine::Text>();
    auto* bg = world.CreateObject("ProgressBg", object)->AddComponent<engine::SpriteRenderer>();
    // Added after the collider, renderer, animator and children it refers to, as the references
    // below need those to exist.
    auto* slot = object->AddComponent<ItemBuildSlot>();
    slot->slotBase = Ref<engine::MeshRenderer>(base);
    slot->fxActive = Ref<Object>(fx);
    slot->progressText = Ref<engine::Text>(text);
    slot->progressBg = Ref<engine::SpriteRenderer>(bg);
    slot->animator = Ref<engine::Animator>(animator);
    slot->touchCollider = Ref<engine::BoxCollider>(collider);
    // The same event that BuildBuildArea connects to OnAutoBuildTapped, so a slot can reach its
    // area without holding a reference to it.
    slot->autoBuildTapped = values.autoBuildTapped;
    slot->itemDB = assets.data.itemDB;
    return slot;
}

// Creates the slots as children first and adds the area component after them, so the component
// finds its slots in place. The slots use local positions, so moving the area moves the whole row.
void BuildBuildArea(engine::World& world, Object& levelObject, const GameAssets& assets,
                    const SceneValues& values) {
    Object* areaObject = world.CreateObject("ItemBuildArea", &levelObject);
    for (int i = 0; i < kBuildSlots; ++i)
        BuildSlot(world, *areaObject, i, assets, values);
    auto* area = areaObject->AddComponent<ItemBuildArea>();
    // The starting place comes from the component itself, so this line can only follow
    // AddComponent.
    areaObject->transform().SetPosition(area->offPos);
    area->itemDB = assets.data.itemDB;
    area->economyManager = assets.data.economy;
    area->gameState = values.gameState;
    area->showTutorial = values.showTutorial;
    area->hideTutorial = values.hideTutorial;
    // From here on, each event gets a listener of its own on the area's object: three slot events
    // raised by the screens' side, the tap from the slots and the three auto-build values.
    Listen<ItemBuildSlotEventListener>(*areaObject, values.slotSell, area,
                                       &ItemBuildArea::OnSellSlotTapped);
    Listen<ItemBuildSlotEventListener>(*areaObject, values.slotDiscard, area,
                                       &ItemBuildArea::OnDiscardSlotTapped);
    Listen<ItemBuildSlotEventListener>(*areaObject, values.slotUnlock, area,
                                       &ItemBuildArea::OnUnlockSlotTapped);
    Listen<ItemBuildSlotEventListener>(*areaObject, values.autoBuildTapped, area,
                                       &ItemBuildArea::OnAutoBuildTapped);
    Listen<Tavrel::Base::BoolValueListener>(*areaObject, values.autoBuildOn, area,
                                            &ItemBuildArea::OnAutoBuildOn);
    Listen<Tavrel::Base::BoolValueListener>(*areaObject, values.autoBuildOff, area,
                                            &ItemBuildArea::OnAutoBuildOff);
    Listen<Tavrel::Base::BoolValueListener>(*areaObject, values.autoBuildClosed, area,
                                            &ItemBuildArea::OnAutoBuildClosed);
}

// Walls round the play field keep thrown coins and gems on screen: they
// stand on a layer that only collectables meet and that no tap ray sees.
void BuildCollectableWalls(engine::World& world) {
    constexpr int kWallLayer = Layers::Ignore_Raycast;
    // Switches off collisions between the wall layer and each of the 32 layers but one, the wall
    // layer itself included. The rule is set per layer and not per wall, so any other object put
    // on this layer would also meet collectables only.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != Layers::Collectable)
            engine::Physics::IgnoreLayerCollision(kWallLayer, layer);
    }
    struct Wall {
        const char* name;
        Vector3 center;
        Vector3 size;
    };
    // The side walls are 7.5 long around z = 1.25, so they reach from -2.5 to 5 and meet the front
    // and back walls. At 3 high around y = 1.5 they stand on the floor at 0. The inner faces lie
    // at x = -2.5 and 2.5; move one wall and the corners open.
    const Wall walls[] = {{"WallBack", {0.0f, 1.5f, 5.0f}, {6.0f, 3.0f, 0.2f}},
                          {"WallFront", {0.0f, 1.5f, -2.5f}, {6.0f, 3.0f, 0.2f}},
                          {"WallLeft", {-2.6f, 1.5f, 1.25f}, {0.2f, 3.0f, 7.5f}},
                          {"WallRight", {2.6f, 1.5f, 1.25f}, {0.2f, 3.0f, 7.5f}}};
    Object* root = world.CreateObject("CollectableWalls");
    for (const Wall& wall : walls) {
        Object* object = world.CreateObject(wall.name, root);
        object->SetLayer(kWallLayer);
        object->transform().SetPosition(wall.center);
        object->AddComponent<engine::BoxCollider>()->SetSize(wall.size);
    }
}

// Builds the level object with its box handling, queue, build area and slot machine, and returns
// the component for the mode to keep. The floor and the collectable walls are created here too,
// but as roots, so the mode's inactive object does not cover them.
Level* BuildLevel(engine::World& world, Object& modeObject, const GameAssets& assets,
                  const SceneValues& values) {
    Object* levelObject = world.CreateObject(kLevelObject, &modeObject);
    auto* select = levelObject->AddComponent<engine::SelectByFinger>();
    // Limits the finger selection to two layers by joining their bit masks; a new kind of
    // touchable part needs its layer added here.
    select->layerMask = Layers::BoxPartTouch.Mask() | Layers::Styrofoam.Mask();
    select->maxDistance = 100.0f;
    levelObject->AddComponent<FingoDragQuaternion>();
    auto* level = levelObject->AddComponent<Level>();
    level->boxDB = assets.data.boxDB;
    level->economyManager = assets.data.economy;
    level->gameState = values.gameState;
    level->movesLeft = values.movesLeft;
    level->boxProgress = values.boxProgress;
    level->boxCompleted = values.boxCompleted;
    const BoxPartSignals& signals = assets.data.boxSignals;
    // The box assets may come without this signal or the move signal below; then no listener is
    // added and the level simply is not told.
    if (signals.foldStarted != nullptr) {
        Listen<BoxPartEventListener>(*levelObject, signals.foldStarted, level,
                                     &Level::OnFoldOutStarted);
    }
    if (signals.move != nullptr) {
        Listen<Tavrel::Base::BoolValueListener>(*levelObject, signals.move, level,
                                                &Level::OnMoveInitiated);
    }

    // The ground that flung lids, loose sides and collectables land on: static,
    // its top at y 0 where the crates land, wide enough for the whole play field.
    // A root of its own: nothing that turns or moves the level moves it.
    Object* ground = world.CreateObject("Floor");
    // With a height of 1, the centre at -0.5 puts the top at -0.5 + 0.5 = 0.
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});

    BuildCollectableWalls(world);
    // What is cut or flung off the box falls through the box onto the floor.
    for (const int layer : {Layers::BoxSide.index, Layers::BoxPartTouch.index,
                            Layers::Styrofoam.index, Layers::Rope.index, Layers::Peanut.index}) {
        engine::Physics::IgnoreLayerCollision(Layers::BoxSideOff, layer);
    }

    Object* floor = world.CreateObject("FloorHighlight", levelObject);
    auto* floorRenderer = floor->AddComponent<engine::MeshRenderer>();
    floorRenderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "FloorHighlight"));
    level->floorHighlight = Ref<engine::MeshRenderer>(floorRenderer);

    BuildFreePartBounce(world, *levelObject);
    BoxQueue* queue = BuildBoxQueue(world, levelObject, assets.supply.boxQueue);
    (void)queue;
    BuildBuildArea(world, *levelObject, assets, values);

    Object* machine = world.CreateObject("NineSlotMachine", levelObject);
    // In line with NineSlotCam, which looks at x = 6 from straight in front.
    machine->transform().SetLocalPosition({6.0f, 0.0f, 0.0f});
    level->nineSlotMachine = Ref<NineSlotMachine>(machine->AddComponent<NineSlotMachine>());
    // Switched off only after the level has its reference, through which the machine can be
    // reached while inactive.
    machine->SetActive(false);
    return level;
}

// Fills the level mode, connects its events and then builds cameras, level and house transition
// under its object. As that object is inactive the whole time, its children do not run before the
// mode is entered, and the order of the steps inside is less strict than elsewhere.
LevelMode* BuildLevelMode(engine::World& world, const GameAssets& assets,
                          const SceneValues& values) {
    Object* modeObject = world.CreateObject(kLevelModeObject);
    // The mode's object wakes when Main enters the mode.
    modeObject->SetActive(false);
    auto* mode = modeObject->AddComponent<LevelMode>();
    mode->gameState = values.gameState;
    mode->variables = assets.variables;
    mode->config = assets.config;
    mode->containerCamLookAt = values.containerCamLookAt;
    mode->boxInput = values.boxInput;
    // The same free order that BuildScreens gives to the order screens, so the mode and the
    // screens deal with one order.
    if (assets.orders.orderManager != nullptr)
        mode->freeOrder = assets.orders.orderManager->free;
    // The listeners sit on the mode's own object, so they sleep and wake together with the mode
    // that they call.
    Listen<ItemEventListener>(*modeObject, values.itemCollect, mode, &LevelMode::CollectItem);
    Listen<ItemEventListener>(*modeObject, values.itemSell, mode, &LevelMode::SellItem);
    Listen<RoomEventListener>(*modeObject, values.roomUpgraded, mode, &LevelMode::OnRoomUpgraded);

    Listen<Tavrel::Base::PositionAndRotationValueListener>(
        *modeObject, assets.data.boxSignals.ripTarget, mode, &LevelMode::OnRipStarted);
    BuildCameras(world, *modeObject, *mode, values, assets.data.boxSignals);
    mode->level = Ref<Level>(BuildLevel(world, *modeObject, assets, values));
    mode->toHouseTransition = Ref<ToHouseTransition>(BuildToHouseTransition(world, modeObject));
    return mode;
}

}  // namespace

void BuildMainScene(engine::World& world, const GameAssets& assets) {
    BuildMainCamera(world);

    Object* saveObject = world.CreateObject("SaveGameManager");
    // The save manager must not start before its limits, config and spending values are set, so
    // its object is activated last. It comes before the screens and the level, which can then
    // count on it being there.
    saveObject->SetActive(false);
    auto* save = saveObject->AddComponent<SaveGameManager>();
    save->moneySpent = assets.moneySpent;
    save->gemsSpent = assets.gemsSpent;
    save->config = assets.config;
    save->limits.buildSlots = kBuildSlots;
    saveObject->SetActive(true);

    world.CreateObject("TavrelRoutineRunner")->AddComponent<TavrelRoutineRunner>();
    BuildShakes(world);

    // The struct itself ends with this function; what lasts are the shared pointers that the
    // components have copied from it.
    SceneValues values;
    const BoxPartSignals& signals = assets.data.boxSignals;
    // The boxes' own tutorial events are preferred, because the hint anchors on the boxes use
    // those; a new event here would cut them off. Only when the assets bring none is one made, so
    // the screens and the build area get a valid pointer in both cases. This has to happen before
    // the two builders below copy the values.
    values.showTutorial =
        signals.showTutorial ? signals.showTutorial : std::make_shared<TapTutorialEvent>();
    values.hideTutorial =
        signals.hideTutorial ? signals.hideTutorial : std::make_shared<TapTutorialEvent>();
    BuildInterface(world, assets, values);
    LevelMode* levelMode = BuildLevelMode(world, assets, values);
    // The instance is looked up only now, after BuildInterface has activated the UiManager;
    // without one the buttons are left unconnected.
    if (auto* ui = Tavrel::Base::UiManager::Instance())
        WireScreenButtons(*ui, *levelMode);

    // Main's object holds the controller: Main takes it from the same object.
    Object* mainObject = world.CreateObject("Main");
    mainObject->SetActive(false);
    auto* controller = mainObject->AddComponent<Tavrel::Base::GameModeController>();
    // The mode has to be in the list before the object is activated below, as Main enters its mode
    // through this controller.
    controller->gameModeList.emplace_back(levelMode);
    auto* main = mainObject->AddComponent<Main>();
    main->variables = assets.variables;
    // Made fresh with its default values, while the other fields are taken from the assets.
    main->testVariables = std::make_shared<TestVariables>();
    main->sfxs = assets.sfxs;
    main->config = assets.config;
    main->orderManager = assets.orders.orderManager;
    // The last step of the build: by now the saves, the screens, the level mode and Main's own
    // fields are all in place for Main to use.
    mainObject->SetActive(true);
}

}  // namespace content
