#pragma once
// The shared render and sound assets made while loading the authored data:
// one asset per name, so that two items naming the same texture share it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "gameplay/startup/AudioSfx.h"

namespace content {

class AssetLibrary {
  public:
    static constexpr const char* kStandardShader = "Standard";
    static constexpr int kTextureSize = 512;

    std::shared_ptr<engine::Shader> Shader(const std::string& name);
    // Null for an empty name ("no texture").
    std::shared_ptr<engine::Texture> Texture(const std::string& name);
    // One material per name and colour, on the standard shader.
    std::shared_ptr<engine::Material> Material(const std::string& name, const engine::Color& color,
                                               const std::string& texture = {});
    // A sound id with one clip "<id>.wav"; null for an empty id.
    std::shared_ptr<AudioSfx> Sound(const std::string& id);
    // Every sound made so far, by id, for the sound registry.
    std::vector<std::shared_ptr<AudioSfx>> Sounds() const;
    // Meshes are shared by their key (kind, size and offset).
    std::shared_ptr<engine::Mesh> FindMesh(const std::string& key) const;
    void AddMesh(const std::string& key, std::shared_ptr<engine::Mesh> mesh);

  private:
    std::map<std::string, std::shared_ptr<engine::Shader>> shaders_;
    std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
    std::map<std::string, std::shared_ptr<engine::Material>> materials_;
    std::map<std::string, std::shared_ptr<AudioSfx>> sounds_;
    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes_;
};

}  // namespace content
