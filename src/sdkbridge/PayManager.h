#pragma once
// The bridge's exit dialog, more-games page and store pages.

#include <string>

#include "sdkbridge/Extend/ManagerSingleton.h"
#include "sdkbridge/platform/PayBase.h"

namespace Zg {

class PayManager : public Extend::ManagerSingleton<PayManager, PayBase> {
  public:
    static constexpr const char* kObjectName = "PayManager";

    void init() override;

    bool IsSupportExit();
    void OpenExitGame();
    void OpenMoreGame();
    bool IsMoreGameBtn();
    void OpenAppraise();
    void OpenMarket(const std::string& packageName);
    // The SDK's exit dialog when it has one, else every in-game "ExitPanel"
    // under a canvas is shown.
    void ShowExitPanel();
};

}  // namespace Zg
