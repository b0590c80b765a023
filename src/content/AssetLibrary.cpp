/*
 * Makes shared assets on first request and hands out the same pointer afterwards. Each kind has
 * its own map; a lookup with operator[] inserts a null entry, which is then filled in place.
 * Materials are built from the library's own shaders and textures, so those are shared between
 * materials too. Meshes are made elsewhere and only stored here.
 */
#include "content/AssetLibrary.h"

#include <cstdio>
#include <utility>

namespace content {

namespace {

// Eight hex digits, so opaque red gives "FF0000FF". Colours that round to the same Color32 get the
// same key and share one material.
std::string ColorKey(const engine::Color& color) {
    const engine::Color32 c = color.ToColor32();
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace

std::shared_ptr<engine::Shader> AssetLibrary::Shader(const std::string& name) {
    auto& shader = shaders_[name];
    if (shader == nullptr)
        shader = std::make_shared<engine::Shader>(name);
    return shader;
}

std::shared_ptr<engine::Texture> AssetLibrary::Texture(const std::string& name) {
    if (name.empty())
        return nullptr;
    auto& texture = textures_[name];
    if (texture == nullptr) {
        texture = std::make_shared<engine::Texture>(name, kTextureSize, kTextureSize);
    }
    return texture;
}

std::shared_ptr<engine::Material> AssetLibrary::Material(const std::string& name,
                                                         const engine::Color& color,
                                                         const std::string& texture) {
    // The texture is part of the key, so one name and colour with two textures makes two
    // materials.
    auto& material = materials_[name + "|" + ColorKey(color) + "|" + texture];
    if (material == nullptr) {
        material = std::make_shared<engine::Material>(Shader(kStandardShader), name);
        material->SetColor(color);
        if (!texture.empty())
            material->SetMainTexture(Texture(texture));
    }
    return material;
}

std::shared_ptr<AudioSfx> AssetLibrary::Sound(const std::string& id) {
    if (id.empty())
        return nullptr;
    auto& sound = sounds_[id];
    if (sound == nullptr) {
        sound = std::make_shared<AudioSfx>(id);
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = id + ".wav";
        sound->clips.push_back({clip, 1.0f, 0.05f});
    }
    return sound;
}

std::vector<std::shared_ptr<AudioSfx>> AssetLibrary::Sounds() const {
    std::vector<std::shared_ptr<AudioSfx>> all;
    for (const auto& [id, sound] : sounds_)
        all.push_back(sound);
    return all;
}

std::shared_ptr<engine::Mesh> AssetLibrary::FindMesh(const std::string& key) const {
    // find adds no entry on a miss, unlike operator[].
    const auto found = meshes_.find(key);
    return found != meshes_.end() ? found->second : nullptr;
}

void AssetLibrary::AddMesh(const std::string& key, std::shared_ptr<engine::Mesh> mesh) {
    // An existing key is overwritten; earlier holders keep their old mesh.
    meshes_[key] = std::move(mesh);
}

}  // namespace content
