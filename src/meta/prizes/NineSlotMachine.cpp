/*
 * Ends a visit to the machine at once: it clears the win flag, spends the saved tokens and tells
 * the current level mode, skipping whichever of these objects is absent.
 */
#include "meta/prizes/NineSlotMachine.h"

#include "base/modes/GameModeController.h"
#include "data/save/SaveGameManager.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/startup/Main.h"

void NineSlotMachine::StartGame() {
    wonBestPrize = false;
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->SpendAllTokens();
    const Main* main = Main::Instance();
    const Tavrel::Base::GameModeController* modes =
        main != nullptr ? main->gameController.Get() : nullptr;
    LevelMode* mode = nullptr;
    if (modes != nullptr && modes->TryGetCurrentGameMode(mode))
        mode->OnNineSlotExit();
}
