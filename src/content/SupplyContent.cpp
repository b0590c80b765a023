/*
 * Turns the supply JSON into crate templates and a queue layout, builds the queue object and gives
 * the orders their crates. LoadSupplyAssets reads the file, or parses the built-in text when that
 * fails, then passes each crate entry to BuildCrateTemplate and the queue member to
 * ReadBoxQueueLayout. What it returns feeds AssignCrates, and a layout feeds BuildBoxQueue. The
 * JsonPlace locals look unused, but they mark the place that problem reports name for as long as
 * they live, so their scopes matter.
 */
#include "content/SupplyContent.h"

#include <optional>
#include <string>
#include <utility>

#include "content/AssetFile.h"
#include "content/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/JsonRead.h"
#include "meta/orders/OrderData.h"
#include "meta/orders/OrderManager.h"

namespace content {

// Mostly bare names, because BuildCrateTemplate and ReadBoxQueueLayout fill in what an entry
// leaves out. The empty "sticker" still counts: its mere presence gives Crate_Room a sticker with
// the default look.
const char* const kBuiltInSupply = R"({
  "crates": [{"name": "Crate_Free"}, {"name": "Crate_Rare"}, {"name": "Crate_Epic"},
             {"name": "Crate_Room", "sticker": {}}],
  "boxQueue": {}
})";

namespace {

// The offset of 0.4 is half the height of 0.8, so a centred cube spans y 0 to 0.8 and the crate's
// origin lies at its base. The lid and sticker poses are worked out from these numbers.
Shape DefaultBodyShape() {
    Shape shape;
    shape.size = {1.8f, 0.8f, 1.3f};
    shape.offset = {0.0f, 0.4f, 0.0f};
    shape.color = engine::Color(0.65f, 0.48f, 0.31f, 1.0f);
    shape.material = "crate_body";
    return shape;
}

// Overhangs the body by 0.05 on each side in x and z. It has no offset because its height comes
// from the pose.
Shape DefaultLidShape() {
    Shape shape;
    shape.size = {1.9f, 0.12f, 1.4f};
    shape.color = engine::Color(0.65f, 0.48f, 0.31f, 1.0f);
    shape.material = "crate_lid";
    return shape;
}

// A thin plate, 0.02 deep, that lies against the crate's front by way of its pose.
Shape DefaultStickerShape() {
    Shape shape;
    shape.size = {0.6f, 0.6f, 0.02f};
    shape.color = engine::Color::kWhite;
    shape.material = "sticker";
    return shape;
}

// The first guide keeps the default pose, at the queue's origin and at full scale; the next two
// stand further along z and shrink to 0.85 and 0.75. Keep at least two here, the minimum that
// ReadBoxQueueLayout asks of authored guides.
std::vector<Pose> DefaultGuides() {
    std::vector<Pose> guides(3);
    guides[1].position = {0.0f, 0.0f, 1.7f};
    guides[1].scale = {0.85f, 0.85f, 0.85f};
    guides[2].position = {0.0f, 0.0f, 3.2f};
    guides[2].scale = {0.75f, 0.75f, 0.75f};
    return guides;
}

// A child of `parent` named `name` with the shape of member `member` (its
// "shape" and pose) or, when the member is absent, `fallback` at `fallbackPose`.
engine::MeshRenderer* BuildCratePart(engine::World& world, engine::Object& parent, const char* name,
                                     const nlohmann::json& crate, const char* member, Shape shape,
                                     const Pose& fallbackPose, AssetLibrary& library) {
    // The object is made before the member is looked at, so a member that is not an object is
    // reported and the part still appears with its fallback look and pose.
    engine::Object* part = world.CreateObject(name, &parent);
    Pose pose = fallbackPose;
    if (const auto found = crate.find(member); found != crate.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member(member);
        if (engine::ExpectObject(*found)) {
            // ReadShapeMember reports a missing shape, but here leaving it out is allowed, hence
            // the check.
            if (found->contains("shape"))
                ReadShapeMember(*found, shape);
            // One pose member is enough to replace the whole fallback pose, since ReadPose is not
            // given the fallback. A lid with only a "rotation" does not keep the default height of
            // 0.86.
            if (found->contains("position") || found->contains("rotation") ||
                found->contains("scale"))
                pose = ReadPose(*found);
        }
    }
    ApplyPose(*part, pose);
    return AddShape(*part, shape, library);
}

std::shared_ptr<AudioSfx> ReadSound(const nlohmann::json& in, const char* member,
                                    const std::string& fallback, AssetLibrary& library) {
    std::string id = fallback;
    engine::ReadMember(in, member, id);
    return library.Sound(id);
}

}  // namespace

// The root carries the Container, and every part is a child of the root that the Container refers
// to. The name given here becomes the object's name, which LoadSupplyAssets reads back as the key
// of the crate.
engine::Ref<Container> BuildCrateTemplate(engine::World& world, const nlohmann::json& in,
                                          AssetLibrary& library) {
    std::string name = "Crate";
    engine::ReadMember(in, "name", name);
    engine::Object* root = world.CreateTemplate(name);
    auto* crate = root->AddComponent<Container>();

    {
        // Unlike the lid and the sticker, the body's member is the shape itself with no pose
        // beside it, so only the shape's offset can move it.
        Shape body = DefaultBodyShape();
        if (in.contains("body")) {
            const engine::JsonPlace place = engine::JsonPlace::Member("body");
            // Subscripting a const JSON object needs the key to exist, so the contains check has
            // to stay in front.
            ReadShape(in["body"], body);
        }
        engine::Object* bodyObject = world.CreateObject("Body", root);
        crate->body = engine::Ref<engine::MeshRenderer>(AddShape(*bodyObject, body, library));
    }
    Pose lidPose;
    // Body top 0.8 plus half the lid's thickness, 0.06, makes 0.86, so the default lid rests on
    // the default body.
    lidPose.position = {0.0f, 0.86f, 0.0f};
    crate->lid = engine::Ref<engine::MeshRenderer>(
        BuildCratePart(world, *root, "Lid", in, "lid", DefaultLidShape(), lidPose, library));
    if (in.contains("sticker")) {
        Pose stickerPose;
        // The body's front is at z -0.65; a plate 0.02 deep centred at -0.66 covers -0.67 to -0.65
        // and so touches it.
        stickerPose.position = {0.0f, 0.4f, -0.66f};
        crate->sticker = engine::Ref<engine::MeshRenderer>(BuildCratePart(
            world, *root, "Sticker", in, "sticker", DefaultStickerShape(), stickerPose, library));
    }

    // The burst object is made for every crate; "fxLand" only places it.
    engine::Object* fx = world.CreateObject("Fx_Land", root);
    if (const auto found = in.find("fxLand"); found != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("fxLand");
        if (engine::ExpectObject(*found))
            ApplyPose(*fx, ReadPose(*found));
    }
    auto* burst = fx->AddComponent<engine::ParticleSystem>();
    burst->duration = 0.3f;
    burst->rateOverTime = 60.0f;
    burst->startLifetime = 0.5f;
    burst->startSpeed = 2.0f;
    fx->SetActive(false);  // switched on when the crate lands
    crate->fxLand = engine::Ref<engine::ParticleSystem>(burst);

    crate->landSfx = ReadSound(in, "landSfx", "CrateLand", library);
    crate->openSfx = ReadSound(in, "openSfx", "CrateOpen", library);
    return engine::Ref<Container>(crate);
}

// Starts from the defaults of BoxQueueLayout and overwrites what the entry gives, so an empty
// object yields a complete layout. The result has at least two guides whatever the input.
BoxQueueLayout ReadBoxQueueLayout(const nlohmann::json& in) {
    BoxQueueLayout layout;
    ReadVector3Member(in, "position", layout.position);
    engine::ReadMember(in, "offZ", layout.offZ);
    engine::ReadMember(in, "boxTweenDuration", layout.boxTweenDuration);
    if (const auto found = in.find("boxTweenEase"); found != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("boxTweenEase");
        std::string ease;
        if (!engine::ReadJson(*found, ease))
            ease.clear();
        // An unknown name leaves the layout's own OutSine in place.
        if (const std::optional<engine::Ease> named = engine::TryEaseFromName(ease))
            layout.boxTweenEase = *named;
        else
            engine::ReportJsonProblem("unknown ease \"" + ease + "\", using OutSine");
    }
    if (const auto found = in.find("guides"); found != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("guides");
        if (!found->is_array()) {
            engine::ReportJsonProblem("expected an array of poses");
        } else {
            // Elements that are not objects are skipped without a gap, so later guides move up: a
            // pose, a number and a pose give two guides.
            for (std::size_t i = 0; i < found->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                if (engine::ExpectObject((*found)[i]))
                    layout.guides.push_back(ReadPose((*found)[i]));
            }
        }
        // Counts the usable poses, not the elements. A single pose is dropped rather than topped
        // up, and the three built-in guides take over. A member that is no array also ends up here
        // with a count of 0.
        if (layout.guides.size() < 2) {
            engine::ReportJsonProblem(
                "the queue needs at least two guides, using the built-in ones");
            layout.guides.clear();
        }
    }
    if (layout.guides.empty())
        layout.guides = DefaultGuides();
    return layout;
}

BoxQueue* BuildBoxQueue(engine::World& world, engine::Object* parent,
                        const BoxQueueLayout& layout) {
    engine::Object* root = world.CreateObject("BoxQueue", parent);
    root->SetActive(false);  // the queue gathers its guides when it wakes
    // Set while the object is still inactive, because the queue takes its on position from where
    // it stands when it wakes.
    root->transform().SetLocalPosition(layout.position);
    engine::Object* hat = world.CreateObject("Guides", root);
    for (std::size_t i = 0; i < layout.guides.size(); ++i)
        ApplyPose(*world.CreateObject("Guide_" + std::to_string(i), hat), layout.guides[i]);
    auto* queue = root->AddComponent<BoxQueue>();
    queue->guidesHat = engine::Ref<engine::Transform>(&hat->transform());
    queue->offZ = layout.offZ;
    queue->boxTweenDuration = layout.boxTweenDuration;
    queue->boxTweenEase = layout.boxTweenEase;
    // Must come last: waking the queue earlier would let it look for guides before guidesHat is
    // set and the layout's values are copied.
    root->SetActive(true);
    return queue;
}

SupplyAssets LoadSupplyAssets(engine::World& world, const std::filesystem::path& assetsDir,
                              AssetLibrary& library) {
    SupplyAssets out;
    const char* relative = "supply/supply.json";
    const char* what = "the built-in crates and queue";
    std::optional<nlohmann::json> document = ReadAssetFile(assetsDir / relative, what);
    std::string placeName = relative;
    if (!document) {
        ++out.missingOrBrokenFiles;
        document = BuiltInDocument(kBuiltInSupply);
        // Problems found from here on are then reported against the built-in text and not the
        // file.
        placeName = what;
    }
    engine::JsonReadScope scope;
    const engine::JsonPlace root = engine::JsonPlace::Root(placeName);

    if (const auto crates = document->find("crates"); crates != document->end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("crates");
        if (!crates->is_array()) {
            engine::ReportJsonProblem("expected an array of crates");
        } else {
            for (std::size_t i = 0; i < crates->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                const nlohmann::json& in = (*crates)[i];
                if (!engine::ExpectObject(in))
                    continue;
                engine::Ref<Container> crate = BuildCrateTemplate(world, in, library);
                // The name is known only once the template is built, so a duplicate has to be
                // destroyed again. The first crate of a name wins; two entries without a name both
                // become "Crate" and the second is dropped.
                const std::string name = crate->gameObject().name();
                if (out.crates.contains(name)) {
                    engine::ReportJsonProblem("a second crate named \"" + name + "\"");
                    world.DestroyImmediate(&crate->gameObject());
                    continue;
                }
                // Remembers the order of the file, which the map loses by sorting. In the built-in
                // supply this is Crate_Free, although Crate_Epic comes first in the map.
                if (out.firstCrate.empty())
                    out.firstCrate = name;
                out.crates.emplace(name, crate);
            }
        }
    }
    // Ensures that the returned map is not empty and that firstCrate is one of its keys, which
    // AssignCrates relies on for its fallback.
    if (out.crates.empty()) {
        engine::ReportJsonProblem("no crate is authored, using a plain one");
        const engine::Ref<Container> crate =
            BuildCrateTemplate(world, nlohmann::json{{"name", "Crate"}}, library);
        out.firstCrate = "Crate";
        out.crates.emplace(out.firstCrate, crate);
    }

    static const nlohmann::json noQueue = nlohmann::json::object();
    const auto queue = document->find("boxQueue");
    const engine::JsonPlace place = engine::JsonPlace::Member("boxQueue");
    // An absent member quietly gives the default layout, while one of the wrong type is reported
    // first.
    if (queue != document->end() && engine::ExpectObject(*queue))
        out.boxQueue = ReadBoxQueueLayout(*queue);
    else
        out.boxQueue = ReadBoxQueueLayout(noQueue);
    out.problems = scope.Problems();
    return out;
}

int AssignCrates(OrderManager& orders, const std::map<std::string, std::string>& cratesByOrderId,
                 const SupplyAssets& supply) {
    // Stays at the end iterator when the supply holds no crates; the last branch of the loop
    // covers that case.
    const auto fallback = supply.crates.find(supply.firstCrate);
    int assigned = 0;
    for (const std::shared_ptr<OrderData>& order :
         {orders.free, orders.rare, orders.epic, orders.singleRoomOrderFab}) {
        if (order == nullptr)
            continue;
        const auto named = cratesByOrderId.find(order->id);
        // Two lookups in a row: order id to crate name, then name to template. A miss in either
        // gives the end iterator, so an unmapped order and a misspelt crate name take the same
        // path below.
        const auto crate = named != cratesByOrderId.end() ? supply.crates.find(named->second)
                                                          : supply.crates.end();
        if (crate != supply.crates.end()) {
            order->containerFab = crate->second;
        } else if (fallback != supply.crates.end()) {
            engine::Log::Warning("The order " + order->id + " names no known crate (\"" +
                                 (named != cratesByOrderId.end() ? named->second : std::string()) +
                                 "\"); it brings " + supply.firstCrate);
            order->containerFab = fallback->second;
        } else {
            // With no crate at all the order keeps the containerFab it had and is not counted.
            continue;
        }
        ++assigned;
    }
    return assigned;
}

}  // namespace content
