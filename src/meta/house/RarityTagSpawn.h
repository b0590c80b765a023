#pragma once
// Where a rarity tag appears over a part or a box. This form keeps whether the
// tag is on and with which rarity and scale; the tag model and its tweens come
// with the rarity tags themselves.

#include <memory>

#include "engine/core/Component.h"

class ItemRarity;

class RarityTagSpawn : public engine::Component {
  public:
    void Show(std::shared_ptr<ItemRarity> rarity, bool withTween) {
        Show(std::move(rarity), withTween, 1.0f);
    }
    // Once on, further shows do nothing until a hide; a show without a rarity
    // shows nothing but still counts as on. The scale is divided by the
    // parent's x scale so that the tag keeps its size.
    void Show(std::shared_ptr<ItemRarity> rarity, bool withTween, float localScale);
    void Hide(bool withTween);
    bool IsOn() const { return isOn_; }

    // The rarity of the first show; later shows keep it.
    std::shared_ptr<ItemRarity> shownRarity;

  protected:
    void Awake() override { isOn_ = false; }

  private:
    bool isOn_ = false;
};
