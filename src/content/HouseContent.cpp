/*
 * Builds the house in code: room dressing, finger scrolling, the badge and screen templates, the
 * pet carrier and the black transition sprite. Room and carrier details come from JSON laid over
 * defaults set here; much of the bad data is reported and replaced by a default, so that building
 * can go on. The builders wire references between components as they go, and the templates come
 * back as refs for others to use: DressRoom takes a RarityTagRoom template, so that one has to be
 * built before the rooms. The upgrade prices must likewise be in HouseScreenAssets before the
 * screens are built, because the number of dots follows from them.
 */
#include "content/HouseContent.h"

#include <array>
#include <string>

#include "base/ui/BasePanel.h"
#include "base/util/Layers.h"
#include "content/JsonFields.h"
#include "content/ScreenWidgets.h"
#include "content/ShapeContent.h"
#include "data/db/ItemDB.h"
#include "engine/anim/Animator.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/input/FingerDown.h"
#include "engine/input/FingerUp.h"
#include "engine/input/FingerUpdate.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "meta/house/HouseRoomUpgrade.h"
#include "meta/house/HouseScroller.h"
#include "meta/house/RoomDecorator.h"
#include "meta/house/RoomProgress.h"
#include "meta/house/RoomUi.h"
#include "meta/prizes/RoomCompleteWof.h"
#include "meta/screens/NewRoomOverlay.h"
#include "meta/screens/RoomCompleteOverlay.h"
#include "meta/screens/RoomUiVendor.h"
#include "meta/screens/RoomUnlockNow.h"
#include "meta/screens/TavrelButton.h"

namespace content {

namespace {

// Room space: the floor is about 10 x 8 around the origin, +z at the back.
constexpr engine::Vector3 kChainPosition{0.0f, 1.2f, -4.2f};
// Relative to the chain object, not the room. The small step towards -z, away from the back wall,
// puts the text in front of the links.
constexpr engine::Vector3 kChainLabelOffset{0.0f, 0.6f, -0.1f};
// Where the badge hangs when the room's data has no "uiCenter".
constexpr engine::Vector3 kBadgeAnchor{0.0f, 3.5f, 0.0f};
// World units per second below which a glide settles on a room.
constexpr float kSnapVelocityThreshold = 1.0f;

// A shape of its own kind, size, offset, colour and material.
Shape MakeShape(Shape::Kind kind, const engine::Vector3& size, const engine::Vector3& offset,
                const engine::Color& color, std::string material) {
    Shape shape;
    shape.kind = kind;
    shape.size = size;
    shape.offset = offset;
    shape.color = color;
    shape.material = std::move(material);
    return shape;
}

Shape BackWall() {
    return MakeShape(Shape::Kind::Cube, {10.0f, 3.0f, 0.2f}, {0.0f, 1.5f, 3.9f},
                     engine::Color(0.93f, 0.9f, 0.85f, 1.0f), "room_wall");
}

// The cylinder is 10 long on its y axis. DressRoom lays it across the room by turning the object
// that holds it, so the size here is given for the upright shape.
Shape ChainLinks() {
    return MakeShape(Shape::Kind::Cylinder, {0.12f, 10.0f, 0.12f}, {},
                     engine::Color(0.45f, 0.45f, 0.5f, 1.0f), "room_chain");
}

// Emits about 24 particles in one duration (60 per second for 0.4 seconds), below the cap of 40.
// Pass playOnAwake as true when waking or activating the object should start the burst, and false
// when other code starts it through a reference to the system.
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

// The id starts as the fallback, so a room that does not name the sound gets the default one.
std::shared_ptr<AudioSfx> SoundMember(const nlohmann::json& in, std::string_view member,
                                      const std::string& fallback, AssetLibrary& library) {
    std::string id = fallback;
    engine::ReadMember(in, member, id);
    return library.Sound(id);
}

using widgets::kBottom;
using widgets::kCentre;
using widgets::kTop;

// The five colours of a decoration, one per upgrade level; a missing or bad
// entry keeps the shape's own colour.
std::array<engine::Color, RoomDecorator::kLooks> ReadLooks(const nlohmann::json& list,
                                                           const engine::Color& fallback) {
    // Filled before anything is checked, so that the early return and a single unreadable colour
    // both leave usable looks behind.
    std::array<engine::Color, RoomDecorator::kLooks> looks;
    looks.fill(fallback);
    // The count must match exactly: a list of four colours is dropped as a whole, while a list of
    // five with one bad entry loses just that entry.
    if (!list.is_array() || list.size() != looks.size()) {
        engine::ReportJsonProblem("a decoration needs five looks, one per upgrade level");
        return looks;
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Kept alive while the colour is read, so that a problem reported meanwhile can be tied to
        // this element.
        const engine::JsonPlace place = engine::JsonPlace::Element(i);
        if (!ReadColor(list[i], looks[i]))
            engine::ReportJsonProblem("not a colour; keeping the shape's colour");
    }
    return looks;
}

// Gives each look a material name of its own by adding its index: "deco_Den_Rug" with look 2
// becomes "deco_Den_Rug_2".
std::shared_ptr<engine::Material> LookMaterial(AssetLibrary& library, const std::string& name,
                                               std::size_t look, const engine::Color& color) {
    return library.Material(name + "_" + std::to_string(look), color);
}

// Makes a child object of the room and gives it the decorator component that "kind" asks for, with
// one setting for each of the five upgrade levels. The caller has to build the wall first, since a
// "material" decoration marked "walls" recolours that renderer instead of a shape of its own.
void BuildDecoration(engine::World& world, engine::Object& roomObject, const nlohmann::json& in,
                     engine::MeshRenderer* walls, AssetLibrary& library) {
    const std::string kind = RequiredString(in, "kind");
    std::string name = "Decoration";
    engine::ReadMember(in, "name", name);
    bool onWalls = false;
    engine::ReadMember(in, "walls", onWalls);
    Shape shape;
    // A wall decoration may leave out "shape", because it can do without a body. Any other
    // decoration goes through the reader even when the member is missing.
    if (!onWalls || in.contains("shape"))
        ReadShapeMember(in, shape);
    // Set after the shape is read, so it replaces whatever material name the shape held. Room and
    // decoration name together keep the looks of equally named decorations in different rooms
    // apart.
    shape.material = "deco_" + roomObject.name() + "_" + name;

    engine::Object* object = world.CreateObject(name, &roomObject);
    ApplyPose(*object, ReadPose(in));
    // Borrowing the wall takes both the "material" kind and the "walls" switch; in every other
    // case the decoration gets a shape on its own object.
    engine::MeshRenderer* renderer =
        kind == "material" && onWalls ? walls : AddShape(*object, shape, library);
    if (kind == "object") {
        // Without usable data the decoration is hidden at level 0 and shown from level 1 to 4.
        std::array<bool, RoomDecorator::kLooks> active{false, true, true, true, true};
        if (const auto found = in.find("active");
            found != in.end() && found->is_array() && found->size() == active.size()) {
            // An entry that is not a boolean counts as false, so the decoration is hidden at that
            // level; the other entries still apply.
            for (std::size_t i = 0; i < active.size(); ++i)
                active[i] = (*found)[i].is_boolean() && (*found)[i].get<bool>();
        } else {
            const engine::JsonPlace place = engine::JsonPlace::Member("active");
            engine::ReportJsonProblem("needs five switches; shown from level 1 on");
        }
        auto* decorator = object->AddComponent<RoomDecoratorObject>();
        decorator->active0 = active[0];
        decorator->active1 = active[1];
        decorator->active2 = active[2];
        decorator->active3 = active[3];
        decorator->active4 = active[4];
    } else if (kind == "material") {
        const engine::JsonPlace place = engine::JsonPlace::Member("colors");
        // A missing "colors" becomes a null value, which ReadLooks reports and answers with the
        // shape's own colour for all five looks.
        const auto looks = ReadLooks(in.value("colors", nlohmann::json()), shape.color);
        auto* decorator = object->AddComponent<RoomDecoratorMaterial>();
        // Without a renderer the decorator still gets its five materials, but its mesh list stays
        // empty.
        if (renderer != nullptr)
            decorator->meshes.emplace_back(renderer);
        // The decorator has five separate members rather than an array; the pointers let the loop
        // use the upgrade level as an index.
        std::shared_ptr<engine::Material>* slots[] = {
            &decorator->m0, &decorator->m1, &decorator->m2, &decorator->m3, &decorator->m4};
        for (std::size_t i = 0; i < looks.size(); ++i)
            *slots[i] = LookMaterial(library, shape.material, i, looks[i]);
    } else if (kind == "dualMaterials") {
        auto* decorator = object->AddComponent<RoomDecoratorDualMaterials>();
        if (renderer != nullptr)
            decorator->meshes.emplace_back(renderer);
        DoubleMaterial* slots[] = {&decorator->m0, &decorator->m1, &decorator->m2, &decorator->m3,
                                   &decorator->m4};
        const engine::JsonPlace place = engine::JsonPlace::Member("colors");
        const nlohmann::json pairs = in.value("colors", nlohmann::json());
        // The data holds one pair of colours per level, while ReadLooks wants a flat list, so the
        // pairs are split into a list of first colours and a list of second ones.
        nlohmann::json firsts = nlohmann::json::array();
        nlohmann::json seconds = nlohmann::json::array();
        if (pairs.is_array()) {
            for (const auto& pair : pairs) {
                // A bad pair adds a null to both lists instead of being skipped. This keeps the
                // later levels in place: if the third of five pairs is wrong, only the third look
                // falls back to the shape's colour, in both materials.
                const bool two = pair.is_array() && pair.size() == 2;
                firsts.push_back(two ? pair[0] : nlohmann::json());
                seconds.push_back(two ? pair[1] : nlohmann::json());
            }
        }
        const auto first = ReadLooks(firsts, shape.color);
        const auto second = ReadLooks(seconds, shape.color);
        for (std::size_t i = 0; i < first.size(); ++i) {
            // The "_a" and "_b" keep the two materials of one level under different names, as in
            // "deco_Den_Rug_a_2" and "deco_Den_Rug_b_2".
            slots[i]->material0 = LookMaterial(library, shape.material + "_a", i, first[i]);
            slots[i]->material1 = LookMaterial(library, shape.material + "_b", i, second[i]);
        }
    } else {
        const engine::JsonPlace place = engine::JsonPlace::Member("kind");
        engine::ReportJsonProblem("unknown decoration kind \"" + kind +
                                  "\"; use object, material or dualMaterials");
        // The object and its shape were made before the kind was checked, so they have to be taken
        // away again. The shared wall is not affected, since an unknown kind never borrows it.
        world.DestroyImmediate(object);
    }
}

// The coloured body of a label, on a child of its own.
engine::Ref<engine::MeshRenderer> TagPlate(engine::World& world, engine::Object& root,
                                           std::string name, const Shape& shape,
                                           AssetLibrary& library) {
    engine::Object* object = world.CreateObject(std::move(name), &root);
    return engine::Ref<engine::MeshRenderer>(AddShape(*object, shape, library));
}

// The title of a label, just in front of its body.
engine::Ref<engine::Text> TagTitle(engine::World& world, engine::Object& root) {
    engine::Object* title = world.CreateObject("Title", &root);
    // The bodies made in this file are at most 0.05 thick, so their front is no further out than
    // 0.025 and the text at 0.03 clears it. A thicker body needs a larger step here or it will
    // cover the title.
    title->transform().SetLocalPosition({0.0f, 0.0f, -0.03f});
    return engine::Ref<engine::Text>(title->AddComponent<engine::Text>());
}

}  // namespace

// Takes the list as a whole or not at all: [1, 2, -3] gives the fallback, not [1, 2]. A price of 0
// is allowed. BuildUpgradeWidget needs at least one price, which is why an empty list is refused
// too.
std::vector<int> ReadRoomUpgradePrices(const nlohmann::json& document) {
    // Taken from a freshly made component, so the default prices have one home. The error text
    // below spells them out and has to be changed along with them.
    const std::vector<int> fallback = HouseRoomUpgrade().prices;
    const auto found = document.find("roomUpgradePrices");
    std::vector<int> prices;
    if (found != document.end() && found->is_array()) {
        for (const auto& price : *found) {
            // The type is tested first, so get is not called on a string or another value that it
            // would throw on. Fractions such as 1.5 are refused as well.
            if (!price.is_number_integer() || price.get<int>() < 0) {
                prices.clear();
                break;
            }
            prices.push_back(price.get<int>());
        }
    }
    // One test covers a missing member, a value that is not a list, an empty list and a list
    // cleared because of a bad price.
    if (prices.empty()) {
        engine::Log::Error(
            "roomUpgradePrices must be a list of at least one gem price (0 or more); using "
            "1, 2, 3, 4");
        return fallback;
    }
    return prices;
}

// The tag carries two bodies, one standard and one for pets, and a single title that serves both.
engine::Ref<RarityTag> BuildRarityTagTemplate(engine::World& world, AssetLibrary& library,
                                              std::shared_ptr<const ItemDB> itemDB) {
    engine::Object* root = world.CreateTemplate("RarityTag");
    auto* tag = root->AddComponent<RarityTag>();
    tag->itemDB = std::move(itemDB);
    tag->tagStd = TagPlate(world, *root, "TagStd",
                           MakeShape(Shape::Kind::Cube, {0.5f, 0.18f, 0.03f}, {},
                                     engine::Color::kWhite, "rarity_tag_std"),
                           library);
    tag->tagPet = TagPlate(world, *root, "TagPet",
                           MakeShape(Shape::Kind::Sphere, {0.3f, 0.3f, 0.05f}, {},
                                     engine::Color(1.0f, 0.6f, 0.75f, 1.0f), "rarity_tag_pet"),
                           library);
    // Both bodies sit at the same place, so the template starts with just the standard one
    // showing.
    tag->tagPet->gameObject().SetActive(false);
    tag->tagTitle = TagTitle(world, *root);
    return engine::Ref<RarityTag>(tag);
}

engine::Ref<RarityTagRoom> BuildRarityTagRoomTemplate(engine::World& world, AssetLibrary& library) {
    engine::Object* root = world.CreateTemplate("RarityTagRoom");
    auto* tag = root->AddComponent<RarityTagRoom>();
    tag->tagBody = TagPlate(
        world, *root, "Body",
        MakeShape(Shape::Kind::Cube, {0.6f, 0.22f, 0.04f}, {}, engine::Color::kWhite, "rarity_tag"),
        library);
    tag->tagTitle = TagTitle(world, *root);

    engine::Object* intro = world.CreateObject("Intro", root);
    // Plays on awake, so the tag needs no call to start its intro.
    AddBurst(*intro, true);
    tag->introParticle = engine::Ref<engine::Object>(intro);
    return engine::Ref<RarityTagRoom>(tag);
}

// Builds the room's children and fills in the references that Room holds to them. The walls come
// first because decorations may borrow their renderer. The object names and the tag template must
// be ready beforehand: the room's name goes into the material names of its decorations.
void DressRoom(engine::World& world, engine::Object& roomObject, Room& room,
               const nlohmann::json& in, AssetLibrary& library,
               const engine::Ref<RarityTagRoom>& tagTemplate) {
    // What a locked room greys out: everything below it but the chain.
    engine::Object* walls = world.CreateObject("Walls", &roomObject);
    // Starts as the default wall, which "walls" in the data then overrides.
    Shape wall = BackWall();
    if (in.contains("walls"))
        ReadShapeMember(in, wall);
    engine::MeshRenderer* wallRenderer = AddShape(*walls, wall, library);
    ForEachElement(in, "decorations", [&](const nlohmann::json& decoration, std::size_t) {
        BuildDecoration(world, roomObject, decoration, wallRenderer, library);
    });

    engine::Object* chainObject = world.CreateObject("Chain", &roomObject);
    Pose chainPose;
    chainPose.position = kChainPosition;
    if (const auto found = in.find("chain"); found != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("chain");
        // A "chain" that is an object replaces the whole pose, so the default position is not kept
        // for data that gives just a rotation. Anything else leaves the default pose as it is.
        if (engine::ExpectObject(*found))
            chainPose = ReadPose(*found);
    }
    ApplyPose(*chainObject, chainPose);
    engine::Object* links = world.CreateObject("Links", chainObject);
    // A quarter turn about z lays the upright cylinder along x. It is done on a child so that the
    // chain's own pose stays as the data gives it and the label does not turn with the links.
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
    // Uses the pose just read rather than the constant, so the burst follows a chain that the data
    // has moved.
    chainFx->transform().SetLocalPosition(chainPose.position);
    AddBurst(*chainFx, true);
    // Switched off although it plays on awake: activating the object is what fires the burst when
    // the chain opens.
    chainFx->SetActive(false);
    room.fxChainOpen = engine::Ref<engine::Object>(chainFx);

    engine::Object* upgradeFx = world.CreateObject("FxUpgrade", &roomObject);
    upgradeFx->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    // The opposite arrangement to the chain effect: this object stays active and silent, and the
    // room holds the particle system itself so that it can be played again for each upgrade.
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
    // Two yoyo loops go up to 1.04 and back, 0.3 seconds in all. An odd number would leave the
    // room at the larger scale.
    bounce->loops = 2;
    bounce->loopType = engine::LoopType::Yoyo;
    // Without this the room would bounce when it is loaded, not when it is upgraded.
    bounce->autoPlay = false;
}

// Adds the scroller to an existing house and links the two both ways, so that each can reach the
// other. The references are set before the finger events are connected.
void DressHouse(engine::World& world, engine::Object& root, House& house) {
    engine::Object* scrollerObject = world.CreateObject("Scroller", &root);
    auto* scroller = scrollerObject->AddComponent<HouseScroller>();
    scroller->snapVelocityThreshold = kSnapVelocityThreshold;
    scroller->house = engine::Ref<House>(&house);
    house.scroller = engine::Ref<HouseScroller>(scroller);

    // The finger moves the house as far as it moves over the house's plane.
    auto* down = scrollerObject->AddComponent<engine::FingerDown>();
    down->onFinger.AddListener(scroller, &HouseScroller::OnFingerDown);
    auto* update = scrollerObject->AddComponent<engine::FingerUpdate>();
    // Finger movement is measured on the plane through the house root, which turns it into world
    // units before it reaches the scroller.
    update->planeOrigin = engine::Ref<engine::Transform>(&root.transform());
    update->onWorldDelta.AddListener(scroller, &HouseScroller::OnFingerUpdate);
    auto* up = scrollerObject->AddComponent<engine::FingerUp>();
    up->onFinger.AddListener(scroller, &HouseScroller::OnFingerUp);
}

namespace {

engine::Image* Colored(engine::Object& object, const engine::Color& color) {
    engine::Image* image = widgets::Picture(object);
    image->color = color;
    return image;
}

// The badge: sticker, percentage, background with its shadow, and the bar of
// one segment (the bar copies it as a room needs) with the prize cell.
RoomUi* BuildBadgeTemplate(engine::World& world) {
    engine::Object* root = world.CreateTemplate("RoomUi");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({240.0f, 110.0f});
    auto* badge = root->AddComponent<RoomUi>();
    // Holds the whole badge except the vendor sticker, which hangs directly below the root.
    engine::Object* hat = widgets::Layer(*root, "InfoHat");
    badge->infoHat = engine::Ref<engine::Object>(hat);

    engine::Object* background = widgets::Layer(*hat, "Background");
    engine::Image* backImage = Colored(*background, engine::Color::kGray);
    background->AddComponent<engine::Shadow>();
    badge->backgroundHat = engine::Ref<engine::Image>(backImage);

    engine::Object* sticker =
        widgets::Widget(*hat, "Sticker", widgets::kLeft, {40.0f, 10.0f}, {60.0f, 60.0f});
    badge->sticker =
        engine::Ref<engine::MeshRenderer>(sticker->AddComponent<engine::MeshRenderer>());
    badge->percent = engine::Ref<engine::Text>(
        widgets::Label(*hat, "Percent", "0%", kTop, {30.0f, -30.0f}, {140.0f, 50.0f}));

    engine::Object* bar =
        widgets::Widget(*hat, "Progress", kBottom, {0.0f, 20.0f}, {220.0f, 24.0f});
    auto* progress = bar->AddComponent<RoomProgress>();
    engine::Object* segment =
        widgets::Widget(*bar, "Segment", widgets::kLeft, {10.0f, 0.0f}, {18.0f, 20.0f});
    Colored(*segment, engine::Color(0.2f, 0.2f, 0.2f, 0.6f));
    auto* part = segment->AddComponent<RoomProgressPart>();
    part->fill = engine::Ref<engine::Image>(
        Colored(*widgets::Layer(*segment, "Fill"), engine::Color::kWhite));
    part->fillHighlight = engine::Ref<engine::Image>(
        Colored(*widgets::Layer(*segment, "FillHighlight"), engine::Color::kWhite));
    engine::Object* fx = widgets::Layer(*segment, "FxOpen");
    // Hidden in the template, so each copied segment starts without its opening effect.
    fx->SetActive(false);
    part->fxOpenHat = engine::Ref<engine::Transform>(&fx->transform());

    engine::Object* cell =
        widgets::Widget(*bar, "Award", engine::Vector2{1.0f, 0.5f}, {-14.0f, 0.0f}, {28.0f, 28.0f});
    auto* award = cell->AddComponent<RoomProgressAward>();
    engine::Object* awardFill = widgets::Layer(*cell, "Fill");
    award->fill = engine::Ref<engine::Image>(Colored(*awardFill, engine::Color::kWhite));
    award->fillShadow = engine::Ref<engine::Shadow>(awardFill->AddComponent<engine::Shadow>());
    engine::Object* prize = widgets::Layer(*cell, "Prize");
    widgets::Picture(*prize)->sprite = "wheel";
    award->prize = engine::Ref<engine::Object>(prize);
    progress->award = engine::Ref<RoomProgressAward>(award);
    badge->progress = engine::Ref<RoomProgress>(progress);

    // The vendor sticker: no part of the game fills it.
    engine::Object* vendor =
        widgets::Widget(*root, "Vendor", widgets::kTopRight, {-20.0f, -20.0f}, {40.0f, 40.0f});
    auto* vendorUi = vendor->AddComponent<RoomUiVendor>();
    vendorUi->sticker =
        engine::Ref<engine::MeshRenderer>(vendor->AddComponent<engine::MeshRenderer>());
    vendorUi->itemsMissing = engine::Ref<engine::Text>(widgets::Label(*vendor, "Missing", "0"));
    engine::Object* check = widgets::Layer(*vendor, "Checkmark");
    vendorUi->checkmark = engine::Ref<engine::Image>(widgets::Picture(*check));
    // Switched off last, once its parts are wired, so the badge appears without it.
    vendor->SetActive(false);
    return badge;
}

// The widget at the bottom of the house screen: the buy button with its price,
// a dot per upgrade and the done mark.
HouseRoomUpgrade* BuildUpgradeWidget(engine::Object& parent, const HouseScreenAssets& assets) {
    // The button's own text is left empty because the price is a separate label, which can change
    // or give way to the done mark.
    auto* button = widgets::MakeButton(parent, "RoomUpgrade", kBottom, {0.0f, 220.0f},
                                       {360.0f, 150.0f}, "", assets.tapSfx);
    engine::Object& object = button->gameObject();
    auto* widget = object.AddComponent<HouseRoomUpgrade>();
    widget->prices = assets.roomUpgradePrices;
    // The same event object that the overlay listens to. They have to stay the same one, or an
    // upgrade announced here would not reach the overlay.
    widget->roomUpgraded = assets.roomUpgraded;
    widget->button = engine::Ref<TavrelButton>(button);
    widget->slotReached = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
    widget->slotNotReached = engine::Color(0.4f, 0.4f, 0.4f, 1.0f);
    widget->priceText = engine::Ref<engine::Text>(
        widgets::Label(object, "Price", "1", kCentre, {40.0f, 20.0f}, {120.0f, 60.0f}));
    engine::Object* done = widgets::Widget(object, "Done", kCentre, {0.0f, 20.0f}, {80.0f, 80.0f});
    widget->done = engine::Ref<engine::Image>(widgets::Picture(*done));
    done->SetActive(false);
    const float step = 40.0f;
    // Centres the row of dots on the button. Four prices give a first x of -60 and dots at -60,
    // -20, 20 and 60; a single price gives 0. The list must not be empty: size() is unsigned, so
    // taking 1 from 0 would wrap to a huge number.
    const float first = -step * 0.5f * static_cast<float>(widget->prices.size() - 1);
    for (std::size_t i = 0; i < widget->prices.size(); ++i) {
        engine::Object* dot =
            widgets::Widget(object, "Dot" + std::to_string(i), kBottom,
                            {first + step * static_cast<float>(i), 25.0f}, {24.0f, 24.0f});
        widgets::Picture(*dot);
        // No list of the dots is stored on the widget; this component is what marks them among its
        // children.
        dot->AddComponent<HouseRoomUpgradeSlot>();
    }
    object.SetActive(false);
    return widget;
}

}  // namespace

// Builds the badge as a template of its own, not as a child of the overlay, so that the overlay
// can make a copy for each room from roomUiFab.
engine::Ref<HouseOverlay> BuildHouseOverlayTemplate(engine::World& world,
                                                    const HouseScreenAssets& assets) {
    RoomUi* badge = BuildBadgeTemplate(world);

    engine::Object* root = world.CreateTemplate("HouseOverlay");
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* overlay = root->AddComponent<HouseOverlay>();
    overlay->roomUiFab = engine::Ref<RoomUi>(badge);
    auto* upgraded = root->AddComponent<RoomEventListener>();
    upgraded->value = assets.roomUpgraded;
    // The event asset is not connected to the overlay directly: the listener component on the same
    // object receives it and passes the room on.
    upgraded->onValueChanged.AddListener(overlay, &HouseOverlay::OnRoomUpgraded);

    // Parent of the back button, the upgrade widget, the hint hand and the unlock button, so that
    // switching this one object hides or shows them together.
    engine::Object* advanced = world.CreateObject("AdvancedUi", root);
    advanced->AddComponent<engine::RectTransform>()->Stretch();
    overlay->advancedUi = engine::Ref<engine::Object>(advanced);

    engine::Object* back = world.CreateObject("BackButton", advanced);
    auto* backRect = back->AddComponent<engine::RectTransform>();
    // Both anchors are the top left corner, so the button keeps its size and its distance from
    // that corner on any screen shape. With a centred pivot, 110 less half of 160 leaves a margin
    // of 30.
    backRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    backRect->SetSizeDelta({160.0f, 160.0f});
    backRect->SetAnchoredPosition({110.0f, -110.0f});
    back->AddComponent<engine::Image>()->sprite = "back";
    back->AddComponent<engine::Button>();
    overlay->backAdvBtn = engine::Ref<TavrelButton>(back->AddComponent<TavrelButton>());

    overlay->roomUpgrade = engine::Ref<HouseRoomUpgrade>(BuildUpgradeWidget(*advanced, assets));

    engine::Object* intro =
        widgets::Widget(*advanced, "RoomUpgradeIntro", kBottom, {0.0f, 340.0f}, {120.0f, 120.0f});
    widgets::Picture(*intro)->sprite = "hand";
    // The hand sits 120 above the upgrade widget's position and stays hidden until the overlay
    // shows it.
    intro->SetActive(false);
    overlay->roomUpgradeIntro = engine::Ref<engine::Object>(intro);

    // No part of the game shows it.
    auto* unlock = widgets::MakeButton(*advanced, "RoomUnlockNow", kBottom, {0.0f, 420.0f},
                                       {360.0f, 120.0f}, "解锁", assets.tapSfx);
    auto* unlockNow = unlock->gameObject().AddComponent<RoomUnlockNow>();
    unlockNow->button = engine::Ref<TavrelButton>(unlock);
    unlockNow->roomOpen = assets.roomOpened;
    unlock->gameObject().SetActive(false);
    return engine::Ref<HouseOverlay>(overlay);
}

// Appends three panels to the collection: the house overlay, the room complete overlay and the new
// room overlay. Whatever the collection held before is kept.
void BuildHouseScreenTemplates(engine::World& world, const HouseScreenAssets& assets,
                               Tavrel::Base::UiElementsCollection& screens) {
    screens.panels.emplace_back(BuildHouseOverlayTemplate(world, assets).Get());

    auto* complete = widgets::MakeOverlay<RoomCompleteOverlay>(world, "RoomCompleteOverlay");
    widgets::Label(complete->gameObject(), "Title", "房间完成", kTop, {0.0f, -300.0f},
                   {800.0f, 120.0f});
    engine::Object* wheel =
        widgets::Widget(complete->gameObject(), "Wof", kCentre, {0.0f, 0.0f}, {700.0f, 700.0f});
    auto* wof = wheel->AddComponent<RoomCompleteWof>();
    // Placed below the wheel's bottom edge, but as a child of it, so the button moves and hides
    // with the wheel.
    wof->spinBtn = engine::Ref<TavrelButton>(widgets::MakeButton(
        *wheel, "SpinButton", kBottom, {0.0f, -80.0f}, {360.0f, 140.0f}, "转动", assets.tapSfx));
    complete->wof = engine::Ref<RoomCompleteWof>(wof);
    screens.panels.emplace_back(complete);

    // No part of the game opens it.
    auto* preview = widgets::MakeOverlay<NewRoomOverlay>(world, "NewRoomOverlay");
    engine::Object* hat =
        widgets::Widget(preview->gameObject(), "RoomHat", kCentre, {0.0f, 0.0f}, {10.0f, 10.0f});
    // An almost sizeless widget: it just marks the place under which a room can be put.
    preview->roomHat = engine::Ref<engine::Transform>(&hat->transform());
    preview->roomTitle = engine::Ref<engine::Text>(widgets::Label(
        preview->gameObject(), "Title", "", kTop, {0.0f, -300.0f}, {800.0f, 120.0f}));
    preview->itemDB = assets.itemDB;
    auto* go = widgets::MakeButton(preview->gameObject(), "Continue", kBottom, {0.0f, 200.0f},
                                   {360.0f, 140.0f}, "继续", assets.tapSfx);
    go->AddListener(preview, &NewRoomOverlay::OnContinueClicked);
    screens.panels.emplace_back(preview);
}

// Always returns a carrier. If the data names an unknown pet, the problem is reported and the pet
// reference stays null, so users of the carrier have to allow for that.
engine::Ref<PetCarrier> BuildPetCarrierTemplate(engine::World& world, const nlohmann::json& in,
                                                const std::vector<std::shared_ptr<PetData>>& pets,
                                                AssetLibrary& library) {
    engine::Object* root = world.CreateTemplate("PetCarrier");
    root->SetLayer(Tavrel::Base::Layers::PetContainer);
    Shape box = MakeShape(Shape::Kind::Cube, {0.8f, 0.6f, 0.6f}, {0.0f, 0.3f, 0.0f},
                          engine::Color(0.82f, 0.5f, 0.38f, 1.0f), "pet_carrier");
    if (in.contains("shape"))
        ReadShapeMember(in, box);
    AddShape(*root, box, library);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // Set from the shape after the data has been read, so that the area that can be hit matches
    // the box that is drawn.
    collider->SetSize(box.size);
    collider->SetCenter(box.offset);
    root->AddComponent<engine::Animator>();
    auto* carrier = root->AddComponent<PetCarrier>();

    engine::Object* hint = world.CreateObject("TapTutorialPosition", root);
    // The default box is 0.6 high and stands on the ground, so this is 0.2 above its lid. A taller
    // box from the data needs its own "tapTutorialPosition".
    engine::Vector3 hintAt{0.0f, 0.8f, 0.0f};
    ReadVector3Member(in, "tapTutorialPosition", hintAt);
    hint->transform().SetLocalPosition(hintAt);
    carrier->tapTutorialPosition = engine::Ref<engine::Transform>(&hint->transform());

    const std::string petId = RequiredString(in, "pet");
    std::shared_ptr<const PetData> data;
    // The search does not stop at a match, so with two pets of the same id the last one wins. Null
    // entries are passed over.
    for (const auto& known : pets) {
        if (known != nullptr && known->id.Id() == petId)
            data = known;
    }
    if (data == nullptr) {
        const engine::JsonPlace place = engine::JsonPlace::Member("pet");
        engine::ReportJsonProblem("no pet is named \"" + petId + "\"; the carrier is empty");
        return engine::Ref<PetCarrier>(carrier);
    }
    engine::Object* petObject = world.CreateObject(petId, root);
    petObject->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    Shape petShape = MakeShape(Shape::Kind::Capsule, {0.3f, 0.4f, 0.5f}, {0.0f, 0.2f, 0.0f},
                               engine::Color(0.85f, 0.7f, 0.45f, 1.0f), "pet_" + petId);
    // The pet's shape is optional and is read over the default capsule, so nothing is reported
    // when it is missing.
    if (const auto found = in.find("petShape"); found != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("petShape");
        ReadShape(*found, petShape);
    }
    AddShape(*petObject, petShape, library);
    auto* animator = petObject->AddComponent<engine::Animator>();
    animator->SetFloat(PetCarrierPet::kSpeedParameter, 0.0f);  // asleep until the carrier opens
    auto* inside = petObject->AddComponent<PetCarrierPet>();
    inside->data = data;
    carrier->pet = engine::Ref<PetCarrierPet>(inside);
    return engine::Ref<PetCarrier>(carrier);
}

// Makes the object directly in the world, not as a template, and returns it switched off.
ToHouseTransition* BuildToHouseTransition(engine::World& world, engine::Object* parent) {
    engine::Object* object = world.CreateObject("ToHouseTransition", parent);
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "black";
    // Black with an alpha of 0: when the object is switched on nothing is seen until the alpha is
    // raised, so the fade starts without a flash.
    sprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // High enough to be drawn over sprites with a lower order; a sprite that must be covered has
    // to stay below 1000.
    sprite->sortingOrder = 1000;
    auto* transition = object->AddComponent<ToHouseTransition>();
    transition->black = engine::Ref<engine::SpriteRenderer>(sprite);
    return transition;
}

}  // namespace content
