#include "sdkbridge/PayManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "sdkbridge/Extend/Sys.h"
#include "sdkbridge/platform/PayAndroid.h"

namespace Zg {

void PayManager::init() {
    InitInterface<PayAndroid>();
}

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    for (engine::Canvas* canvas : gameObject().world().FindObjectsOfType<engine::Canvas>(true)) {
        if (engine::Transform* panel =
                Extend::Sys::FindChild(&canvas->gameObject().transform(), "ExitPanel"))
            panel->gameObject().SetActive(true);
    }
}

bool PayManager::IsSupportExit() {
    return mInterface ? mInterface->IsSupportExit() : bool{};
}

void PayManager::OpenExitGame() {
    if (mInterface)
        mInterface->OpenExitGame();
}

void PayManager::OpenMoreGame() {
    if (mInterface)
        mInterface->OpenMoreGame();
}

bool PayManager::IsMoreGameBtn() {
    return mInterface ? mInterface->IsMoreGameBtn() : bool{};
}

void PayManager::OpenAppraise() {
    if (mInterface)
        mInterface->OpenAppraise();
}

void PayManager::OpenMarket(const std::string& packageName) {
    if (mInterface)
        mInterface->OpenMarket(packageName);
}
}  // namespace Zg
