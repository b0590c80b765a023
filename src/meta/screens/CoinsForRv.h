#pragma once
// A button that gives coins for a rewarded video, once per enabling.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class CoinsForRv : public engine::Component {
  public:
    CoinsForRv() = default;
    CoinsForRv(const CoinsForRv&) = default;

    void OnClick();

    // Authored.
    std::string rvPlacementId;

    int Value() const { return value_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void OnRvSuccess();

    engine::Ref<engine::Button> button_;
    bool showingRv_ = false;
    int value_ = 0;
};
