#pragma once
// Where a rarity tag appears over a part or a box. The tag is made from the
// template on the first show and kept; it pops in and shrinks away with the
// spawner. Its own renderer is the placeholder seen while authoring and is
// switched off in play.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/house/RarityTag.h"

class ItemRarity;

class RarityTagSpawn : public engine::Component {
  public:
    static constexpr float kShowSeconds = 0.4f;
    static constexpr float kHideSeconds = 0.2f;

    RarityTagSpawn() = default;
    RarityTagSpawn(const RarityTagSpawn&) = default;

    void Show(std::shared_ptr<ItemRarity> rarity, bool withTween) {
        Show(std::move(rarity), withTween, 1.0f);
    }
    // Once on, further shows do nothing until a hide; a show without a rarity
    // shows nothing but still counts as on. The scale is divided by the
    // parent's x scale (a zero scale counts as 1) so that the tag keeps its
    // size. The first show's rarity stays with the tag.
    void Show(std::shared_ptr<ItemRarity> rarity, bool withTween, float localScale);
    void Hide(bool withTween);
    bool IsOn() const { return isOn_; }
    RarityTag* Tag() const { return rarityTag.Get(); }

    // The rarity of the first show; later shows keep it.
    std::shared_ptr<ItemRarity> shownRarity;
    engine::Ref<RarityTag> fab;
    engine::Ref<RarityTag> rarityTag;
    engine::Tween spawnTween;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // A show and a hide each end whatever the other left running, so a show
    // during a hide's shrink is not switched off when the shrink ends.
    void KillTween();

    bool isOn_ = false;
};
