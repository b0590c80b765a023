#pragma once
// The authored look of an object: a primitive of a kind, a size, an offset from
// the object's origin and a colour, made into a mesh, a mesh filter and a mesh
// renderer, so that the object has real bounds and can be drawn.
//
//   "shape": {"kind": "cube" | "sphere" | "cylinder" | "capsule" | "plane",
//             "size": [x, y, z], "offset": [x, y, z], "color": "#RRGGBB",
//             "material": "name"}        (offset, colour and material optional)
//   pose members beside it: "position": [x, y, z], "rotation": [x, y, z] (Euler
//   degrees), "scale": s or [x, y, z]

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/MeshRenderer.h"

namespace content {

struct Shape {
    enum class Kind { Cube, Sphere, Cylinder, Capsule, Plane };

    Kind kind = Kind::Cube;
    engine::Vector3 size{0.2f, 0.2f, 0.2f};  // full extent on each axis (a plane ignores y)
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    engine::Color color{0.6f, 0.6f, 0.6f, 1.0f};
    std::string material = "shape";  // the material's name (box looks go by it)
};

struct Pose {
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Vector3 rotation{0.0f, 0.0f, 0.0f};  // Euler degrees
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

const char* ShapeKindName(Shape::Kind kind);

// Reads a shape object; a bad member is reported and keeps its default. A size
// that is not above 0 on an axis the kind uses is reported and replaced, so
// that every shape has bounds.
bool ReadShape(const nlohmann::json& in, Shape& out);
// The member "shape" of `object`; reported when missing, and `out` kept.
void ReadShapeMember(const nlohmann::json& object, Shape& out);
Pose ReadPose(const nlohmann::json& object);

void ApplyPose(engine::Object& object, const Pose& pose);
// Mesh filter and renderer on `object`, with the shape's mesh and material.
engine::MeshRenderer* AddShape(engine::Object& object, const Shape& shape, AssetLibrary& library);

}  // namespace content
