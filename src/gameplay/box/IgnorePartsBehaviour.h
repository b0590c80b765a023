#pragma once
// Parts that do not count as holders of this part's parent in the fold rule.
// The lists are made symmetric before the first frame: when A lists B, B
// lists A (B gets the component when it has none).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoxPart;

class IgnorePartsBehaviour : public engine::Component {
  public:
    IgnorePartsBehaviour() = default;
    IgnorePartsBehaviour(const IgnorePartsBehaviour&) = default;

    bool IgnoresPart(const BoxPart* part) const;
    // Appends unless already listed.
    void Add(BoxPart* p);

    std::vector<engine::Ref<BoxPart>> partsToIgnore;  // authored

  protected:
    void Start() override;
};
