/*
 * Turns JSON descriptions of simple solids into meshes, materials and poses on engine objects.
 * ReadShape checks and repairs the input, and AddShape later hands the result to MeshFor, which
 * scales unit geometry to the shape's size and moves it by its offset. Meshes are kept in the
 * AssetLibrary under a key made of kind, size and offset, so equal shapes share one mesh whatever
 * their colour. Poses take a separate path, from ReadPose to ApplyPose, and never touch the
 * vertices.
 */
#include "content/ShapeContent.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "content/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/storage/JsonRead.h"

namespace content {

namespace {

constexpr int kSegments = 16;  // around the axis; a multiple of 4 so the extremes are vertices
// Even, so that ring 4 of 8 lies on the equator, where the radius reaches the full 0.5.
constexpr int kRings = 8;      // pole to pole

struct KindName {
    Shape::Kind kind;
    const char* name;
};
// Serves both directions: reading a kind from JSON and naming it in mesh keys. A new kind needs a
// row here as well as a case in UnitGeometry; without the row it would be named "cube" and could
// be given a cube's cached mesh.
constexpr KindName kKinds[] = {{Shape::Kind::Cube, "cube"},
                               {Shape::Kind::Sphere, "sphere"},
                               {Shape::Kind::Cylinder, "cylinder"},
                               {Shape::Kind::Capsule, "capsule"},
                               {Shape::Kind::Plane, "plane"}};

// Splits a quad into triangles a-b-c and a-c-d. The corners must run around its edge in order, so
// that both halves face the same way.
void AddQuad(std::vector<int>& triangles, int a, int b, int c, int d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// Unit-extent vertices (every axis in [-0.5, 0.5]) and triangles of a kind.
void UnitGeometry(Shape::Kind kind, float capsuleCap, std::vector<engine::Vector3>& v,
                  std::vector<int>& t) {
    const float tau = 2.0f * std::numbers::pi_v<float>;
    switch (kind) {
        case Shape::Kind::Cube:
            for (int i = 0; i < 8; ++i) {
                // The bits of i choose the side on x, y and z: corner 5 (binary 101) is (0.5,
                // -0.5, 0.5).
                v.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                               (i & 4) ? 0.5f : -0.5f);
            }
            // Each face lists its corners so that the cross product (b - a) x (c - a) points out
            // of the cube. The other solids keep the same winding; a reversed face would point
            // inwards.
            AddQuad(t, 0, 2, 3, 1);
            AddQuad(t, 4, 5, 7, 6);
            AddQuad(t, 0, 1, 5, 4);
            AddQuad(t, 2, 6, 7, 3);
            AddQuad(t, 0, 4, 6, 2);
            AddQuad(t, 1, 3, 7, 5);
            return;
        case Shape::Kind::Plane:
            v = {
                {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}};
            // One quad, facing +y; there is no second face for the underside.
            AddQuad(t, 0, 3, 2, 1);
            return;
        case Shape::Kind::Cylinder: {
            for (int ring = 0; ring < 2; ++ring) {
                const float y = ring == 0 ? -0.5f : 0.5f;
                for (int s = 0; s < kSegments; ++s) {
                    const float a = tau * static_cast<float>(s) / kSegments;
                    v.emplace_back(0.5f * std::cos(a), y, 0.5f * std::sin(a));
                }
            }
            // The two rings take indices 0 to 31, so the centres of the bottom and top caps are 32
            // and 33.
            const int bottom = static_cast<int>(v.size());
            v.emplace_back(0.0f, -0.5f, 0.0f);
            v.emplace_back(0.0f, 0.5f, 0.0f);
            for (int s = 0; s < kSegments; ++s) {
                // Wraps around, so segment 15 joins up with segment 0 and no seam vertices are
                // needed.
                const int next = (s + 1) % kSegments;
                AddQuad(t, s, kSegments + s, kSegments + next, next);
                t.insert(t.end(), {bottom, s, next, bottom + 1, kSegments + next, kSegments + s});
            }
            return;
        }
        case Shape::Kind::Sphere:
        case Shape::Kind::Capsule: {
            // A capsule is a sphere whose halves are pulled apart; `capsuleCap` is
            // the radius of its caps as a share of its height.
            const float cap = kind == Shape::Kind::Capsule ? capsuleCap : 0.5f;
            v.emplace_back(0.0f, -0.5f, 0.0f);
            // The poles are single vertices, so this adds the 7 rings between them, from bottom to
            // top. With 16 vertices each they take indices 1 to 112, and the top pole is 113.
            for (int ring = 1; ring < kRings; ++ring) {
                const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
                const float y = -std::cos(polar);
                const float r = std::sin(polar);
                // Moves each half outwards until its pole is at 0.5 or -0.5. With a cap of 0.25,
                // ring 2 has y = -0.707 and lands at 0.25 * -0.707 - 0.25 = -0.427. For a sphere
                // the cap is 0.5 and the shift is 0.
                const float shift = y < 0.0f ? -(0.5f - cap) : (y > 0.0f ? 0.5f - cap : 0.0f);
                for (int s = 0; s < kSegments; ++s) {
                    const float a = tau * static_cast<float>(s) / kSegments;
                    v.emplace_back(0.5f * r * std::cos(a), cap * y + shift, 0.5f * r * std::sin(a));
                }
            }
            v.emplace_back(0.0f, 0.5f, 0.0f);
            const int top = static_cast<int>(v.size()) - 1;
            for (int s = 0; s < kSegments; ++s) {
                const int next = (s + 1) % kSegments;
                t.insert(t.end(), {0, 1 + s, 1 + next});
                // First vertex of the highest ring, here 97. The fan around the top pole runs
                // opposite to the bottom one, so that both face outwards.
                const int last = 1 + (kRings - 2) * kSegments;
                t.insert(t.end(), {top, last + next, last + s});
                // Joins neighbouring rings with 6 bands of quads; the fans above already close
                // both ends.
                for (int ring = 0; ring + 1 < kRings - 1; ++ring) {
                    const int row = 1 + ring * kSegments;
                    AddQuad(t, row + s, row + kSegments + s, row + kSegments + next, row + next);
                }
            }
            return;
        }
    }
}

// Returns the library's mesh for this geometry, building and adding it on first use. The result is
// shared, so changing its vertices would alter every object that shows it.
std::shared_ptr<engine::Mesh> MeshFor(const Shape& shape, AssetLibrary& library) {
    char key[160];
    // Sizes and offsets are compared as text with four decimals, so shapes that round to the same
    // digits get the same mesh.
    std::snprintf(key, sizeof key, "%s %.4f %.4f %.4f @ %.4f %.4f %.4f", ShapeKindName(shape.kind),
                  static_cast<double>(shape.size.x), static_cast<double>(shape.size.y),
                  static_cast<double>(shape.size.z), static_cast<double>(shape.offset.x),
                  static_cast<double>(shape.offset.y), static_cast<double>(shape.offset.z));
    if (auto known = library.FindMesh(key))
        return known;

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = ShapeKindName(shape.kind);
    // Keeps capsule caps round after scaling. For a size of 1 x 2 x 1 the cap is 0.5 * 1 / 2 =
    // 0.25 of the height, or 0.5 units, equal to the radius. The limit of 0.5 stops the caps from
    // overlapping on a capsule wider than tall, and the check on y avoids dividing by the zero
    // height of a plane.
    const float cap =
        shape.size.y > 0.0f
            ? std::min(0.5f, 0.5f * std::max(shape.size.x, shape.size.z) / shape.size.y)
            : 0.5f;
    std::vector<engine::Vector3> unit;
    UnitGeometry(shape.kind, cap, unit, mesh->triangles);
    mesh->vertices.reserve(unit.size());
    for (const auto& p : unit)
        mesh->vertices.push_back(p * shape.size + shape.offset);
    mesh->RecalculateBounds();
    library.AddMesh(key, mesh);
    return mesh;
}

}  // namespace

const char* ShapeKindName(Shape::Kind kind) {
    for (const auto& entry : kKinds) {
        if (entry.kind == kind)
            return entry.name;
    }
    return "cube";
}

// Fills a local shape and copies it to `out` at the end, so input that is not an object returns
// false and leaves `out` untouched. Unknown kinds and bad sizes are reported and replaced, and
// still return true.
bool ReadShape(const nlohmann::json& in, Shape& out) {
    if (!engine::ExpectObject(in))
        return false;
    Shape shape;
    std::string kind = ShapeKindName(shape.kind);
    engine::ReadMember(in, "kind", kind);
    bool known = false;
    for (const auto& entry : kKinds) {
        if (kind == entry.name) {
            shape.kind = entry.kind;
            known = true;
        }
    }
    if (!known) {
        const engine::JsonPlace place = engine::JsonPlace::Member("kind");
        engine::ReportJsonProblem("unknown shape kind \"" + kind + "\", using a cube");
    }
    if (!in.contains("size")) {
        engine::ReportJsonProblem("the shape has no \"size\", using 0.2 on each axis");
    }
    ReadVector3Member(in, "size", shape.size);
    ReadVector3Member(in, "offset", shape.offset);
    ReadColorMember(in, "color", shape.color);
    engine::ReadMember(in, "material", shape.material);
    for (int axis = 0; axis < 3; ++axis) {
        // A plane's height is set to 0 below, so whatever was given for it is ignored without a
        // report.
        if (axis == 1 && shape.kind == Shape::Kind::Plane)
            continue;
        // Written as a negated comparison so that NaN is replaced too, along with zero and
        // negative values. A cube of 2, -1, 3 becomes 2, 0.2, 3.
        if (!(shape.size[axis] > 0.0f)) {
            const engine::JsonPlace place = engine::JsonPlace::Member("size");
            engine::ReportJsonProblem("a size that is not above 0, using 0.2 on that axis");
            shape.size[axis] = 0.2f;
        }
    }
    if (shape.kind == Shape::Kind::Plane)
        shape.size.y = 0.0f;
    out = shape;
    return true;
}

void ReadShapeMember(const nlohmann::json& object, Shape& out) {
    // On a JSON value that is not an object, find also gives end(), so that case is reported as a
    // missing shape.
    const auto found = object.find("shape");
    if (found == object.end()) {
        engine::ReportJsonProblem("\"shape\" is missing, using a small grey cube");
        return;
    }
    const engine::JsonPlace place = engine::JsonPlace::Member("shape");
    // The result is not needed: on failure `out` keeps what the caller put in it.
    ReadShape(*found, out);
}

Pose ReadPose(const nlohmann::json& object) {
    Pose pose;
    ReadVector3Member(object, "position", pose.position);
    ReadVector3Member(object, "rotation", pose.rotation);
    ReadScaleMember(object, "scale", pose.scale);
    return pose;
}

// Sets position, rotation and scale relative to the parent, replacing the earlier local values.
// The rotation is stored as Euler angles and becomes a quaternion here.
void ApplyPose(engine::Object& object, const Pose& pose) {
    engine::Transform& t = object.transform();
    t.SetLocalPosition(pose.position);
    t.SetLocalRotation(engine::Euler(pose.rotation));
    t.SetLocalScale(pose.scale);
}

// Adds a new filter and renderer on each call, so call it once per object. Colour goes into the
// material and not the mesh, which lets differently coloured shapes share geometry.
engine::MeshRenderer* AddShape(engine::Object& object, const Shape& shape, AssetLibrary& library) {
    auto* filter = object.AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(MeshFor(shape, library));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(library.Material(shape.material, shape.color));
    return renderer;
}

}  // namespace content
