#pragma once
// The look of one room group or one rarity: the textures and colours that dress
// its boxes, its sticker and tape, the colour of its pack's crate, its pack price
// and the preview samples of its room decorations.

#include <map>
#include <memory>
#include <string>

#include "data/items/DecorationSamples.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class EconomyManager;

class ItemGroupDefinition {
  public:
    enum class PriceTier { Normal = 0, Expensive = 1 };

    // The title is also the id of the group's room order.
    const std::string& Title() const { return title; }
    const std::string& TitleCn() const { return titleCn; }

    // The group's version of a box material, made on first use and cached by the
    // material's name: "tape" is the group's tape itself, a name ending in
    // "extras" gets the extra textures and colour, any other the base ones. A
    // later material of the same name gets the copy made for the first.
    std::shared_ptr<engine::Material> GetGroupMaterial(const engine::Material& orginial);
    const std::shared_ptr<engine::Material>& GetStickerMaterial() const { return sticker; }
    const std::shared_ptr<engine::Material>& GetTapeMaterial() const { return tape; }
    // overridePackPrice when above 0, else the economy's price of the tier.
    int GetPackPrice() const;
    const engine::Color& ContainerColor() const { return containerColor; }
    const std::shared_ptr<engine::Material>& GetDecorationSample(int index) const {
        return decorationSamples.GetSample(index);
    }

    std::string title;
    std::string titleCn;
    std::shared_ptr<engine::Texture> boxBaseBase;
    std::shared_ptr<engine::Texture> boxBaseNormal;
    engine::Color boxBaseColor = engine::Color::kWhite;
    std::shared_ptr<engine::Texture> boxExtraBase;
    std::shared_ptr<engine::Texture> boxExtraNormal;
    engine::Color boxExtraColor = engine::Color::kWhite;
    std::shared_ptr<engine::Material> sticker;
    std::shared_ptr<engine::Material> tape;
    engine::Color containerColor = engine::Color::kWhite;
    PriceTier priceTier = PriceTier::Normal;
    int overridePackPrice = 0;
    DecorationSamples decorationSamples;

    // The economy whose pack prices apply; wired by the loader, not stored. The
    // economy holds the item database, which holds the groups, hence weak.
    std::weak_ptr<const EconomyManager> economy;

  private:
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> groupMaterials_;
};
