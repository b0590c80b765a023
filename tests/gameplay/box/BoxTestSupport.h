#pragma once
// A play field for box tests, wired the way the game's scene wires it: Main
// with the tuning and the level mode, a main camera, the camera shakes, the
// level with its drag, its finger selection and its free-part holder, and the
// shared fold-started and move values with the level listening. Boxes are
// built from descriptions, placed under the level and made the current
// puzzle; the built-in player's box solver sees and taps them as screen
// points through the input layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/camera/SimpleVistarigShakeManager.h"
#include "base/modes/GameModeController.h"
#include "base/util/Layers.h"
#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "content/AssetLibrary.h"
#include "content/BoxBuilder.h"
#include "content/DataAssets.h"
#include "content/GameContent.h"
#include "content/player/BoxSolver.h"
#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/Variables.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/Haptics.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SelectByFinger.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/BoxSideBottom.h"
#include "gameplay/box/Styrofoam.h"
#include "gameplay/fx/FreePartBounce.h"
#include "gameplay/input/FingoDragQuaternion.h"
#include "gameplay/level/GameState.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/Main.h"

namespace box_test {

using Tavrel::Base::Layers;

// What the level's finger selection looks at: touch colliders and the foam,
// up to a bounded distance (a bounded ray lets the physics skip far colliders).
inline int SelectMask() {
    return Layers::BoxPartTouch.Mask() | Layers::Styrofoam.Mask();
}
inline constexpr float kRayLength = 100.0f;

inline const std::vector<std::string>& BoxSounds() {
    static const std::vector<std::string> ids = {
        "Fold",       "FoldToBottom", "FoldFailFlip", "FoldFailHold", "FoldFailBob",
        "StyroPress", "StyroExplode", "StyroFail",    "Tape",         "TapeStart",
        "Rip",        "RipStart",     "Free"};
    return ids;
}

using content::TapResult;

class BoxScene {
  public:
    // With game data, the shipped items and tuning are loaded (the freed part
    // then finds its item); without, the built-in tuning plays.
    explicit BoxScene(bool loadGameData = false) {
        engine::DataFolder::SetCurrent(dataFolder.Path());
        config = std::make_shared<TavrelConfig>();

        engine::Object* saveObject = world.CreateObject("SaveGameManager");
        saveObject->SetActive(false);
        auto* save = saveObject->AddComponent<SaveGameManager>();
        save->config = config;
        saveObject->SetActive(true);

        if (loadGameData) {
            data.emplace(content::LoadDataAssets(world, content::AssetsFolder(), config));
            variables = data->variables;
            library = data->library;
        } else {
            variables = std::make_shared<Variables>();
            variables->SetConfig(config);
            library = std::make_shared<content::AssetLibrary>();
        }

        engine::Object* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();

        engine::Object* shakes = world.CreateObject("Shakes");
        shakes->SetActive(false);
        for (const char* key : {"StyroBop", "StyroExplode", "StyroFailure"})
            world.CreateObject(key, shakes)->AddComponent<engine::ImpulseSource>();
        shakes->AddComponent<Tavrel::Base::SimpleVistarigShakeManager>();
        shakes->SetActive(true);

        engine::Object* modes = world.CreateObject("LevelMode");
        levelMode = modes->AddComponent<LevelMode>();
        engine::Object* mainObject = world.CreateObject("Main");
        mainObject->SetActive(false);
        auto* controller = mainObject->AddComponent<Tavrel::Base::GameModeController>();
        controller->gameModeList.emplace_back(levelMode);
        main = mainObject->AddComponent<Main>();
        main->variables = variables;
        main->config = config;
        main->sfxs = std::make_shared<AudioSfxGroup>();
        for (const std::string& id : BoxSounds())
            main->sfxs->soundFxs.push_back(std::make_shared<AudioSfx>(id));
        mainObject->SetActive(true);

        BuildLevel();
        foldStarted->AddListener(
            engine::Handler<engine::Ref<BoxPart>>([this](engine::Ref<BoxPart> part) {
                ++foldEvents;
                if (const BoxPart* p = part.Get())
                    foldedNames.push_back(p->gameObject().name());
            }));
        move->AddListener(engine::Handler<bool>([this](bool) { ++moves; }));
        world.Frame();  // Main enters the level mode
    }

    content::BoxBuildContext BuildContext() const {
        content::BoxBuildContext context;
        context.library = library.get();
        context.onFoldStarted = foldStarted;
        context.onMove = move;
        return context;
    }

    // A box template from a description.
    Box* BuildTemplate(const nlohmann::json& description) {
        const content::BoxDescription d = content::ReadBoxDescription(description);
        return content::BuildBoxTemplate(world, d, BuildContext());
    }

    // A copy of the template under the level, started and made the current puzzle.
    Box* Spawn(const Box& boxTemplate, bool makeCurrent = true) {
        engine::Object* copy = world.Instantiate(boxTemplate.gameObject(), &level->gameObject());
        Box* box = copy->GetComponent<Box>();
        world.Frame();  // the flaps join the tree
        if (makeCurrent) {
            level->SetBoxAsCurrentPuzzle(box, false);
            world.Frame();
            Settle();  // until it has arrived
        }
        FrameTheBox(*box);
        return box;
    }

    Box* Spawn(const nlohmann::json& description, bool makeCurrent = true) {
        Box* boxTemplate = BuildTemplate(description);
        return boxTemplate != nullptr ? Spawn(*boxTemplate, makeCurrent) : nullptr;
    }

    // The camera looks at the box from the front and above, all of it in view.
    void FrameTheBox(const Box& box) {
        const engine::Bounds bounds = box.GetWorldBounds();
        const float extent = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z, 0.5f});
        const engine::Vector3 target = bounds.center;
        const engine::Vector3 eye =
            target +
            engine::Normalize(engine::Vector3{0.0f, 1.0f, -1.15f}) * (extent * 3.2f + 1.5f);
        camera->transform().SetPosition(eye);
        camera->transform().LookAt(target);
    }

    // Taps the flap where the player sees it; fails the test when it cannot be seen.
    TapResult TapSide(const BoxSide& side) {
        const auto point = solver.VisiblePoint(side);
        EXPECT_TRUE(point.has_value()) << side.gameObject().name() << " cannot be seen";
        if (!point)
            return {};
        return solver.Tap(*point);
    }

    // Frames until every motion has played out.
    void Settle(int maxFrames = content::BoxSolver::kSettleFrames) {
        EXPECT_TRUE(solver.Settle(maxFrames))
            << "the box did not settle in " << maxFrames << " frames";
    }

    // What the level's finger selection sees, and the solver with it.
    void SetSelectMask(engine::LayerMask mask) {
        level->select->layerMask = mask;
        solver.SetLayerMask(mask);
    }

    BoxSide* Side(const Box& box, const std::string& name) const {
        for (BoxSide* side : box.gameObject().GetComponentsInChildren<BoxSide>(true)) {
            if (side->gameObject().name() == name)
                return side;
        }
        ADD_FAILURE() << "no flap named " << name;
        return nullptr;
    }

    int Plays(const std::string& sound) {
        return world.GetSystem<engine::AudioSystem>().PlayCount(sound);
    }
    int Haptics(engine::HapticType type) {
        return world.GetSystem<engine::HapticSystem>().Count(type);
    }

    testing_support::TempFolder dataFolder;
    engine::World world;
    std::shared_ptr<TavrelConfig> config;
    std::optional<content::DataAssets> data;
    std::shared_ptr<Variables> variables;
    std::shared_ptr<content::AssetLibrary> library;
    std::shared_ptr<BoxPartEvent> foldStarted = std::make_shared<BoxPartEvent>();
    std::shared_ptr<Tavrel::Base::BoolValue> move = std::make_shared<Tavrel::Base::BoolValue>();
    std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
    std::shared_ptr<Tavrel::Base::IntValue> movesLeft = std::make_shared<Tavrel::Base::IntValue>();
    std::shared_ptr<Tavrel::Base::FloatValue> boxProgress =
        std::make_shared<Tavrel::Base::FloatValue>();
    std::shared_ptr<Tavrel::Base::BoolValue> boxCompleted =
        std::make_shared<Tavrel::Base::BoolValue>();
    engine::Camera* camera = nullptr;
    LevelMode* levelMode = nullptr;
    Main* main = nullptr;
    Level* level = nullptr;
    FreePartBounce* holder = nullptr;
    int foldEvents = 0;
    int moves = 0;
    std::vector<std::string> foldedNames;
    content::BoxSolver solver{world, SelectMask(), kRayLength, foldStarted, move};

  private:
    void BuildLevel() {
        engine::Object* levelObject = world.CreateObject("Level");
        levelObject->SetActive(false);
        auto* select = levelObject->AddComponent<engine::SelectByFinger>();
        select->layerMask = SelectMask();
        select->maxDistance = kRayLength;
        levelObject->AddComponent<FingoDragQuaternion>();
        level = levelObject->AddComponent<Level>();
        level->gameState = gameState;
        level->movesLeft = movesLeft;
        level->boxProgress = boxProgress;
        level->boxCompleted = boxCompleted;
        auto* foldListener = levelObject->AddComponent<BoxPartEventListener>();
        foldListener->value = foldStarted;
        foldListener->onValueChanged.AddListener(level, &Level::OnFoldOutStarted);
        auto* moveListener = levelObject->AddComponent<Tavrel::Base::BoolValueListener>();
        moveListener->value = move;
        moveListener->onValueChanged.AddListener(level, &Level::OnMoveInitiated);

        engine::Object* bounce = world.CreateObject("FreePartBounce", levelObject);
        auto* bob = bounce->AddComponent<engine::TweenAnimation>();
        bob->kind = engine::TweenAnimation::Kind::LocalMove;
        bob->endValue = {0.0f, 0.15f, 0.0f};
        bob->relative = true;
        bob->duration = 0.6f;
        bob->loops = -1;
        bob->loopType = engine::LoopType::Yoyo;
        holder = bounce->AddComponent<FreePartBounce>();
        levelObject->SetActive(true);
    }
};

}  // namespace box_test
