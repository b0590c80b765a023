#pragma once
// A material: a shader plus colours, floats and textures by property name.
// Materials are shared assets (std::shared_ptr); copying one makes an
// independent instance, which is what Renderer::material() hands out so that
// one object's tint never leaks into every object sharing the asset.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
  public:
    // The property names behind the shortcuts.
    static constexpr std::string_view kColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shaderIn, std::string nameIn = {})
        : name(std::move(nameIn)), shader(std::move(shaderIn)) {}
    // An instance: the same shader, its own copy of every property.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    std::shared_ptr<Shader> shader;

    // True when a colour, float or texture of that name has been set.
    bool HasProperty(std::string_view property) const;

    void SetColor(std::string_view property, const Color& value);
    // An unknown property logs a warning and reads as white.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // An unknown property logs a warning and reads as 0.
    float GetFloat(std::string_view property) const;
    // Null is a valid value ("no texture").
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    // An unknown property logs a warning and reads as null.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor(kColorProperty); }
    void SetColor(const Color& value) { SetColor(kColorProperty, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTextureProperty, std::move(texture));
    }

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
