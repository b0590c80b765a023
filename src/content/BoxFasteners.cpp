/*
 * Turns one JSON entry into a fastener on a box template: tape, sticker, rip strip, strap, rope,
 * lid or peanuts. BuildFastener picks the builder by kind. Tapes, stickers and rips lie on named
 * sides, which ReadFaces looks up and PlaceStrip turns into a pose; straps and ropes are bands
 * round the box, read by ReadBand; lids and peanuts take their place from the box's size. The
 * template's root, bottom, sides and description must be filled before the call. Order counts as
 * well: tapes, stickers, rips and lids are added to the box's sides for later strips to name, and
 * OuterSurface measures what has been built so far.
 */
#include "content/BoxFasteners.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/util/BoxColliderExtensions.h"
#include "base/util/Layers.h"
#include "content/ShapeContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerSelectable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/storage/JsonRead.h"
#include "gameplay/box/BoxGroupSticker.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/box/BoxPartRope.h"
#include "gameplay/box/BoxPartStrap.h"
#include "gameplay/box/BoxRip.h"
#include "gameplay/box/BoxSideBase.h"
#include "gameplay/box/BoxSideFree.h"
#include "gameplay/box/BoxSingleSticker.h"
#include "gameplay/box/BoxTape.h"
#include "gameplay/box/MultiCollider.h"
#include "gameplay/box/Peanut.h"
#include "gameplay/box/PeanutBox.h"

namespace content {

namespace {

using engine::Vector3;
using Tavrel::Base::Layers;

constexpr float kTapeThickness = 0.008f;
constexpr float kBandThickness = 0.01f;
// In the units of the mesh that is cut: world units for a tape, but piece lengths for a rip, whose
// root is scaled.
constexpr float kSegmentLength = 0.05f;  // of a tape's mesh, so that its bend shows
constexpr float kRopeRadius = 0.02f;
// A thin fastener's collider also reaches this far out of the box, so that its
// contact box (moved as far out) meets what lies on it.
constexpr float kReachOut = 0.05f;
// Caps rows and columns alike, so one fastener makes at most 12 * 12 = 144 peanuts, each with its
// own rigidbody.
constexpr int kMaxPeanutRows = 12;

// The closed pose of a side's slab in the template.
struct Face {
    Vector3 center;
    // Measured along the collider's own axes: z is half the slab's thickness along forward, y is
    // half its extent along up. PlaceStrip relies on both.
    Vector3 half;     // world half extents
    Vector3 forward;  // into the box
    Vector3 up;
    engine::Object* object = nullptr;  // the slab's object
};

// Reads the pose from the first box collider found at or below the side's object. It returns false
// for an unknown id and for a side with no box collider, and the caller reports both in the same
// way.
bool FindFace(const BoxTemplate& box, const std::string& id, Face& face) {
    const auto found = box.sides.find(id);
    if (found == box.sides.end())
        return false;
    auto* collider = found->second->GetComponentInChildren<engine::BoxCollider>(true);
    if (collider == nullptr)
        return false;
    const auto world = Tavrel::Base::BoxColliderExtensions::GetWorldBox(*collider);
    face.center = world->center;
    face.half = world->halfExtents;
    // The builders turn a side's collider so that its forward points into the box. Every outward
    // direction in this code is therefore the negated forward.
    face.forward = collider->transform().forward();
    face.up = collider->transform().up();
    face.object = &collider->gameObject();
    return true;
}

// How far out the box's outermost side reaches along the outward normal n.
float OuterSurface(const BoxTemplate& box, const Vector3& n) {
    const Vector3& size = box.description->size;
    // The starting value is the bare box, which stands on y = 0 and is centred on x and z: size.y
    // for up, 0 for down, half the size for a sideways normal. A box with no collider facing n
    // still gets a usable surface this way.
    float outer =
        n.y > 0.5f ? size.y : (n.y < -0.5f ? 0.0f : std::fabs(engine::Dot(size * 0.5f, n)));
    // The search covers the whole template, fasteners built earlier included, so a strap or lid
    // made after a tape goes on top of it. It measures colliders and not meshes: a tape's body
    // ends 0.054 out from the tape's centre, where its mesh ends at 0.004.
    for (const engine::BoxCollider* c :
         box.root->GetComponentsInChildren<engine::BoxCollider>(true)) {
        if (c->gameObject().layer() != Layers::BoxSide &&
            c->gameObject().layer() != Layers::BoxPartTouch)
            continue;
        // Keeps colliders whose forward is within about 11 degrees of straight into the box. The
        // sum below needs this, as it takes the local z half extent for the extent along n.
        if (engine::Dot(c->transform().forward(), -n) < 0.98f)
            continue;
        const auto world = Tavrel::Base::BoxColliderExtensions::GetWorldBox(*c);
        outer = std::max(outer, engine::Dot(world->center, n) + world->halfExtents.z);
    }
    return outer;
}

// Callers that set no pose afterwards count on the child standing exactly where its parent does.
engine::Object* Child(engine::World& world, engine::Object& parent, const std::string& name,
                      int layer) {
    engine::Object* object = world.CreateObject(name, &parent);
    object->SetLayer(layer);
    return object;
}

// A flat strip mesh along y, cut every kSegmentLength so that a bend shows.
std::shared_ptr<engine::Mesh> StripMesh(float width, float length, float thickness) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "strip";
    // At least one segment, so that a very short strip still has a surface. A length of 0.12 gives
    // ceil(2.4) = 3 segments, hence 4 rows of 4 vertices.
    const int segments = std::max(1, static_cast<int>(std::ceil(length / kSegmentLength)));
    for (int i = 0; i <= segments; ++i) {
        const float y =
            -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(segments);
        // Each row holds four vertices in a fixed order: left and right at -z, then left and right
        // at +z. The index arithmetic below depends on that order.
        for (const float z : {-thickness * 0.5f, thickness * 0.5f}) {
            mesh->vertices.push_back({-width * 0.5f, y, z});
            mesh->vertices.push_back({width * 0.5f, y, z});
        }
    }
    for (int i = 0; i < segments; ++i) {
        const int a = i * 4;
        const int b = a + 4;
        // Offset 0 picks the -z sheet and offset 2 the +z sheet. Both are wound the same way, and
        // no triangles join them along the edges.
        for (const int side : {0, 2}) {
            mesh->triangles.insert(mesh->triangles.end(), {a + side, b + side, a + side + 1,
                                                           a + side + 1, b + side, b + side + 1});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

engine::MeshRenderer* AddMesh(engine::Object& object, std::shared_ptr<engine::Mesh> mesh,
                              const std::string& material, const engine::Color& color,
                              AssetLibrary& library) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(library.Material(material, color));
    return renderer;
}

// Gives a part the signals shared by all boxes. Tapes, stickers, rips, straps, ropes and lids pass
// through here; the peanuts only listen for the fold signal.
void Wire(BoxPart& part, const BoxBuildContext& context) {
    part.onFoldStarted = context.onFoldStarted;
    part.onMove = context.onMove;
}

// The sides a strip names, all facing the same way; false (reported) otherwise.
bool ReadFaces(const BoxTemplate& box, const nlohmann::json& in, std::vector<Face>& faces) {
    std::vector<std::string> ids;
    engine::ReadMember(in, "on", ids);
    const engine::JsonPlace place = engine::JsonPlace::Member("on");
    for (const std::string& id : ids) {
        Face face;
        // Besides the box's own sides, a tape, sticker, rip or lid built earlier can be named
        // here. Straps, ropes and peanuts cannot, as they are never added to the sides.
        if (!FindFace(box, id, face)) {
            engine::ReportJsonProblem("no side is named \"" + id + "\"; leaving the fastener out");
            return false;
        }
        // A strip is flat and has one rotation, so all its sides must share a direction, with
        // about 11 degrees of tolerance against the first.
        if (!faces.empty() && engine::Dot(face.forward, faces.front().forward) < 0.98f) {
            engine::ReportJsonProblem("\"" + id +
                                      "\" does not face the way the first side does; "
                                      "leaving the fastener out");
            return false;
        }
        faces.push_back(face);
    }
    if (faces.empty()) {
        engine::ReportJsonProblem("a strip needs the sides it lies on; leaving it out");
        return false;
    }
    return true;
}

// Where a strip over `faces` lies: its centre on the outermost face, its
// length along the line from the first face to the last, and how deep it
// must reach to meet the innermost face it names.
struct StripPose {
    Vector3 center;
    engine::Quaternion rotation;
    float length = 0.0f;
    float reach = 0.0f;  // below the strip's inner face
};

// Works from world poses. For two flaps with outer surfaces at 0.50 and 0.47 and a side thickness
// of 0.03, a strip 0.008 thick gets its centre at 0.504 and a reach of 0.03 + 0.015 = 0.045.
StripPose PlaceStrip(const std::vector<Face>& faces, const nlohmann::json& in, float thickness,
                     float sideThickness) {
    StripPose pose;
    const Vector3 f = faces.front().forward;
    float outer = -1e9f;
    float inner = 1e9f;
    for (const Face& face : faces) {
        // How far out this side's outer surface lies, measured from the world origin along the
        // outward direction.
        const float surface = engine::Dot(face.center, -f) + face.half.z;
        outer = std::max(outer, surface);
        inner = std::min(inner, surface);
    }
    // Drops the depth part of a point, so that flaps lying at different depths do not tilt the
    // strip or lengthen it.
    const auto inPlane = [&f](const Vector3& p) { return p - f * engine::Dot(p, f); };
    Vector3 a = inPlane(faces.front().center);
    Vector3 b = inPlane(faces.back().center);
    // Default for a single side, or for sides whose centres coincide: run along the side's up axis
    // for half of its extent. Without it the direction between two equal points could not be
    // normalised.
    Vector3 along = faces.front().up;
    float length = faces.front().half.y;
    if (faces.size() > 1 && engine::Magnitude(b - a) > 1e-4f) {
        // With several sides the strip goes from the centre of the first to the centre of the
        // last; those between them only affect the depth.
        along = engine::Normalize(b - a);
        length = engine::Magnitude(b - a);
    }
    // A length in the document replaces the derived one but leaves the centre alone, so the strip
    // grows or shrinks evenly at both ends.
    engine::ReadMember(in, "length", length);
    // The floor keeps the length above zero, which BuildRip needs: it divides by the length of a
    // piece.
    pose.length = std::max(length, 0.05f);
    pose.center = (a + b) * 0.5f - f * (outer + thickness * 0.5f);
    // Local z points into the box and local y runs along the strip. The colliders and meshes of
    // tapes and rips are sized in these axes.
    pose.rotation = engine::LookRotation(f, along);
    // The half thickness takes the strip's collider into the middle of the innermost side, so that
    // they overlap and do not merely touch.
    pose.reach = (outer - inner) + sideThickness * 0.5f;
    return pose;
}

// Builds tapes and both sorts of sticker, which differ in default size, look and component.
// Nothing is created until all the sides have been found, so a rejected tape leaves no trace in
// the template.
void BuildTape(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
               const nlohmann::json& in, const std::string& id, bool sticker) {
    std::vector<Face> faces;
    if (!ReadFaces(box, in, faces))
        return;
    float width = sticker ? 0.2f : 0.12f;
    engine::ReadMember(in, "width", width);
    const float t = box.description->thickness;
    const StripPose pose = PlaceStrip(faces, in, kTapeThickness, t);
    // A sticker with no length of its own is a square, 0.2 by 0.2 by default, whatever the
    // distance between its sides.
    float length = pose.length;
    if (sticker && !in.contains("length"))
        length = width;

    // A tape on one side alone goes along with that side when it folds.
    engine::Object* parent =
        faces.size() == 1 &&
                faces.front().object->GetComponentInParent<BoxSideBase>(true) != nullptr
            ? faces.front().object
            : box.root;
    engine::Object* tape = world.CreateObject(id, parent);
    tape->SetLayer(Layers::BoxSide);
    // Position and rotation are set in world space after parenting, so the pose is the same under
    // a side as under the root.
    tape->transform().SetPosition(pose.center);
    tape->transform().SetRotation(pose.rotation);

    engine::Object* body = Child(world, *tape, id + "_Body", Layers::BoxSide);
    auto* collider = body->AddComponent<engine::BoxCollider>();
    // The collider is deeper than the tape, from kReachOut outside it to the reach inside. With a
    // reach of 0.045 the depth is 0.103 and the centre is at z = -0.0025, so it spans -0.054 to
    // 0.049; the inner end is half the tape's thickness plus the reach.
    collider->SetSize({width, length, kTapeThickness + pose.reach + kReachOut});
    collider->SetCenter({0.0f, 0.0f, (pose.reach - kReachOut) * 0.5f});

    // The visible mesh also takes the touches, on its own layer. The deep body collider stays on
    // the side layer, for contact with other parts.
    engine::Object* look = Child(world, *tape, id + "_Mesh", Layers::BoxPartTouch);
    std::string material = "box_tape_basic";
    engine::Color color{0.86f, 0.74f, 0.52f, 1.0f};
    std::string variant = "single";
    if (sticker) {
        engine::ReadMember(in, "sticker", variant);
        // Any variant other than "group" gets the single look here, which agrees with the fallback
        // to a single sticker further down.
        material = variant == "group" ? "sticker_group" : "sticker_single";
        color = variant == "group" ? engine::Color(0.95f, 0.85f, 0.3f, 1.0f)
                                   : engine::Color(0.9f, 0.3f, 0.3f, 1.0f);
    }
    const std::shared_ptr<engine::Mesh> mesh = StripMesh(width, length, kTapeThickness);
    AddMesh(*look, mesh, material, color, *context.library);
    auto* touch = look->AddComponent<engine::MeshCollider>();
    touch->SetConvex(true);
    touch->SetSharedMesh(mesh);

    BoxTape* part = nullptr;
    if (!sticker) {
        // The component is added once the body and the mesh hang below the tape. Both sticker
        // types are held as a BoxTape, so the wiring after this branch serves all three.
        part = tape->AddComponent<BoxTape>();
    } else if (variant == "group") {
        part = tape->AddComponent<BoxGroupSticker>();
    } else {
        if (variant != "single") {
            const engine::JsonPlace place = engine::JsonPlace::Member("sticker");
            engine::ReportJsonProblem(
                "a sticker that is not \"group\" or \"single\", using single");
        }
        part = tape->AddComponent<BoxSingleSticker>();
    }
    Wire(*part, context);
    part->glue = true;
    auto* listener = tape->AddComponent<BoxPartEventListener>();
    // Listens to the same shared signal that Wire has just given the part to raise, so the tape
    // hears when a part starts to fold.
    listener->value = context.onFoldStarted;
    listener->onValueChanged.AddListener(part, &BoxTape::OnOtherPartFolded);
    box.sides.emplace(id, tape);  // a later strip may lie on it
}

// Builds a strip of equal pieces, all direct children of the first one and not a chain. A strip
// 0.6 long in 3 pieces has a root scale of 0.2, so a width of 0.08 becomes 0.4 in root units and
// the pieces hang at y = 0, -1 and -2.
void BuildRip(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
              const nlohmann::json& in, const std::string& id) {
    std::vector<Face> faces;
    if (!ReadFaces(box, in, faces))
        return;
    int pieces = 3;
    float width = 0.08f;
    float bendDirection = 0.0f;
    engine::ReadMember(in, "pieces", pieces);
    engine::ReadMember(in, "width", width);
    engine::ReadMember(in, "bendDirection", bendDirection);
    // Must come before the division below, which needs at least one piece.
    if (pieces < 1) {
        const engine::JsonPlace place = engine::JsonPlace::Member("pieces");
        engine::ReportJsonProblem("a strip of no pieces, using 1");
        pieces = 1;
    }
    const float t = box.description->thickness;
    const StripPose pose = PlaceStrip(faces, in, kTapeThickness, t);
    // The root stands at the strip's end; its scale makes a piece one unit long,
    // so that the tear runs over the pieces in the root's own units.
    const float piece = pose.length / static_cast<float>(pieces);
    // The root is the strip's first piece and carries the tap target.
    engine::Object* root = world.CreateObject(id, box.root);
    root->SetLayer(Layers::BoxSide);
    const Vector3 along = engine::Rotate(pose.rotation, engine::kVector3Up);
    // The root goes to the end that local y points to, so the strip runs from there towards
    // negative y.
    root->transform().SetPosition(pose.center + along * (pose.length * 0.5f));
    root->transform().SetRotation(pose.rotation);
    root->transform().SetLocalScale({piece, piece, piece});
    // Every world size is divided by the piece length to cancel the root's scale. A size added
    // later and set below the root needs the same division.
    const float w = width / piece;
    const float thick = kTapeThickness / piece;
    const float reach = pose.reach / piece;
    const float out = kReachOut / piece;
    for (int i = 0; i < pieces; ++i) {
        engine::Object* p = root;
        if (i > 0) {
            p = Child(world, *root, id + "_Piece" + std::to_string(i), Layers::BoxSide);
            p->transform().SetLocalPosition({0.0f, -static_cast<float>(i), 0.0f});
        }
        auto* collider = p->AddComponent<engine::BoxCollider>();
        collider->SetSize({w, 1.0f, thick + reach + out});
        // Each piece hangs from its own origin, spanning y = 0 to -1, so its pivot is at the end
        // nearer the root. In depth it follows the same sum as a tape's body.
        collider->SetCenter({0.0f, -0.5f, (reach - out) * 0.5f});
        std::shared_ptr<engine::Mesh> mesh = StripMesh(w, 1.0f, thick);
        // StripMesh centres its mesh on the origin. The shift lines it up with the collider, and
        // the bounds have to be computed again because the vertices have moved.
        for (Vector3& v : mesh->vertices)
            v.y -= 0.5f;
        mesh->RecalculateBounds();
        AddMesh(*p, mesh, "box_rip", engine::Color(0.7f, 0.55f, 0.38f, 1.0f), *context.library);
        auto* rip = p->AddComponent<BoxRip>();
        rip->bendDirection = bendDirection;
        Wire(*rip, context);
        rip->glue = true;
        // Only the first piece gets the shared view assets; the other pieces keep their defaults.
        if (i == 0) {
            rip->ripTarget = context.ripTarget;
            rip->ripZoomIn = context.ripZoomIn;
            rip->ripZoomOut = context.ripZoomOut;
        }
    }
    root->AddComponent<engine::FingerSelectable>()->SetEnabled(false);
    box.sides.emplace(id, root);  // a later strip may lie on it
    // The whole strip takes the taps.
    engine::Object* touch = Child(world, *root, id + "_Touch", Layers::BoxPartTouch);
    // Centred halfway down the strip and one thickness outwards. At twice the strip's thickness it
    // starts at the strip's middle plane and stands out past its surface, in front of the pieces.
    touch->transform().SetLocalPosition({0.0f, -static_cast<float>(pieces) * 0.5f, -thick});
    auto* shape = touch->AddComponent<engine::MeshCollider>();
    shape->SetConvex(true);
    shape->SetSharedMesh(StripMesh(w, static_cast<float>(pieces), thick * 2.0f));
}

// A band around the box: the faces it crosses, each with its outward normal
// and the direction the band runs on it.
struct BandFace {
    std::string name;
    Vector3 normal;
};

// A band circles its axis, so it crosses the four faces whose normals are at right angles to it.
// Front is -z, back +z, left -x and right +x. Any axis other than 'x' gives the list for z.
std::vector<BandFace> BandFaces(char axis) {
    if (axis == 'x')
        return {
            {"top", {0, 1, 0}}, {"front", {0, 0, -1}}, {"back", {0, 0, 1}}, {"bottom", {0, -1, 0}}};
    return {{"top", {0, 1, 0}}, {"left", {-1, 0, 0}}, {"right", {1, 0, 0}}, {"bottom", {0, -1, 0}}};
}

struct Band {
    char axis = 'x';
    Vector3 axisVector{1, 0, 0};
    float offset = 0.0f;  // world, along the axis
    std::string tapFace = "top";
};

// Bad values are reported and replaced by defaults, so the band is kept and the result is true in
// each case. The name of the tap face's member is passed in because straps and ropes call it
// differently.
bool ReadBand(const BoxTemplate& box, const nlohmann::json& in, const char* tapMember, Band& band) {
    std::string axis = "x";
    engine::ReadMember(in, "axis", axis);
    if (axis != "x" && axis != "z") {
        const engine::JsonPlace place = engine::JsonPlace::Member("axis");
        engine::ReportJsonProblem("an axis that is not \"x\" or \"z\", using x");
        axis = "x";
    }
    band.axis = axis[0];
    band.axisVector = band.axis == 'x' ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
    float share = 0.0f;
    engine::ReadMember(in, "offset", share);
    // The document gives the offset as a share of the box's size, measured from its middle: 0.25
    // on a box 0.8 wide along the axis puts the band 0.2 off centre. It is not clamped, and 0.5 is
    // the box's edge.
    band.offset = share * engine::Dot(box.description->size, band.axisVector);
    engine::ReadMember(in, tapMember, band.tapFace);
    const auto faces = BandFaces(band.axis);
    // The bottom is refused although the band does cross it, so after this check the tap face is
    // one of the other three.
    if (std::none_of(faces.begin(), faces.end(), [&band](const BandFace& f) {
            return f.name == band.tapFace && f.name != "bottom";
        })) {
        const engine::JsonPlace place = engine::JsonPlace::Member(tapMember);
        engine::ReportJsonProblem("a face the band does not cross, using top");
        band.tapFace = "top";
    }
    return true;
}

// The middle of the box's outer faces (its centre is at half the wall height).
Vector3 BoxCenter(const BoxTemplate& box) {
    return {0.0f, box.description->size.y * 0.5f, 0.0f};
}

// Builds one segment for each of the four faces, under two parents: one for the contact colliders
// and one for the touch colliders. The strap component then holds a MultiCollider for each set.
void BuildStrap(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
                const nlohmann::json& in, const std::string& id) {
    Band band;
    if (!ReadBand(box, in, "buckle", band))
        return;
    float width = 0.1f;
    engine::ReadMember(in, "width", width);
    engine::Object* strap = world.CreateObject(id, box.root);
    // OuterSurface skips this layer, so the collider put on the strap object itself does not raise
    // what is built later.
    strap->SetLayer(Layers::BoxSideOff);
    strap->transform().SetPosition(BoxCenter(box) + band.axisVector * band.offset);
    engine::Object* bandObject = Child(world, *strap, id + "_Band", Layers::BoxSide);
    engine::Object* touchObject = Child(world, *strap, id + "_Touch", Layers::BoxPartTouch);
    const Vector3 center = BoxCenter(box) + band.axisVector * band.offset;
    engine::BoxCollider* buckle = nullptr;
    for (const BandFace& face : BandFaces(band.axis)) {
        // Just outside the side it crosses, under whatever stands out of it.
        float surface = face.name == "top"
                            ? OuterSurface(box, face.normal)
                            : std::fabs(engine::Dot(box.description->size * 0.5f, face.normal));
        if (face.name == "bottom")
            surface = 0.0f;
        // The direction the band runs on this face, at right angles to both axis and normal. For
        // axis x on the top face, x cross y gives z.
        const Vector3 run = engine::Cross(band.axisVector, face.normal);
        const float span = face.name == "top" || face.name == "bottom"
                               ? std::fabs(engine::Dot(box.description->size, run))
                               : box.description->size.y;
        // The top and bottom surfaces are heights above y = 0, while those of the walls are
        // distances from the middle. The origin's y is therefore 0 for the former and half the
        // wall height for the latter.
        const Vector3 origin{center.x, face.normal.y != 0.0f ? 0.0f : center.y, center.z};
        Vector3 position = origin + face.normal * (surface + kBandThickness * 0.5f);
        if (face.name == "bottom")
            position = Vector3{center.x, -kBandThickness * 0.5f, center.z};
        if (face.name != "top" && face.name != "bottom")
            position.y = center.y;
        const engine::Quaternion rotation = engine::LookRotation(-face.normal, run);
        const std::string name = id + "_" + face.name;
        engine::Object* segment = Child(world, *bandObject, name, Layers::BoxSide);
        segment->transform().SetPosition(position);
        segment->transform().SetRotation(rotation);
        auto* body = segment->AddComponent<engine::BoxCollider>();
        // One band thickness extra at each end closes the corners, where neighbouring segments
        // meet outside the box. In depth the collider runs from 0.06 outside the segment's centre
        // to 0.01 inside, which puts it 0.005 into the side.
        body->SetSize({width, span + 2.0f * kBandThickness, kBandThickness * 2.0f + kReachOut});
        body->SetCenter({0.0f, 0.0f, -kReachOut * 0.5f});
        Shape look;
        look.size = {width, span + 2.0f * kBandThickness, kBandThickness};
        look.color = engine::Color(0.2f, 0.3f, 0.8f, 1.0f);
        look.material = "strap";
        AddShape(*segment, look, *context.library);

        engine::Object* touch = Child(world, *touchObject, name + "_Touch", Layers::BoxPartTouch);
        touch->transform().SetPosition(position - face.normal * 0.0f);
        touch->transform().SetRotation(rotation);
        touch->AddComponent<engine::BoxCollider>()->SetSize(
            {width, span + 2.0f * kBandThickness, kBandThickness * 1.5f});

        // Holds for exactly one face, as ReadBand has made sure that the tap face is among those
        // crossed and is not the bottom. The buckle is therefore set by the end of the loop.
        if (face.name == band.tapFace) {
            engine::Object* b = Child(world, *strap, id + "_Buckle", Layers::BoxPartTouch);
            b->transform().SetPosition(position + face.normal * kBandThickness);
            b->transform().SetRotation(rotation);
            buckle = b->AddComponent<engine::BoxCollider>();
            buckle->SetSize({width * 1.6f, width * 1.2f, kBandThickness * 3.0f});
            Shape clasp;
            clasp.size = buckle->size();
            clasp.color = engine::Color(0.75f, 0.75f, 0.8f, 1.0f);
            clasp.material = "strap_buckle";
            AddShape(*b, clasp, *context.library);
        }
    }
    // What the strap falls on once cut.
    strap->AddComponent<engine::BoxCollider>()->SetSize({width, width, width});
    auto* rigidbody = strap->AddComponent<engine::Rigidbody>();
    // Kinematic, so that gravity does not pull the strap off the box while it is still closed.
    rigidbody->SetIsKinematic(true);
    strap->AddComponent<engine::Animator>();
    auto* part = strap->AddComponent<BoxPartStrap>();
    Wire(*part, context);
    part->glue = true;
    part->opening = engine::Ref<engine::BoxCollider>(buckle);
    part->boxColliders = engine::Ref<MultiCollider>(bandObject->AddComponent<MultiCollider>());
    part->touchColliders = engine::Ref<MultiCollider>(touchObject->AddComponent<MultiCollider>());
    part->strapOpenSfx = context.strapSfx;
}

// Builds three things under an object at the box's centre: a slab for contact with the sides, a
// cord to be seen and a knot to be tapped. Cord and knot are placed relative to that centre, the
// slab in world space.
void BuildRope(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
               const nlohmann::json& in, const std::string& id) {
    Band band;
    if (!ReadBand(box, in, "knot", band))
        return;
    const Vector3 size = box.description->size;
    const Vector3 center = BoxCenter(box) + band.axisVector * band.offset;
    engine::Object* ropeObject = world.CreateObject(id, box.root);
    ropeObject->SetLayer(Layers::Rope);
    ropeObject->transform().SetPosition(center);
    auto* part = ropeObject->AddComponent<BoxPartRope>();
    Wire(*part, context);
    part->sfx = context.ropeSfx;

    // The slab the rope ties: every side it crosses, a little beyond the box.
    const Vector3 across = band.axis == 'x' ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
    const float top = OuterSurface(box, {0, 1, 0});
    // Two rope radii beyond each wall, so that the cord clears the box. A box 0.6 across gives
    // 0.34.
    const float halfAcross = std::fabs(engine::Dot(size * 0.5f, across)) + kRopeRadius * 2.0f;
    // The slab keeps its parent's axes and is not turned to face inwards like a strap's segment,
    // so its forward is horizontal and OuterSurface does not count it for the top.
    engine::Object* slab = Child(world, *ropeObject, id + "_Slab", Layers::BoxSide);
    slab->transform().SetPosition({center.x, top * 0.5f, center.z});
    auto* collider = slab->AddComponent<engine::BoxCollider>();
    // As thin as the cord along the axis, and longer than the box by two radii at each end
    // otherwise. With the top at 0.5 it is 0.58 high and covers y = -0.04 to 0.54.
    const Vector3 slabSize = band.axisVector * (kRopeRadius * 2.0f) + across * (halfAcross * 2.0f) +
                             Vector3{0.0f, top + kRopeRadius * 4.0f, 0.0f};
    collider->SetSize(slabSize);
    Shape hidden;
    hidden.size = slabSize;
    hidden.material = "rope_slab";
    AddShape(*slab, hidden, *context.library);
    part->collider = engine::Ref<engine::BoxCollider>(collider);

    // The cord, from the knot round the box and back to it.
    engine::Object* cord = Child(world, *ropeObject, id + "_Cord", Layers::Rope);
    // Heights are relative to the rope object, hence the subtracted centre. For a wall height and
    // top of 0.5 the cord runs at 0.27 and -0.27, one radius outside the box at both ends.
    const float up = top + kRopeRadius - center.y;
    const float down = -center.y - kRopeRadius;
    const std::vector<Vector3> loop = {
        across * 0.0f + Vector3{0, up, 0},         across * halfAcross + Vector3{0, up, 0},
        across * halfAcross + Vector3{0, down, 0}, across * -halfAcross + Vector3{0, down, 0},
        across * -halfAcross + Vector3{0, up, 0},  Vector3{0, up, 0}};
    auto* rope = cord->AddComponent<engine::Rope>();
    // The first and last points are the same, in the middle of the top, so the loop closes beneath
    // the knot.
    rope->blueprint = loop;
    rope->blueprintSpacing = 0.1f;
    cord->AddComponent<engine::RopeExtrudedRenderer>()->thicknessScale = 1.0f;
    part->rope = engine::Ref<engine::Rope>(rope);

    // The knot on the top takes the taps.
    engine::Object* knot = Child(world, *ropeObject, id + "_Knot", Layers::BoxPartTouch);
    knot->transform().SetLocalPosition({0.0f, up + kRopeRadius, 0.0f});
    auto* knotCollider = knot->AddComponent<engine::BoxCollider>();
    knotCollider->SetSize({0.14f, 0.06f, 0.14f});
    Shape knotLook;
    knotLook.size = knotCollider->size();
    knotLook.color = engine::Color(0.85f, 0.8f, 0.6f, 1.0f);
    knotLook.material = "rope_knot";
    AddShape(*knot, knotLook, *context.library);
    part->knot = engine::Ref<engine::Transform>(&knot->transform());
}

// Lays a slab over the box's outermost top surface. It hangs from the bottom and not from the
// root, unlike the other fasteners.
void BuildLid(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
              const std::string& id) {
    const Vector3 size = box.description->size;
    const float t = box.description->thickness;
    const float top = OuterSurface(box, {0, 1, 0});
    engine::Object* lid = world.CreateObject(id, box.bottom);
    lid->transform().SetPosition({0.0f, top, 0.0f});
    // Turns local z down into the box, as on any side, so that FindFace and OuterSurface read the
    // lid correctly. Local x and y then span the box's x and z.
    lid->transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));
    engine::Object* slab = Child(world, *lid, id + "_Mesh", Layers::BoxSide);
    // Negative z is up after the turn, so the slab rests on the surface and does not sink into it.
    slab->transform().SetLocalPosition({0.0f, 0.0f, -t * 0.5f});
    Shape shape;
    // One side thickness of overhang all round: a box 1.0 by 0.6 with a thickness of 0.03 gets a
    // lid of 1.06 by 0.66.
    shape.size = {size.x + 2.0f * t, size.z + 2.0f * t, t};
    shape.color = box.description->color;
    shape.material = "box_base";
    auto* renderer = AddShape(*slab, shape, *context.library);
    slab->AddComponent<engine::BoxCollider>()->SetSize(shape.size);
    auto* side = lid->AddComponent<BoxSideFree>();
    side->id = id;
    side->mesh = engine::Ref<engine::MeshRenderer>(renderer);
    Wire(*side, context);
    box.sides.emplace(id, lid);
}

// Spreads a grid of loose capsules in the gap between the foam and the rim, inside one volume that
// belongs to the PeanutBox.
void BuildPeanuts(engine::World& world, BoxTemplate& box, const nlohmann::json& in,
                  const BoxBuildContext& context, const std::string& id) {
    int rows = 3;
    int columns = 4;
    engine::ReadMember(in, "rows", rows);
    engine::ReadMember(in, "columns", columns);
    // Zero and negative counts become 1, so the grid always holds at least one peanut.
    rows = std::clamp(rows, 1, kMaxPeanutRows);
    columns = std::clamp(columns, 1, kMaxPeanutRows);
    const Vector3 size = box.description->size;
    const float t = box.description->thickness;
    const float foamTop = t + (size.y - t) * 0.85f;
    // The gap is 15 percent of the inner height: with size.y 0.53 and t 0.03 the foam ends at
    // 0.455 and the gap is 0.075. The minimum applies to boxes less than about 0.133 deep inside,
    // and keeps the volume and the radius above zero.
    const float gap = std::max(size.y - foamTop, 0.02f);
    engine::Object* group = world.CreateObject(id, box.root);
    group->SetLayer(Layers::Peanut);
    group->transform().SetPosition({0.0f, foamTop + gap * 0.5f, 0.0f});
    auto* volume = group->AddComponent<engine::BoxCollider>();
    // Slightly more than the two walls is taken off, which leaves a tenth of a thickness free on
    // each side.
    volume->SetSize({size.x - 2.2f * t, gap * 0.9f, size.z - 2.2f * t});
    auto* peanuts = group->AddComponent<PeanutBox>();
    peanuts->collider = engine::Ref<engine::BoxCollider>(volume);
    auto* listener = group->AddComponent<BoxPartEventListener>();
    listener->value = context.onFoldStarted;
    listener->onValueChanged.AddListener(peanuts, &PeanutBox::OnBoxPartFolded);

    const float radius = std::min(0.03f, gap * 0.35f);
    // A fixed pattern over the foam; the outer ring reaches into the walls and
    // is taken away before play, as stuck peanuts are.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Spreads the columns evenly from 0 to 1: four columns give 0, 1/3, 2/3 and 1. A
            // single column goes in the middle, since the division would otherwise be by zero;
            // rows work likewise.
            const float u =
                columns == 1 ? 0.5f : static_cast<float>(c) / static_cast<float>(columns - 1);
            const float v = rows == 1 ? 0.5f : static_cast<float>(r) / static_cast<float>(rows - 1);
            engine::Object* peanut =
                Child(world, *group, id + "_" + std::to_string(r * columns + c), Layers::Peanut);
            peanut->transform().SetLocalPosition(
                {(u - 0.5f) * (size.x - 2.0f * t), 0.0f, (v - 0.5f) * (size.z - 2.0f * t)});
            // Neighbours differ by 35 degrees, so that the grid does not look regular, yet each
            // build gives the same result.
            peanut->transform().SetLocalRotation(
                engine::Euler(0.0f, 35.0f * static_cast<float>(r + c), 0.0f));
            auto* capsule = peanut->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(radius);
            capsule->SetHeight(radius * 3.0f);
            // Axis 2 is z, which matches the look, whose longest size is also along z.
            capsule->SetDirection(2);
            Shape look;
            look.kind = Shape::Kind::Capsule;
            look.size = {radius * 2.0f, radius * 2.0f, radius * 3.0f};
            look.color = engine::Color(0.97f, 0.95f, 0.88f, 1.0f);
            look.material = "peanut";
            AddShape(*peanut, look, *context.library);
            peanut->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            peanut->AddComponent<Peanut>();
        }
    }
}

}  // namespace

// Adds at most one fastener. An entry that is no object, or whose kind is unknown, leaves the box
// as it was. The index is used only for the default id.
void BuildFastener(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
                   const nlohmann::json& fastener, int index) {
    if (!engine::ExpectObject(fastener))
        return;
    std::string kind;
    engine::ReadMember(fastener, "kind", kind);
    std::string id = kind.empty() ? "Fastener" : kind;
    // The default id is the kind with a capital and the index, such as "Tape_2" for a tape with
    // index 2. The first character exists because an empty kind has been replaced, and the cast is
    // needed because toupper is undefined for negative values.
    id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    id += "_" + std::to_string(index);
    // Read after the default is made, so an id in the document wins. Later strips use this id to
    // name the fastener.
    engine::ReadMember(fastener, "id", id);
    if (kind == "tape" || kind == "sticker") {
        BuildTape(world, box, context, fastener, id, kind == "sticker");
    } else if (kind == "rip") {
        BuildRip(world, box, context, fastener, id);
    } else if (kind == "strap") {
        BuildStrap(world, box, context, fastener, id);
    } else if (kind == "rope") {
        BuildRope(world, box, context, fastener, id);
    } else if (kind == "lid") {
        BuildLid(world, box, context, id);
    } else if (kind == "peanuts") {
        BuildPeanuts(world, box, fastener, context, id);
    } else {
        const engine::JsonPlace place = engine::JsonPlace::Member("kind");
        engine::ReportJsonProblem("no fastener is of the kind \"" + kind + "\"; leaving it out");
    }
}

}  // namespace content
