#pragma once
// Forward header of engine/render.

namespace engine {

struct Shader;
struct Texture;
struct Mesh;
class Material;
class Renderer;
class MeshRenderer;
class MeshFilter;

}  // namespace engine
