#pragma once
// A play field for the box supply, wired as the game's scene wires it: the
// save, Main with the shipped data (items, the tuning's box pack), the level
// with its box queue, the camera system with the standard and the crate
// camera, and the routine runner. The crate templates come from the shipped
// supply file. The box database holds plain boxes of the puzzles' ids, each
// with a foam block whose archetype takes any part of the item database, so
// that what the supply does with a puzzle shows whatever the shipped boxes
// look like. Sounds the supply plays are registered without a random pitch,
// so that the pitch a box plays at is exactly what it set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/modes/GameModeController.h"
#include "base/values/PositionAndRotationValue.h"
#include "content/AssetLibrary.h"
#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "content/SupplyContent.h"
#include "data/config/TavrelConfig.h"
#include "data/db/BoxDB.h"
#include "data/items/Archetype.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/Variables.h"
#include "engine/audio/Audio.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Haptics.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/Styrofoam.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/Main.h"
#include "gameplay/supply/BoxPackEnterRoutine.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/PuzzleDefinition.h"

namespace supply_test {

// Puzzles of shipped box ids and part ids.
inline std::vector<PuzzleDefinition> ShippedPuzzles() {
    return {PuzzleDefinition(BoxId("Box_Tiny_01"), "FloorLamp_Base"),
            PuzzleDefinition(BoxId("Box_Small_01"), "CoffeeTable_LegsLeft"),
            PuzzleDefinition(BoxId("Box_Medium_01"), "Sofa_ArmLeft"),
            PuzzleDefinition(BoxId("Box_Tiny_02"), "Microwave_Dial"),
            PuzzleDefinition(BoxId("Box_Small_02"), "CoffeeTable_LegsRight"),
            PuzzleDefinition(BoxId("Box_Big_01"), "Sofa_Base")};
}

// A queue layout of guides straight along z at the given local z values.
inline content::BoxQueueLayout StraightLayout(const std::vector<float>& guideZ,
                                              const engine::Vector3& position = {0, 0, 0}) {
    content::BoxQueueLayout layout;
    layout.position = position;
    for (const float z : guideZ) {
        content::Pose pose;
        pose.position = {0.0f, 0.0f, z};
        layout.guides.push_back(pose);
    }
    return layout;
}

class SupplyScene {
  public:
    static constexpr const char* kDropOffSound = "BoxDropOff";

    explicit SupplyScene(const content::BoxQueueLayout& layout = StraightLayout({0, 2, 4})) {
        engine::DataFolder::SetCurrent(dataFolder.Path());
        config = std::make_shared<TavrelConfig>();

        engine::Object* saveObject = world.CreateObject("SaveGameManager");
        saveObject->SetActive(false);
        save = saveObject->AddComponent<SaveGameManager>();
        save->config = config;
        saveObject->SetActive(true);

        data = content::LoadDataAssets(world, content::AssetsFolder(), config);
        supply = content::LoadSupplyAssets(world, content::AssetsFolder(), *data.library);
        data.variables->boxDB = PlainBoxes();

        engine::Object* mainObject = world.CreateObject("Main");
        mainObject->SetActive(false);
        mainObject->AddComponent<Tavrel::Base::GameModeController>();
        main = mainObject->AddComponent<Main>();
        main->variables = data.variables;
        main->config = config;
        main->sfxs = std::make_shared<AudioSfxGroup>();
        for (const char* id : {kDropOffSound, "CrateLand", "CrateOpen"})
            main->sfxs->soundFxs.push_back(std::make_shared<AudioSfx>(id));
        mainObject->SetActive(true);

        engine::Object* modes = world.CreateObject("LevelMode");
        engine::Object* cameraObject = world.CreateObject("CameraSystem", modes);
        cameras = cameraObject->AddComponent<CameraSystem>();
        for (const char* name : {"StandardCam", "ContainerCam"}) {
            auto* camera =
                world.CreateObject(name, cameraObject)->AddComponent<engine::VirtualCamera>();
            cameras->cameras.emplace_back(camera);
        }
        cameras->BlendTo("ContainerCam");

        engine::Object* levelObject = world.CreateObject("Level", modes);
        level = levelObject->AddComponent<Level>();
        queue = content::BuildBoxQueue(world, levelObject, layout);

        runner = world.CreateObject("TavrelRoutineRunner")->AddComponent<TavrelRoutineRunner>();
        world.Frame();  // Main starts: sounds registered, databases set up
    }

    // A box template per puzzle box id: the box, its foam and an empty archetype.
    std::shared_ptr<BoxDB> PlainBoxes() {
        auto db = std::make_shared<BoxDB>();
        for (const PuzzleDefinition& puzzle : ShippedPuzzles()) {
            engine::Object* root = world.CreateTemplate(puzzle.box.Id());
            engine::Object* foam = world.CreateObject("Styrofoam", root);
            foam->AddComponent<Styrofoam>();
            world.CreateObject("Archetype_Any", foam)->AddComponent<Archetype>()->stringId = "Any";
            db->smallBoxes.emplace_back(root->AddComponent<Box>());
        }
        return db;
    }

    const engine::Ref<Container>& Crate(const std::string& name) const {
        return supply.crates.at(name);
    }
    std::shared_ptr<ItemGroupDefinition> FirstRoomGroup() const {
        return data.groups.empty() ? nullptr : data.groups.begin()->second;
    }

    // The order bought: its puzzles are in the backlog before the pack comes.
    void Backlog(const std::vector<PuzzleDefinition>& puzzles) {
        for (const PuzzleDefinition& puzzle : puzzles)
            save->EnqueuePartToBacklog(puzzle);
    }

    BoxPackEnterRoutine* StartPack(const engine::Ref<Container>& crate,
                                   std::shared_ptr<const OrderData> order,
                                   std::function<void()> callback = {}) {
        return runner->StartRoutine<BoxPackEnterRoutine>(
            BoxPackEnterData(crate, std::move(order), engine::Ref<Level>(level), lookAt,
                             engine::Ref<BoxQueue>(queue), engine::Ref<CameraSystem>(cameras)),
            std::move(callback));
    }

    std::vector<float> DropOffPitches() {
        std::vector<float> pitches;
        for (const engine::AudioPlayback& play :
             world.GetSystem<engine::AudioSystem>().Playbacks()) {
            if (play.item == kDropOffSound)
                pitches.push_back(play.pitch);
        }
        return pitches;
    }
    int Plays(const std::string& sound) {
        return world.GetSystem<engine::AudioSystem>().PlayCount(sound);
    }
    int Haptics(engine::HapticType type) {
        return world.GetSystem<engine::HapticSystem>().Count(type);
    }
    double Time() const { return world.time().time; }

    testing_support::TempFolder dataFolder;
    engine::World world;
    std::shared_ptr<TavrelConfig> config;
    SaveGameManager* save = nullptr;
    content::DataAssets data;
    content::SupplyAssets supply;
    Main* main = nullptr;
    CameraSystem* cameras = nullptr;
    Level* level = nullptr;
    BoxQueue* queue = nullptr;
    TavrelRoutineRunner* runner = nullptr;
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> lookAt =
        std::make_shared<Tavrel::Base::PositionAndRotationValue>();
};

}  // namespace supply_test
