#include "content/HouseContent.h"

#include <string>

#include "content/JsonFields.h"
#include "content/ShapeContent.h"
#include "engine/anim/Animator.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/house/HouseScroller.h"
#include "meta/house/RoomUi.h"
#include "meta/screens/TavrelButton.h"

namespace content {

namespace {

// Room space: the floor is about 10 x 8 around the origin, +z at the back.
constexpr engine::Vector3 kChainPosition{0.0f, 1.2f, -4.2f};
constexpr engine::Vector3 kChainLabelOffset{0.0f, 0.6f, -0.1f};
constexpr engine::Vector3 kBadgeAnchor{0.0f, 3.5f, 0.0f};

Shape BackWall() {
    Shape wall;
    wall.kind = Shape::Kind::Cube;
    wall.size = {10.0f, 3.0f, 0.2f};
    wall.offset = {0.0f, 1.5f, 3.9f};
    wall.color = engine::Color(0.93f, 0.9f, 0.85f, 1.0f);
    wall.material = "room_wall";
    return wall;
}

Shape ChainLinks() {
    Shape links;
    links.kind = Shape::Kind::Cylinder;
    links.size = {0.12f, 10.0f, 0.12f};
    links.color = engine::Color(0.45f, 0.45f, 0.5f, 1.0f);
    links.material = "room_chain";
    return links;
}

engine::ParticleSystem* AddBurst(engine::Object& object, bool playOnAwake) {
    auto* burst = object.AddComponent<engine::ParticleSystem>();
    burst->duration = 0.4f;
    burst->rateOverTime = 60.0f;
    burst->startLifetime = 0.6f;
    burst->startSpeed = 2.0f;
    burst->maxParticles = 40;
    burst->playOnAwake = playOnAwake;
    return burst;
}

std::shared_ptr<AudioSfx> SoundMember(const nlohmann::json& in, std::string_view member,
                                      const std::string& fallback, AssetLibrary& library) {
    std::string id = fallback;
    engine::ReadMember(in, member, id);
    return library.Sound(id);
}

}  // namespace

engine::Ref<RarityTagRoom> BuildRarityTagRoomTemplate(engine::World& world, AssetLibrary& library) {
    engine::Object* root = world.CreateTemplate("RarityTagRoom");
    auto* tag = root->AddComponent<RarityTagRoom>();

    engine::Object* body = world.CreateObject("Body", root);
    Shape plate;
    plate.kind = Shape::Kind::Cube;
    plate.size = {0.6f, 0.22f, 0.04f};
    plate.color = engine::Color::kWhite;
    plate.material = "rarity_tag";
    tag->tagBody = engine::Ref<engine::MeshRenderer>(AddShape(*body, plate, library));

    engine::Object* title = world.CreateObject("Title", root);
    title->transform().SetLocalPosition({0.0f, 0.0f, -0.03f});
    tag->tagTitle = engine::Ref<engine::Text>(title->AddComponent<engine::Text>());

    engine::Object* intro = world.CreateObject("Intro", root);
    AddBurst(*intro, true);
    tag->introParticle = engine::Ref<engine::Object>(intro);
    return engine::Ref<RarityTagRoom>(tag);
}

void DressRoom(engine::World& world, engine::Object& roomObject, Room& room,
               const nlohmann::json& in, AssetLibrary& library,
               const engine::Ref<RarityTagRoom>& tagTemplate) {
    // What a locked room greys out: everything below it but the chain.
    engine::Object* walls = world.CreateObject("Walls", &roomObject);
    Shape wall = BackWall();
    if (in.contains("walls"))
        ReadShapeMember(in, wall);
    AddShape(*walls, wall, library);

    engine::Object* chainObject = world.CreateObject("Chain", &roomObject);
    Pose chainPose;
    chainPose.position = kChainPosition;
    if (const auto found = in.find("chain"); found != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("chain");
        if (engine::ExpectObject(*found))
            chainPose = ReadPose(*found);
    }
    ApplyPose(*chainObject, chainPose);
    engine::Object* links = world.CreateObject("Links", chainObject);
    links->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    AddShape(*links, ChainLinks(), library);
    auto* chain = chainObject->AddComponent<RoomChain>();
    chain->animator = engine::Ref<engine::Animator>(chainObject->AddComponent<engine::Animator>());
    engine::Object* label = world.CreateObject("Info", chainObject);
    label->transform().SetLocalPosition(kChainLabelOffset);
    // The level is written when the room is locked; it is known only then.
    chain->info = engine::Ref<engine::Text>(label->AddComponent<engine::Text>());
    room.chain = engine::Ref<RoomChain>(chain);

    engine::Object* chainFx = world.CreateObject("FxChainOpen", &roomObject);
    chainFx->transform().SetLocalPosition(chainPose.position);
    AddBurst(*chainFx, true);
    chainFx->SetActive(false);
    room.fxChainOpen = engine::Ref<engine::Object>(chainFx);

    engine::Object* upgradeFx = world.CreateObject("FxUpgrade", &roomObject);
    upgradeFx->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    room.fxUpgrade = engine::Ref<engine::ParticleSystem>(AddBurst(*upgradeFx, false));

    engine::Object* anchor = world.CreateObject("UiCenter", &roomObject);
    engine::Vector3 center = kBadgeAnchor;
    ReadVector3Member(in, "uiCenter", center);
    anchor->transform().SetLocalPosition(center);
    room.uiCenter = engine::Ref<engine::Transform>(&anchor->transform());

    room.roomCompleteSfx = SoundMember(in, "roomCompleteSfx", "RoomComplete", library);
    room.itemTagSpawnSfx = SoundMember(in, "itemTagSpawnSfx", "ItemTagSpawn", library);
    room.rarityTag = tagTemplate;

    // The little bounce of an upgrade.
    auto* bounce = roomObject.AddComponent<engine::TweenAnimation>();
    bounce->kind = engine::TweenAnimation::Kind::Scale;
    bounce->endValue = {1.04f, 1.04f, 1.04f};
    bounce->duration = 0.15f;
    bounce->loops = 2;
    bounce->loopType = engine::LoopType::Yoyo;
    bounce->autoPlay = false;
}

void DressHouse(engine::World& world, engine::Object& root, House& house) {
    engine::Object* scrollerObject = world.CreateObject("Scroller", &root);
    auto* scroller = scrollerObject->AddComponent<HouseScroller>();
    scroller->snapVelocityThreshold = 1.0f;
    house.scroller = engine::Ref<HouseScroller>(scroller);
}

engine::Ref<HouseOverlay> BuildHouseOverlayTemplate(engine::World& world) {
    engine::Object* badgeRoot = world.CreateTemplate("RoomUi");
    badgeRoot->AddComponent<engine::RectTransform>()->SetSizeDelta({240.0f, 80.0f});
    auto* badge = badgeRoot->AddComponent<RoomUi>();
    engine::Object* hat = world.CreateObject("InfoHat", badgeRoot);
    hat->AddComponent<engine::RectTransform>()->Stretch();
    hat->AddComponent<engine::Image>()->raycastTarget = false;
    badge->infoHat = engine::Ref<engine::Object>(hat);

    engine::Object* root = world.CreateTemplate("HouseOverlay");
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* overlay = root->AddComponent<HouseOverlay>();
    overlay->roomUiFab = engine::Ref<RoomUi>(badge);

    engine::Object* advanced = world.CreateObject("AdvancedUi", root);
    advanced->AddComponent<engine::RectTransform>()->Stretch();
    overlay->advancedUi = engine::Ref<engine::Object>(advanced);

    engine::Object* back = world.CreateObject("BackButton", advanced);
    auto* backRect = back->AddComponent<engine::RectTransform>();
    backRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    backRect->SetSizeDelta({160.0f, 160.0f});
    backRect->SetAnchoredPosition({110.0f, -110.0f});
    back->AddComponent<engine::Image>()->sprite = "back";
    back->AddComponent<engine::Button>();
    overlay->backAdvBtn = engine::Ref<TavrelButton>(back->AddComponent<TavrelButton>());

    engine::Object* intro = world.CreateObject("RoomUpgradeIntro", advanced);
    intro->AddComponent<engine::RectTransform>();
    intro->SetActive(false);
    overlay->roomUpgradeIntro = engine::Ref<engine::Object>(intro);
    return engine::Ref<HouseOverlay>(overlay);
}

ToHouseTransition* BuildToHouseTransition(engine::World& world, engine::Object* parent) {
    engine::Object* object = world.CreateObject("ToHouseTransition", parent);
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "black";
    sprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    sprite->sortingOrder = 1000;
    auto* transition = object->AddComponent<ToHouseTransition>();
    transition->black = engine::Ref<engine::SpriteRenderer>(sprite);
    return transition;
}

}  // namespace content
