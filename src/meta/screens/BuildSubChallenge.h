#pragma once
// The challenge button of the build sub-panel with its count of open
// challenges and a one-time intro bubble.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/screens/TavrelButton.h"

class ChallengeDB;

// The number of open challenges; hidden at 0.
class BuildSubChallengeCounter : public engine::Component {
  public:
    BuildSubChallengeCounter() = default;
    BuildSubChallengeCounter(const BuildSubChallengeCounter&) = default;

    void SetValue(int value);

    engine::Ref<engine::Text> count;  // authored
};

class BuildSubChallenge : public engine::Component {
  public:
    BuildSubChallenge() = default;
    BuildSubChallenge(const BuildSubChallenge&) = default;

    // The counter from the open challenges; the intro once per save, the
    // first time there is something to count.
    void Init();
    // The challenge button's click: the challenge list.
    void OnClick();
    void SetInteractable(bool interactable);

    // Authored.
    engine::Ref<TavrelButton> challengeBtn;
    engine::Ref<BuildSubChallengeCounter> counter;
    engine::Ref<engine::Object> intro;
    std::shared_ptr<ChallengeDB> challengeDB;
};
