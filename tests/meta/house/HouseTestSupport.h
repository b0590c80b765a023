#pragma once
// The shipped house in a world with a save, the screen manager and its house
// overlay, copied the way the level mode copies it: under the mode's object
// and switched off. The template takes the shipped house tuning, as Main
// hands it over in the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "content/HouseContent.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/house/House.h"
#include "meta/house/Room.h"
#include "meta/house/RoomEvent.h"
#include "meta/screens/HouseOverlay.h"

namespace house_test {

// Stands in for the routine components of the level loop that run the
// house's routines on themselves.
class RoutineHost : public engine::Component {};

// Stands in for the level mode's answer to a bought upgrade.
class UpgradeRelay : public engine::Component {
  public:
    void OnRoomUpgraded(RoomId roomId) {
        if (House* h = house.Get())
            h->UpdateRoomUpgrade(roomId);
    }
    engine::Ref<House> house;
};

struct HouseStart {
    int level = 1;            // the saved level the run starts with
    bool itemToHouse = true;  // the configuration switch
};

class HouseWorld : public ::testing::Test {
  protected:
    void Start(const HouseStart& setup = {}) {
        engine::DataFolder::SetCurrent(folder.Path());
        testing_support::WriteFile(
            folder / "savegame.json",
            R"({"SaveData100": {"__type": "SaveData110", "value": {"level": )" +
                std::to_string(setup.level) + "}}}");
        auto config = std::make_shared<TavrelConfig>();
        const bool itemToHouse = setup.itemToHouse;
        config->itemToHouse = TavrelConfigBool([itemToHouse] { return itemToHouse; });
        engine::Object* saveObject = world.CreateObject("SaveGameManager");
        saveObject->SetActive(false);
        save = saveObject->AddComponent<SaveGameManager>();
        save->config = config;
        saveObject->SetActive(true);

        auto screens = std::make_shared<Tavrel::Base::UiElementsCollection>();
        content::HouseScreenAssets houseScreens;
        houseScreens.roomUpgraded = roomUpgraded;
        houseScreens.roomOpened = roomOpened;
        content::BuildHouseScreenTemplates(world, houseScreens, *screens);
        engine::Object* uiObject = world.CreateObject("UiManager");
        uiObject->SetActive(false);
        uiObject->AddComponent<engine::Canvas>();
        uiObject->AddComponent<Tavrel::Base::UiManager>()->uiElements = screens;
        uiObject->SetActive(true);

        data = content::LoadDataAssets(world, content::AssetsFolder());
        AudioSfxGroup sounds;
        sounds.soundFxs = data.library->Sounds();
        sounds.AddToSoundRegistry();
        data.itemDB->Init();
        House* fab = data.itemDB->HouseFab();
        fab->vars = data.variables->house;

        modeObject = world.CreateObject("LevelMode");
        host = world.CreateObject("Routines", modeObject)->AddComponent<RoutineHost>();
        house = world.Instantiate(*fab, modeObject);
        house->SetOff();
        engine::Object* relayObject = world.CreateObject("UpgradeRelay", modeObject);
        relayObject->SetActive(false);
        auto* relay = relayObject->AddComponent<UpgradeRelay>();
        relay->house = engine::Ref<House>(house);
        auto* listener = relayObject->AddComponent<RoomEventListener>();
        listener->value = roomUpgraded;
        listener->onValueChanged.AddListener(relay, &UpgradeRelay::OnRoomUpgraded);
        relayObject->SetActive(true);
        world.Frame();
    }

    Room& RoomAt(std::size_t index) { return *house->Rooms().at(index); }
    HouseOverlay& Overlay() { return *house->Overlay(); }

    // Steps frames while the routine runs; false when it is still running
    // after `seconds` of game time.
    bool RunOut(const engine::RoutineHandle& routine, float seconds = 10.0f) {
        return world.RunUntil([&] { return !routine.IsRunning(); },
                              static_cast<int>(seconds * 60.0f) + 1);
    }
    void RunSeconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    float Now() const { return static_cast<float>(world.time().time); }

    testing_support::TempFolder folder;
    engine::World world;
    engine::LogCapture log;
    SaveGameManager* save = nullptr;
    content::DataAssets data;
    engine::Object* modeObject = nullptr;
    RoutineHost* host = nullptr;
    House* house = nullptr;
    std::shared_ptr<RoomEvent> roomUpgraded = std::make_shared<RoomEvent>();
    std::shared_ptr<RoomEvent> roomOpened = std::make_shared<RoomEvent>();
};

}  // namespace house_test
