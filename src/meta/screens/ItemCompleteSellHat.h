#pragma once
// The sale offer of the item-complete overlay: the plain sale, and the
// timing sale that pays the value times the multiplier under the needle
// after a rewarded video. The sale's coins fly into the in-level panel's
// counter; the overlay then reports the item as sold.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "meta/screens/ClaimTimingBtn.h"
#include "meta/screens/TavrelButton.h"

class ItemCompleteSellHat : public engine::Component {
  public:
    static constexpr const char* RvDoubleId = "SellItemX2";
    static constexpr const char* RvTimingId = "SellItemTapTime";
    static constexpr const char* kRvPlacement = "buff_tkrb";

    ItemCompleteSellHat() = default;
    ItemCompleteSellHat(const ItemCompleteSellHat&) = default;

    // The multiplier under the needle at local x (0 is the centre); there is
    // no x4 zone, although the button shows a x4 amount.
    static int TimingMultiplier(float needleX);

    // The timing sale at once (when a video is ready), the plain sale 0.6 s later.
    void ShowSellBtns(int value, bool forceTiming);
    // Sells for `value`, once per offer.
    void SellItem(int value);

    void OnClaimClicked();
    void OnClaimTimingRvClicked();
    void OnClaimRvClicked();

    int ItemValue() const { return itemValue_; }

    // Authored.
    engine::Ref<TavrelButton> sellBtn;
    engine::Ref<TavrelButton> sellX2RvBtn;
    engine::Ref<ClaimTimingBtn> sellTimingRvBtn;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Transform> timingIndicator;
    engine::Ref<engine::ParticleSystem> coinsplosionFab;

  protected:
    void Awake() override;

  private:
    engine::Routine ShowSellBtnsCo();
    engine::Routine SellCo(int value);

    int itemValue_ = 0;
    bool sold_ = false;
};
