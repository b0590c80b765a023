/*
 * Reads and writes a material's named properties, kept in separate maps for colours, floats and
 * textures. The setters go through Store, which overwrites or inserts; the getters go through
 * Lookup, which warns and returns a fallback when the name is absent from the map of that type. A
 * name set as one type stays unknown to the getters of the others.
 */
#include "engine/render/Material.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
template <class Map, class Value>
void Store(Map& map, std::string_view property, Value value) {
    // The maps' std::less<> allows a search by string_view, so a std::string key is built only for
    // a new property.
    const auto it = map.find(property);
    if (it != map.end()) {
        it->second = std::move(value);
    } else {
        map.emplace(std::string(property), std::move(value));
    }
}
// The stored value, or `fallback` with a warning naming what the asset lacks.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view property,
                                 typename Map::mapped_type fallback, std::string_view kind,
                                 const std::string& material) {
    const auto it = map.find(property);
    if (it != map.end())
        return it->second;
    Log::Warning("Material '" + material + "' has no " + std::string(kind) + " property '" +
                 std::string(property) + "'; set it on the material asset");
    // The fallback is not stored, so a later read of the same missing name warns again.
    return fallback;
}

}  // namespace

// A texture stored as null still counts, since its key is present.
bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::SetColor(std::string_view property, const Color& value) {
    Store(colors_, property, value);
}

Color Material::GetColor(std::string_view property) const {
    return Lookup(colors_, property, Color::kWhite, "colour", name);
}

void Material::SetFloat(std::string_view property, float value) {
    Store(floats_, property, value);
}

float Material::GetFloat(std::string_view property) const {
    return Lookup(floats_, property, 0.0f, "float", name);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Store(textures_, property, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Lookup(textures_, property, nullptr, "texture", name);
}

}  // namespace engine
