#include "sdkbridge/platform/TjAndroid.h"

#include "sdkbridge/AndroidBridge.h"
#include "sdkbridge/DicToMap.h"

namespace Zg {

void TjAndroid::FinishLevel(const std::string& level, const std::string& score) {
    AndroidBridge::Instance().CallFun("finishLevel", {level, score});
}

void TjAndroid::StartLevel(const std::string& level) {
    AndroidBridge::Instance().CallFun("startLevel", {level});
}

void TjAndroid::TJCustomEvent(const std::string& eventId) {
    AndroidBridge::Instance().CallFun("TJCustomEvent", {eventId});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label) {
    AndroidBridge::Instance().CallFun("TJCustomEvent", {eventId, label});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const android::JavaMap& attributes) {
    AndroidBridge::Instance().CallFun("TJCustomEvent", {eventId, DicToMap(attributes)});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score) {
    AndroidBridge::Instance().CallFun("failLevel", {level, score});
}

void TjAndroid::onPageEnd(const std::string& sid) {
    AndroidBridge::Instance().CallFun("onPageEnd", {sid});
}

void TjAndroid::onPageStart(const std::string& sid) {
    AndroidBridge::Instance().CallFun("onPageStart", {sid});
}

void TjAndroid::SetTjParameter(const std::string& json) {
    AndroidBridge::Instance().CallFun("setTjParameter", {json});
}

void TjAndroid::SetTjArtifact(const std::string& json) {
    AndroidBridge::Instance().CallFun("setTrackArtifact", {json});
}

void TjAndroid::TJEventValue(const std::string& eventId, const android::JavaMap& attributes,
                             int duration) {
    AndroidBridge::Instance().CallFun("TJEventValue", {eventId, DicToMap(attributes), duration});
}

}  // namespace Zg
