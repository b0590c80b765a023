#pragma once
// The prize machine beside the play field, played with tokens. This form
// only drops in and out of view, ends a game as soon as it starts, and hands
// over the best prize once it is won; the game itself, the making of its
// prizes and its overlay come with the prize machine.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class NineSlotMachine : public engine::Component {
  public:
    NineSlotMachine() = default;
    NineSlotMachine(const NineSlotMachine&) = default;

    // Drops the machine into view.
    void Enter() { gameObject().SetActive(true); }
    // Until the machine's own game exists, a visit ends at once: the tokens
    // are spent, nothing is won, and the level mode hears of the exit.
    void StartGame();
    void Exit() { gameObject().SetActive(false); }
    // The best prize won, taken out of the machine: handed over once; false
    // when none was won (or it is gone).
    bool TryGetBestPrizeInstance(engine::Object*& prize) {
        prize = wonBestPrize ? bestPrizeInstance.Get() : nullptr;
        if (prize != nullptr)
            bestPrizeInstance.Reset();
        return prize != nullptr;
    }

    // The best prize's object shown in the machine, and whether this visit
    // won it.
    engine::Ref<engine::Object> bestPrizeInstance;
    bool wonBestPrize = false;
};
