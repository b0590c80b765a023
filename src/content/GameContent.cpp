/*
 * Assembles everything one run shares and registers the two scenes that use it. BuildAssets loads
 * the data first, then the orders and the supply that depend on it, and last gathers the sounds.
 * The result travels as one shared object into the builder of the main scene, while the load scene
 * needs none of it.
 */
#include "content/GameContent.h"

#include <cstdlib>

#include "base/values/IntValue.h"
#include "content/MainScene.h"
#include "data/config/TavrelConfig.h"
#include "data/tuning/Variables.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StreamingAssets.h"
#include "engine/ui/Image.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/startup/LoadScene.h"
#include "meta/orders/OrderManager.h"

namespace content {

namespace {

// Sound ids that code plays by name.
constexpr const char* kSoundIds[] = {
    "Fold",        "FoldToBottom", "FoldFailFlip",   "FoldFailHold",
    "FoldFailBob", "Free",         "Tape",           "TapeStart",
    "Rip",         "RipStart",     "StyroPress",     "StyroExplode",
    "StyroFail",   "ItemBuild",    "ItemBuildFirst", "ItemBuildCompleted",
    "Tap",         "ClaimX2",      "ClaimTiming",
};

std::shared_ptr<AudioSfxGroup> BuildSounds() {
    auto group = std::make_shared<AudioSfxGroup>();
    for (const char* id : kSoundIds) {
        auto sfx = std::make_shared<AudioSfx>(id);
        auto clip = std::make_shared<engine::AudioClip>();
        // The clip is named after the id, so "Tape" refers to Tape.wav; no file is opened here.
        clip->name = std::string(id) + ".wav";
        sfx->clips.push_back({clip, 1.0f, 0.05f});
        group->soundFxs.push_back(sfx);
    }
    return group;
}

void BuildLoadScene(engine::World& world) {
    engine::Object* root = world.CreateObject("LoadScene");
    engine::Object* bar = world.CreateObject("BarFill", root);
    auto* image = bar->AddComponent<engine::Image>();
    // The bar starts empty, and the LoadScene component gets a ref to it below.
    image->SetFillAmount(0.0f);
    auto* load = root->AddComponent<LoadScene>();
    load->barFill = engine::Ref<engine::Image>(image);
}

}  // namespace

std::filesystem::path AssetsFolder() {
    // An empty variable counts as unset, so the folder compiled into the program is used in both
    // cases.
    if (const char* env = std::getenv("FLAPJACK_ASSETS_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    return FLAPJACK_ASSETS_DIR;
}

std::shared_ptr<GameAssets> BuildAssets(engine::World& world) {
    auto assets = std::make_shared<GameAssets>();
    engine::StreamingAssets::SetFolder(AssetsFolder() / "streaming");
    assets->config = std::make_shared<TavrelConfig>();
    // The same config object goes to the data, the assets and the resources, so all of them see
    // one set of values.
    assets->data = LoadDataAssets(world, AssetsFolder(), assets->config);
    assets->variables = assets->data.variables;
    assets->orders = LoadOrderAssets(AssetsFolder(), assets->data);
    if (assets->data.library) {
        assets->supply = LoadSupplyAssets(world, AssetsFolder(), *assets->data.library);
    }
    if (assets->orders.orderManager) {
        // Runs only after both the orders and the supply are loaded, because it joins the crates
        // of the one with the templates of the other.
        AssignCrates(*assets->orders.orderManager, assets->orders.crates, assets->supply);
    }
    assets->sfxs = BuildSounds();
    // Sounds of the data (item reveal, crate drop-off) play by id once registered.
    if (assets->data.library) {
        for (const auto& sound : assets->data.library->Sounds())
            assets->sfxs->soundFxs.push_back(sound);
    }
    assets->moneySpent = std::make_shared<Tavrel::Base::IntValue>();
    assets->gemsSpent = std::make_shared<Tavrel::Base::IntValue>();
    // Packaged resources that code may load by path.
    engine::Resources::Add("Config/TavrelConfig", assets->config);
    engine::Resources::Add("Audio/SoundEffects", assets->sfxs);
    return assets;
}

void RegisterScenes(engine::World& world, std::shared_ptr<GameAssets> assets) {
    world.RegisterScene("Load", [](engine::World& w) { BuildLoadScene(w); });
    // The lambda holds its own shared pointer, which keeps the assets alive after the caller has
    // dropped its copy.
    world.RegisterScene("Main", [assets](engine::World& w) { BuildMainScene(w, *assets); });
}

}  // namespace content
