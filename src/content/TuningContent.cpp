/*
 * Fills the game's tuning records, colour environments and economy numbers from JSON. BuildTuning
 * walks the named sections, copying plain values and curves into Variables and having BuildFx and
 * BuildBoxPack make templates for the rest. BuildEnvironments and BuildEconomy work on their own,
 * each on the document it is given. Defaults are in place before reading starts, either in the
 * target record or in a local, and the document is read over them. The order matters within a
 * section: Section finds the record first, then a JsonPlace names it for the reports that follow.
 */
#include "content/TuningContent.h"

#include <string>

#include "content/DataErrors.h"
#include "content/JsonFields.h"
#include "content/ShapeContent.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"
#include "gameplay/supply/BoxPack.h"
#include "gameplay/supply/BoxPackSlot.h"

namespace content {

namespace {

// The member record `name`, or an empty object when it is absent or not an object.
const nlohmann::json& Section(const nlohmann::json& document, std::string_view name) {
    // Static because the function returns a reference. The other result refers into the document,
    // which therefore has to outlive its use.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto found = document.find(name);
    // Absence is no problem and goes unreported; only a member of the wrong type is.
    if (found == document.end())
        return empty;
    if (!found->is_object()) {
        // Opened just for this report. Callers open their own place of the same name after Section
        // returns, so the name does not appear twice in a path.
        const engine::JsonPlace place = engine::JsonPlace::Member(name);
        engine::ReportJsonProblem(std::string("expected an object, found ") + found->type_name());
        return empty;
    }
    return *found;
}

// A burst template: an object with a look, outside every scene.
engine::Ref<engine::Object> BuildFx(engine::World& world, const nlohmann::json& section,
                                    std::string_view member, const std::string& defaultName,
                                    const engine::Color& defaultColor, AssetLibrary& library) {
    // With no such member this is the empty object, so a template is still made, with the default
    // name and colour.
    const nlohmann::json& in = Section(section, member);
    const engine::JsonPlace place = engine::JsonPlace::Member(member);
    std::string name = defaultName;
    engine::ReadMember(in, "name", name);
    // The default look, a sphere of 0.3 in the caller's colour, is filled in first and an authored
    // shape is read over it.
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.size = {0.3f, 0.3f, 0.3f};
    shape.color = defaultColor;
    shape.material = "fx";
    if (in.contains("shape"))
        ReadShapeMember(in, shape);
    engine::Object* fx = world.CreateTemplate(name);
    AddShape(*fx, shape, library);
    return engine::Ref<engine::Object>(fx);
}

// Builds the pack as one template: the root has the look and the BoxPack, and its children mark
// where the container and the boxes go. The component gets references to those children, so a new
// slot needs both an object under the root and an entry in the pack.
engine::Ref<BoxPack> BuildBoxPack(engine::World& world, const nlohmann::json& section,
                                  AssetLibrary& library) {
    const nlohmann::json& in = Section(section, "boxPack");
    const engine::JsonPlace place = engine::JsonPlace::Member("boxPack");
    std::string name = "BoxPack";
    engine::ReadMember(in, "name", name);
    engine::Object* root = world.CreateTemplate(name);
    Shape shape;
    shape.size = {2.4f, 0.2f, 1.6f};
    // Half the height of 0.2, so the slab lies on the pack's origin and its top is at y 0.2.
    shape.offset = {0.0f, 0.1f, 0.0f};
    shape.color = engine::Color(0.55f, 0.4f, 0.25f, 1.0f);
    shape.material = "box_pack";
    if (in.contains("shape"))
        ReadShapeMember(in, shape);
    AddShape(*root, shape, library);
    auto* pack = root->AddComponent<BoxPack>();

    // The default height equals the top of the default slab. It does not follow an authored shape,
    // so a pack with another thickness needs its own "containerSlot".
    engine::Vector3 containerSlot{0.0f, 0.2f, 0.0f};
    ReadVector3Member(in, "containerSlot", containerSlot);
    engine::Object* slotObject = world.CreateObject("ContainerSlot", root);
    slotObject->transform().SetLocalPosition(containerSlot);
    pack->containerSlot = engine::Ref<engine::Transform>(&slotObject->transform());

    // Three places in a row, 0.7 apart and centred on x 0. They stay when "boxSlots" is absent or
    // not an array.
    std::vector<engine::Vector3> places = {
        {-0.7f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.7f, 0.5f, 0.0f}};
    if (const auto found = in.find("boxSlots"); found != in.end()) {
        const engine::JsonPlace slots = engine::JsonPlace::Member("boxSlots");
        if (!found->is_array()) {
            engine::ReportJsonProblem("expected an array of positions");
        } else {
            // An authored array replaces the defaults instead of adding to them: two positions
            // give two slots, not five. This is also the only way for the list to end up empty,
            // when the array holds no readable position.
            places.clear();
            for (std::size_t i = 0; i < found->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                engine::Vector3 p{0.0f, 0.0f, 0.0f};
                // An unreadable position is left out rather than placed at the origin.
                if (ReadVector3((*found)[i], p))
                    places.push_back(p);
            }
        }
    }
    // A pack that hands over no box leaves the loop ordering for ever.
    if (places.empty())
        ReportFatalDataError("level.boxPack.boxSlots holds no box slot", "the pack is empty");
    // Names count the kept places, not the array's elements: with a bad second element out of
    // three, the slots are BoxSlot_0 and BoxSlot_1. The pack's list has the same order as the
    // places.
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::Object* placeObject = world.CreateObject("BoxSlot_" + std::to_string(i), root);
        placeObject->transform().SetLocalPosition(places[i]);
        pack->boxSlots.emplace_back(placeObject->AddComponent<BoxPackSlot>());
    }
    std::string sound = "BoxDropOff";
    engine::ReadMember(in, "boxDropOffSfx", sound);
    pack->boxDropOffSfx = library.Sound(sound);
    return engine::Ref<BoxPack>(pack);
}

}  // namespace

// Each section has a block of its own, so its JsonPlace ends before the next section starts and
// paths do not nest. An absent section still runs its block on the empty object, which leaves
// plain values as they were but makes the templates, sounds and shader from their defaults. Every
// call makes new templates.
void BuildTuning(engine::World& world, const nlohmann::json& document, Variables& variables,
                 AssetLibrary& library) {
    {
        const nlohmann::json& in = Section(document, "gameplay");
        const engine::JsonPlace place = engine::JsonPlace::Member("gameplay");
        GameplayVars& vars = variables.gameplay;
        // Read straight into the record, so the value already there serves as the default. The
        // same goes for the curves in the next two sections.
        engine::ReadMember(in, "editorRotateSensitivity", vars.editorRotateSensitivity);
        engine::ReadMember(in, "deviceRotateSensitivity", vars.deviceRotateSensitivity);
        engine::ReadMember(in, "deadZone", vars.deadZone);
        engine::ReadMember(in, "onlyValidFolds", vars.onlyValidFolds);
    }
    {
        const nlohmann::json& in = Section(document, "boxSideVars");
        const engine::JsonPlace place = engine::JsonPlace::Member("boxSideVars");
        BoxSideVars& vars = variables.boxSideVars;
        ReadCurveMember(in, "foldEase", vars.foldEase);
        ReadCurveMember(in, "autoFoldEase", vars.autoFoldEase);
        ReadCurveMember(in, "foldFailedEase", vars.foldFailedEase);
        ReadCurveMember(in, "holdEase", vars.holdEase);
        ReadCurveMember(in, "tryOpenEase", vars.tryOpenEase);
    }
    {
        const nlohmann::json& in = Section(document, "camera");
        const engine::JsonPlace place = engine::JsonPlace::Member("camera");
        CameraVars& vars = variables.camera;
        ReadCurveMember(in, "boxExtentToFov", vars.boxExtentToFov);
        ReadCurveMember(in, "boxHeightToFov", vars.boxHeightToFov);
        ReadCurveMember(in, "boxHeightToFollowOffset", vars.boxHeightToFollowOffset);
    }
    {
        const nlohmann::json& in = Section(document, "styrofoam");
        const engine::JsonPlace place = engine::JsonPlace::Member("styrofoam");
        // The record keeps a reference to a template, not to an object in a scene.
        variables.styrofoam.tapFx =
            BuildFx(world, in, "tapFx", "Fx_StyroTap", engine::Color::kWhite, library);
    }
    {
        const nlohmann::json& in = Section(document, "level");
        const engine::JsonPlace place = engine::JsonPlace::Member("level");
        variables.level.itemFullFx =
            BuildFx(world, in, "itemFullFx", "Fx_ItemFull", engine::Color::kYellow, library);
        // Called while the place "level" is still open, so the pack's problems are reported
        // beneath it.
        variables.level.boxPack = BuildBoxPack(world, in, library);
    }
    {
        const nlohmann::json& in = Section(document, "house");
        const engine::JsonPlace place = engine::JsonPlace::Member("house");
        HouseVars& vars = variables.house;
        vars.fxPlacePartInRoom = BuildFx(world, in, "fxPlacePartInRoom", "Fx_PlaceInRoom",
                                         engine::Color::kCyan, library);
        // The record holds the sound itself, not its id, so the id goes through a local that
        // starts with the default. The shader below is handled the same way.
        std::string sound = "ItemReveal";
        engine::ReadMember(in, "itemReveal", sound);
        vars.itemReveal = library.Sound(sound);
        std::string shader = "Grayscale";
        engine::ReadMember(in, "grayscaleShader", shader);
        vars.grayscaleShader = library.Shader(shader);
    }
}

// Returns the environments in the order of the document, and at least one whatever the input, so a
// caller may use the first without checking.
std::vector<std::shared_ptr<EnvironmentData>> BuildEnvironments(const nlohmann::json& document) {
    std::vector<std::shared_ptr<EnvironmentData>> environments;
    if (const auto list = document.find("environments"); list != document.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("environments");
        if (!list->is_array()) {
            engine::ReportJsonProblem("expected an array");
        } else {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                const nlohmann::json& in = (*list)[i];
                // A skipped element leaves no gap: if the first of three is not an object, the
                // second becomes index 0.
                if (!engine::ExpectObject(in))
                    continue;
                auto environment = std::make_shared<EnvironmentData>();
                // A new record per element, so members left out of one environment do not take on
                // the values of the one before.
                engine::ReadMember(in, "name", environment->name);
                ReadColorMember(in, "puzzleBackground", environment->puzzleBackground);
                ReadColorMember(in, "floorHighlight", environment->floorHighlight);
                ReadColorMember(in, "buildAreaA", environment->buildAreaA);
                ReadColorMember(in, "buildAreaB", environment->buildAreaB);
                environments.push_back(std::move(environment));
            }
        }
    }
    // Reached for an absent list, one of the wrong type, an empty one and one without a single
    // object.
    if (environments.empty()) {
        engine::Log::Warning("No colour environment is authored; using the built-in one");
        auto environment = std::make_shared<EnvironmentData>();
        // Only the name is set; the colours are those EnvironmentData starts with.
        environment->name = "Built-in";
        environments.push_back(std::move(environment));
    }
    return environments;
}

// Reads from the top level of the document rather than from a section, so the document itself must
// be the economy record. Numbers the caller put in beforehand stay where a member is absent.
void BuildEconomy(const nlohmann::json& document, EconomyNumbers& numbers) {
    engine::ReadMember(document, "sellItemFromBuild", numbers.sellItemFromBuild);
    engine::ReadMember(document, "itemDuplicateSellValue", numbers.itemDuplicateSellValue);
    engine::ReadMember(document, "coinsForRv", numbers.coinsForRv);
    engine::ReadMember(document, "roomPackPriceNormal", numbers.roomPackPriceNormal);
    engine::ReadMember(document, "roomPackPriceExpensive", numbers.roomPackPriceExpensive);
    engine::ReadMember(document, "coinGemValue", numbers.coinGemValue);
    engine::ReadMember(document, "roomWallPaperPrice", numbers.roomWallPaperPrice);
    engine::ReadMember(document, "boxMoneyValue", numbers.boxMoneyValue);
    engine::ReadMember(document, "itemValueCommon", numbers.itemValueCommon);
    engine::ReadMember(document, "itemValueRare", numbers.itemValueRare);
    engine::ReadMember(document, "itemValueEpic", numbers.itemValueEpic);
    engine::ReadMember(document, "itemValueOther", numbers.itemValueOther);
    engine::ReadMember(document, "expensiveModifier", numbers.expensiveModifier);
    engine::ReadMember(document, "itemValueStep", numbers.itemValueStep);
    // Checked after reading, so it also catches a bad value that was in the record before. A step
    // of -5 or 0 becomes 10, while 1 is kept. The other numbers are not range checked here.
    if (numbers.itemValueStep <= 0) {
        // The value has already been read, so the place has to be opened again for the report to
        // name the member.
        const engine::JsonPlace place = engine::JsonPlace::Member("itemValueStep");
        engine::ReportJsonProblem("a step that is not above 0, using 10");
        numbers.itemValueStep = 10;
    }
}

}  // namespace content
