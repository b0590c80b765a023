#include "sdkbridge/platform/ToolAndroid.h"

#include "sdkbridge/AndroidBridge.h"
#include "sdkbridge/DicToMap.h"

namespace Zg {

void ToolAndroid::ApplicationExit() {
    AndroidBridge::Instance().CallFun("applicationExit", {});
}

void ToolAndroid::SetKeyEnable() {
    AndroidBridge::Instance().CallFun("setKeyEnable", {});
}

void ToolAndroid::ShockPhone() {
    AndroidBridge::Instance().CallFun("shockPhone", {});
}

void ToolAndroid::ShockPhoneTime(std::int64_t millseconds) {
    AndroidBridge::Instance().CallFun("shockPhoneTime", {millseconds});
}

void ToolAndroid::ShowToast(const std::string& str) {
    AndroidBridge::Instance().CallFun("showToast", {str});
}

}  // namespace Zg
