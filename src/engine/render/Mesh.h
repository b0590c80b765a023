#pragma once
// Mesh data as far as the game uses it: vertices, triangles (three vertex
// indices each) and the local bounds around the vertices.

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace engine {

struct Mesh {
    // Bounds become the smallest box around the vertices (empty at the origin
    // without vertices).
    void RecalculateBounds();

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Bounds bounds;
};

}  // namespace engine
