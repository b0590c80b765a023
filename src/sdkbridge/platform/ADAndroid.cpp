#include "sdkbridge/platform/ADAndroid.h"

#include "sdkbridge/AndroidBridge.h"
#include "sdkbridge/DicToMap.h"

namespace Zg {

void ADAndroid::CloseAd(const std::string& adName) {
    AndroidBridge::Instance().CallFun("closeAd", {adName});
}

bool ADAndroid::IsAdReady(const std::string& adName) {
    return AndroidBridge::Instance()
        .CallFun<bool>("isAdReady", {adName})
        .value_or(ADBase::IsAdReady(adName));
}

void ADAndroid::OpenAd(const std::string& adName) {
    AndroidBridge::Instance().CallFun("openAd", {adName});
}

void ADAndroid::CloseAutoPos(const std::string& pos) {
    AndroidBridge::Instance().CallFun("closeAutoPos", {pos});
}

void ADAndroid::CloseMSGAD(const std::string& posName) {
    AndroidBridge::Instance().CallFun("closeMSGAD", {posName});
}

std::string ADAndroid::GetAdPositionParam(const std::string& adName, const std::string& param) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getAdPositionParam", {adName, param})
        .value_or(ADBase::GetAdPositionParam(adName, param));
}

int ADAndroid::GetBannerHeight(const std::string& pos) {
    return AndroidBridge::Instance()
        .CallFun<int>("getBannerHeight", {pos})
        .value_or(ADBase::GetBannerHeight(pos));
}

bool ADAndroid::GetHideAdFlag() {
    return AndroidBridge::Instance()
        .CallFun<bool>("getHideAdFlag", {})
        .value_or(ADBase::GetHideAdFlag());
}

std::string ADAndroid::GetNativeData(const std::string& posName) {
    return AndroidBridge::Instance()
        .CallFun<std::string>("getNativeData", {posName})
        .value_or(ADBase::GetNativeData(posName));
}

int ADAndroid::GetVideoLimitOpenNum() {
    return AndroidBridge::Instance()
        .CallFun<int>("getVideoLimitOpenNum", {})
        .value_or(ADBase::GetVideoLimitOpenNum());
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return AndroidBridge::Instance()
        .CallFun<bool>("isAdBeOpenInLevel", {adName, level})
        .value_or(ADBase::IsAdBeOpenInLevel(adName, level));
}

bool ADAndroid::IsAdTypeExist(const std::string& adName) {
    return AndroidBridge::Instance()
        .CallFun<bool>("isAdTypeExist", {adName})
        .value_or(ADBase::IsAdTypeExist(adName));
}

void ADAndroid::OpenAutoPos(const std::string& pos) {
    AndroidBridge::Instance().CallFun("openAutoPos", {pos});
}

void ADAndroid::SetHideAdFlag(bool isHide) {
    AndroidBridge::Instance().CallFun("setHideAdFlag", {isHide});
}

void ADAndroid::ShowMsgAD(const std::string& posName, const std::string& rectInfo) {
    AndroidBridge::Instance().CallFun("showMsgAD", {posName, rectInfo});
}

}  // namespace Zg
