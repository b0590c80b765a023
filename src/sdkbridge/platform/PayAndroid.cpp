#include "sdkbridge/platform/PayAndroid.h"

#include "sdkbridge/AndroidBridge.h"
#include "sdkbridge/DicToMap.h"

namespace Zg {

bool PayAndroid::IsSupportExit() {
    return AndroidBridge::Instance()
        .CallFun<bool>("isSupportExit", {})
        .value_or(PayBase::IsSupportExit());
}

void PayAndroid::OpenExitGame() {
    AndroidBridge::Instance().CallFun("openExitGame", {});
}

void PayAndroid::OpenMoreGame() {
    AndroidBridge::Instance().CallFun("openMoreGame", {});
}

bool PayAndroid::IsMoreGameBtn() {
    return AndroidBridge::Instance()
        .CallFun<bool>("isMoreGameBtn", {})
        .value_or(PayBase::IsMoreGameBtn());
}

void PayAndroid::OpenAppraise() {
    AndroidBridge::Instance().CallFun("openAppraise", {});
}

void PayAndroid::OpenMarket(const std::string& packageName) {
    AndroidBridge::Instance().CallFun("openMarket", {packageName});
}

}  // namespace Zg
