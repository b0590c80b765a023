#pragma once
// A plain coin screen: the amount and a collect button that closes it.

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/screens/TavrelButton.h"

class BoxCoinOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(BoxCoinOverlay, "BoxCoinOverlay");

    BoxCoinOverlay() = default;
    BoxCoinOverlay(const BoxCoinOverlay&) = default;

    void Init(int amount);
    void OnCollectClicked() { Hide(); }

    // Authored.
    engine::Ref<TavrelButton> collectBtn;
    engine::Ref<engine::Text> amountTxt;

  protected:
    void Awake() override;
};
