#pragma once
// Builds the templates of the in-level panel and of the level-complete,
// pet, key, coin and item-complete overlays (with the screens they open), and
// lists them in a screen-template collection for the UiManager.

#include <memory>

#include "engine/core/World.h"

namespace Tavrel::Base {
class BoolValue;
class FloatValue;
struct UiElementsCollection;
}  // namespace Tavrel::Base
class AudioSfx;
class ChallengeDB;
class EconomyManager;
class GameStateValue;
class ItemDB;
class ItemBuildSlotEvent;
class ItemEvent;
class TapTutorialEvent;

namespace content {

// The shared assets the screens are wired to. Any of them may be left empty:
// the screens then do without (no listener, no sound).
struct ScreenAssets {
    std::shared_ptr<GameStateValue> gameState;
    std::shared_ptr<Tavrel::Base::FloatValue> boxProgress;
    std::shared_ptr<TapTutorialEvent> showTutorial;
    std::shared_ptr<TapTutorialEvent> hideTutorial;
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOn;
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOff;
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildClosed;
    std::shared_ptr<ItemEvent> itemCollect;
    std::shared_ptr<ItemEvent> itemSell;
    std::shared_ptr<ItemDB> itemDB;
    std::shared_ptr<EconomyManager> economy;
    std::shared_ptr<ChallengeDB> challengeDB;
    std::shared_ptr<AudioSfx> tapSfx;
    std::shared_ptr<AudioSfx> claimX2Sfx;
    std::shared_ptr<AudioSfx> claimTimingSfx;
    // Raised by the slot actions of the build overlay.
    std::shared_ptr<ItemBuildSlotEvent> slotSell;
    std::shared_ptr<ItemBuildSlotEvent> slotDiscard;
    std::shared_ptr<ItemBuildSlotEvent> slotPlacePart;
    std::shared_ptr<ItemBuildSlotEvent> slotUnlock;
};

// Adds the templates (inactive, outside every scene) to `collection`, one per
// screen class: IngamePanel, LevelCompleteOverlay, LevelCompletePetOverlay,
// KeyOverlay, BoxCoinOverlay, ItemCompleteOverlay, OptionsOverlay,
// ExitGameOverlay, ChallengeOverlay, AutoBuildOverlay, ChallengePlayOverlay,
// BuildOverlay, OfferOverlay and TutorialTapOverlay.
void BuildScreenTemplates(engine::World& world, const ScreenAssets& assets,
                          Tavrel::Base::UiElementsCollection& collection);

}  // namespace content
