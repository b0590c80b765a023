#include "sdkbridge/platform/SocialAndroid.h"

#include "sdkbridge/AndroidBridge.h"
#include "sdkbridge/DicToMap.h"

namespace Zg {

void SocialAndroid::GetUserInfo(int type) {
    AndroidBridge::Instance().CallFun("getUserInfo", {type});
}

void SocialAndroid::Login(int type) {
    AndroidBridge::Instance().CallFun("login", {type});
}

void SocialAndroid::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {
    AndroidBridge::Instance().CallFun("openWxCustomer", {companyId, costumerUrl});
}

void SocialAndroid::Share(const android::JavaMap& attributes) {
    AndroidBridge::Instance().CallFun("share", {DicToMap(attributes)});
}

}  // namespace Zg
