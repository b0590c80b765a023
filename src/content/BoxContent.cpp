/*
 * Turns the box document into box templates and fills the box database with references to them.
 * BuildBoxes drives it in a fixed order: archetypes are read first, each box entry is then built
 * against them, and the database lists are resolved last by looking ids up in the finished table.
 * BuildBox picks one of two routes: an entry with mechanics goes through the box builder and gets
 * feedback added, another becomes one solid shape with optional foam inside. Both routes fill the
 * archetype holder through AddCandidates. Bad content is reported and skipped or replaced by a
 * default, and a built-in box steps in when the reusable lists all end up empty.
 */
#include "content/BoxContent.h"

#include <vector>

#include "content/BoxBuilder.h"
#include "content/BoxFeedback.h"
#include "content/DataErrors.h"
#include "content/JsonFields.h"
#include "content/ShapeContent.h"
#include "content/specials/SpecialContent.h"
#include "data/items/Archetype.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"

namespace content {

// Must stay valid JSON, since the parse in BuildBoxes throws on malformed text, and its first box
// must keep a non-empty id, because the fallback uses the built box straight away.
const char* const kBuiltInBoxes = R"({
  "archetypes": [{"id": "Any", "parts": []}],
  "boxes": [{"id": "Box_Plain", "archetype": "Any", "size": [0.8, 0.6, 0.8], "color": "#C8A27A"}],
  "smallBoxes": ["Box_Plain"]
})";

namespace {

// Part ids as the document lists them. Ids the catalog lacks stay in here, so a reader of the list
// has to look each one up and cope with a miss.
struct ArchetypeModel {
    std::vector<std::string> parts;
};

// The archetype's candidate parts below its holder.
void AddCandidates(engine::World& world, engine::Object& holder, const ArchetypeModel& model,
                   const ItemCatalog& catalog, AssetLibrary& library) {
    for (const std::string& partId : model.parts) {
        const auto part = catalog.parts.find(partId);
        if (part == catalog.parts.end())
            continue;  // reported once, with the archetypes
        // A special content's part is copied whole, with what it does.
        if (const ItemPart* special = SpecialContentPart(catalog, partId)) {
            // The copy brings along the local placement of its source, so position and rotation
            // are reset to sit at the holder's origin. Its scale is left as copied.
            engine::Object* copy = world.Instantiate(special->gameObject(), &holder);
            copy->SetName(partId);
            copy->transform().SetLocalPosition(engine::Vector3{0.0f});
            copy->transform().SetLocalRotation(engine::kQuaternionIdentity);
            continue;
        }
        // Works on a copy because the catalog is shared and const; only the pose is cleared, so
        // the part is built at the holder's origin instead of where it sits in its item.
        PartModel candidate = part->second;
        candidate.pose = Pose{};
        BuildPart(world, holder, candidate, library, catalog.rarityTag);
    }
}

// A box with flaps that open: its sides, foam and archetype from the description.
Box* BuildPlayableBox(engine::World& world, const nlohmann::json& in,
                      const std::map<std::string, ArchetypeModel>& archetypes,
                      const ItemCatalog& catalog, AssetLibrary& library,
                      const BoxPartSignals& signals) {
    const BoxDescription description = ReadBoxDescription(in);
    // An empty archetype is allowed and passes without a report. An unknown one is reported, yet
    // the box is still built.
    if (!description.archetype.empty() && !archetypes.contains(description.archetype)) {
        const engine::JsonPlace place = engine::JsonPlace::Member("archetype");
        engine::ReportJsonProblem("no archetype is named \"" + description.archetype +
                                  "\"; the box holds no candidate parts");
    }
    BoxBuildContext context;
    context.library = &library;
    context.onFoldStarted = signals.foldStarted;
    context.onMove = signals.move;
    context.rarityTag = catalog.rarityTag;
    context.ripTarget = signals.ripTarget;
    context.ripZoomIn = signals.ripZoomIn;
    context.ripZoomOut = signals.ripZoomOut;
    context.strapSfx = library.Sound("StrapCut");
    context.ropeSfx = library.Sound("RopeUntie");
    // The captures are references to the caller's data, and the archetype table can be as
    // short-lived as a temporary, so the callback must not be kept beyond this build. An unknown
    // id adds nothing here, as it was reported above.
    context.addCandidates = [&archetypes, &catalog, &library](
                                engine::World& w, engine::Object& holder, const std::string& id) {
        if (const auto model = archetypes.find(id); model != archetypes.end())
            AddCandidates(w, holder, model->second, catalog, library);
    };
    Box* box = BuildBoxTemplate(world, description, context);
    if (box != nullptr)
        AddBoxFeedback(world, *box, in, signals);
    return box;
}

// Returns null when the entry has no usable id. The id is checked before anything is created, so
// such an entry leaves no template behind.
Box* BuildBox(engine::World& world, const nlohmann::json& in,
              const std::map<std::string, ArchetypeModel>& archetypes, const ItemCatalog& catalog,
              AssetLibrary& library, const BoxPartSignals& signals) {
    const std::string id = RequiredString(in, "id");
    if (id.empty())
        return nullptr;
    // Has to come before the size handling below, because a box with mechanics has its size and
    // colour read by ReadBoxDescription instead.
    if (DescribesBoxMechanics(in))
        return BuildPlayableBox(world, in, archetypes, catalog, library, signals);
    engine::Vector3 size{0.8f, 0.6f, 0.8f};
    engine::Color color{0.78f, 0.64f, 0.48f, 1.0f};
    if (!in.contains("size"))
        engine::ReportJsonProblem("the box has no \"size\", using 0.8 x 0.6 x 0.8");
    ReadVector3Member(in, "size", size);
    ReadColorMember(in, "color", color);
    for (int axis = 0; axis < 3; ++axis) {
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // values. Axes are mended one by one: [0.8, 0, 0.8] becomes [0.8, 0.6, 0.8].
        if (!(size[axis] > 0.0f)) {
            const engine::JsonPlace place = engine::JsonPlace::Member("size");
            engine::ReportJsonProblem("a size that is not above 0, using 0.6 on that axis");
            size[axis] = 0.6f;
        }
    }

    engine::Object* root = world.CreateTemplate(id);
    Shape body;
    body.size = size;
    // Raises the shape by half its height so that the box stands on its origin: a height of 0.6
    // gives an offset of 0.3.
    body.offset = {0.0f, size.y * 0.5f, 0.0f};
    body.color = color;
    body.material = "box_base";
    AddShape(*root, body, library);
    auto* box = root->AddComponent<Box>();
    engine::ReadMember(in, "minMoves", box->minMoves);

    std::string archetypeId;
    engine::ReadMember(in, "archetype", archetypeId);
    // Without an archetype the box is finished here, with neither foam nor holder.
    if (archetypeId.empty())
        return box;

    engine::Object* foam = world.CreateObject("Styrofoam", root);
    Shape foamShape;
    // Scaled to 0.85 around the same centre as the body, which leaves a margin on all sides: a
    // width of 0.8 gives 0.68, so 0.06 at either side.
    foamShape.size = size * 0.85f;
    foamShape.offset = {0.0f, size.y * 0.5f, 0.0f};
    foamShape.color = engine::Color(0.96f, 0.96f, 0.94f, 1.0f);
    foamShape.material = "styrofoam";
    AddShape(*foam, foamShape, library);

    engine::Object* holder = world.CreateObject("Archetype_" + archetypeId, foam);
    // The foam object itself stays at the root's origin, as only its shape is offset. The holder
    // therefore needs the half height in its own transform to reach the centre of the box, and its
    // placeholder needs no offset.
    holder->transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    // The placeholder is what the archetype switches off when a box copy is made.
    Shape placeholder;
    placeholder.size = size * 0.5f;
    placeholder.color = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
    placeholder.material = "archetype_placeholder";
    AddShape(*holder, placeholder, library);
    holder->AddComponent<Archetype>()->stringId = archetypeId;

    const auto model = archetypes.find(archetypeId);
    // The box is still returned, with its placeholder and Archetype component in place but no
    // candidates below them.
    if (model == archetypes.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("archetype");
        engine::ReportJsonProblem("no archetype is named \"" + archetypeId +
                                  "\"; the box holds no candidate parts");
        return box;
    }
    AddCandidates(world, *holder, model->second, catalog, library);
    return box;
}

// The ids of member `name` turned into boxes; an unknown id is reported.
std::vector<engine::Ref<Box>> BoxList(const nlohmann::json& object, std::string_view name,
                                      const BoxTable& boxes) {
    std::vector<std::string> ids;
    engine::ReadMember(object, name, ids);
    std::vector<engine::Ref<Box>> list;
    const engine::JsonPlace place = engine::JsonPlace::Member(name);
    // Keeps the document's order and its repeats: with "B" unknown, ["A", "B", "A"] gives two
    // references to the same box A.
    for (const std::string& id : ids) {
        const auto found = boxes.find(id);
        if (found == boxes.end()) {
            engine::ReportJsonProblem("no box is named \"" + id + "\"; skipping it");
            continue;
        }
        list.push_back(found->second);
    }
    return list;
}

// A missing "archetypes" member gives an empty table without a report, while one of the wrong type
// is reported.
std::map<std::string, ArchetypeModel> ReadArchetypes(const nlohmann::json& document,
                                                     const ItemCatalog& catalog) {
    std::map<std::string, ArchetypeModel> archetypes;
    const auto found = document.find("archetypes");
    if (found == document.end())
        return archetypes;
    const engine::JsonPlace place = engine::JsonPlace::Member("archetypes");
    if (!found->is_array()) {
        engine::ReportJsonProblem("expected an array");
        return archetypes;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        // These place objects are scopes: each names the spot in the document for problems
        // reported while it lives, so it has to be a named local declared before the checks.
        const engine::JsonPlace element = engine::JsonPlace::Element(i);
        const nlohmann::json& in = (*found)[i];
        if (!engine::ExpectObject(in))
            continue;
        const std::string id = RequiredString(in, "id");
        if (id.empty())
            continue;
        // The first entry with an id wins; later ones are dropped whole, and their parts are not
        // merged in.
        if (archetypes.contains(id)) {
            ReportDuplicateId("archetype", id);
            continue;
        }
        ArchetypeModel model;
        engine::ReadMember(in, "parts", model.parts);
        const engine::JsonPlace parts = engine::JsonPlace::Member("parts");
        // Checked here so that a missing part is reported once per archetype rather than for each
        // box using it. The id stays in the list, and AddCandidates passes over it.
        for (const std::string& part : model.parts) {
            if (!catalog.parts.contains(part)) {
                engine::ReportJsonProblem("no item has the part \"" + part + "\"; it is left out");
            }
        }
        archetypes.emplace(id, std::move(model));
    }
    return archetypes;
}

}  // namespace

BoxTable BuildBoxes(engine::World& world, const nlohmann::json& document,
                    const ItemCatalog& catalog, AssetLibrary& library, BoxDB& db,
                    const BoxPartSignals& signals) {
    const auto archetypes = ReadArchetypes(document, catalog);
    BoxTable boxes;
    if (const auto list = document.find("boxes"); list != document.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("boxes");
        if (!list->is_array()) {
            engine::ReportJsonProblem("expected an array");
        } else {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                if (!engine::ExpectObject((*list)[i]))
                    continue;
                const nlohmann::json& entry = (*list)[i];
                // Reads the id without reporting, only to spot duplicates. An entry with no string
                // id goes on to BuildBox, which deals with it.
                const auto idMember = entry.find("id");
                const std::string id = idMember != entry.end() && idMember->is_string()
                                           ? idMember->get<std::string>()
                                           : std::string();
                // Tested before building, because BuildBox creates the template in the world and a
                // rejected duplicate would already have left one there.
                if (!id.empty() && boxes.contains(id)) {
                    ReportDuplicateId("box", id);
                    continue;
                }
                if (Box* box = BuildBox(world, entry, archetypes, catalog, library, signals)) {
                    boxes.emplace(id, engine::Ref<Box>(box));
                }
            }
        }
    }

    // From here on ids are looked up in the table, so the boxes must all be built by now. A list
    // can name a box that stands anywhere in "boxes".
    db.smallBoxes = BoxList(document, "smallBoxes", boxes);
    db.mediumBoxes = BoxList(document, "mediumBoxes", boxes);
    db.bigBoxes = BoxList(document, "bigBoxes", boxes);
    db.longBoxes = BoxList(document, "longBoxes", boxes);
    db.flatBoxes = BoxList(document, "flatBoxes", boxes);
    db.excludeFromRandom = BoxList(document, "excludeFromRandom", boxes);
    // When the member is absent, the level-bound settings keep whatever the caller's database
    // held, unlike the lists above, which are always replaced.
    if (const auto single = document.find("singleBoxDB"); single != document.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("singleBoxDB");
        if (engine::ExpectObject(*single)) {
            engine::ReadMember(*single, "levels", db.singleBoxDB.levels);
            engine::ReadMember(*single, "interval", db.singleBoxDB.interval);
            db.singleBoxDB.boxes = BoxList(*single, "boxes", boxes);
            if (db.singleBoxDB.levels.empty()) {
                engine::ReportJsonProblem("\"levels\" is empty; no level gets a level-bound box");
            }
            if (db.singleBoxDB.interval < 0) {
                engine::ReportJsonProblem("a negative \"interval\", using 0 (no further boxes)");
                db.singleBoxDB.interval = 0;
            }
        }
    }

    // Neither "excludeFromRandom" nor the level-bound boxes count here. A document whose boxes are
    // built but named in none of these five lists still gets the built-in box.
    const bool anyReusable = !db.smallBoxes.empty() || !db.mediumBoxes.empty() ||
                             !db.bigBoxes.empty() || !db.longBoxes.empty() || !db.flatBoxes.empty();
    if (!anyReusable) {
        engine::Log::Error("The box database has no reusable box; using the built-in plain box");
        const nlohmann::json builtIn = nlohmann::json::parse(kBuiltInBoxes);
        // Declared before the build so that problems in the built-in entry are reported under this
        // name and not as faults of the loaded document.
        const engine::JsonPlace place = engine::JsonPlace::Root("built-in boxes");
        Box* plain = BuildBox(world, builtIn["boxes"][0], ReadArchetypes(builtIn, catalog), catalog,
                              library, signals);
        // The object's name serves as the key because BuildBox names the template after the
        // entry's id.
        boxes.emplace(plain->gameObject().name(), engine::Ref<Box>(plain));
        db.smallBoxes.emplace_back(plain);
    }
    return boxes;
}

}  // namespace content
