#include "sdkbridge/AndroidBridge.h"

#include <string>

#include "android/JavaBridge.h"
#include "engine/log/Log.h"

namespace Zg {

namespace {
// The class that takes the static calls, or "" when only the activity is left.
std::string BridgeClass(const android::JavaBridge& java) {
    if (java.HasClass(AndroidBridge::kBridgeClass))
        return AndroidBridge::kBridgeClass;
    if (java.HasClass(AndroidBridge::kFallbackClass))
        return AndroidBridge::kFallbackClass;
    return {};
}
}  // namespace

void AndroidBridge::OnSingletonInit() {
    const android::JavaBridge* java = android::JavaBridge::Installed();
    if (java != nullptr && !java->HasClass(kBridgeClass)) {
        engine::Log::Warning(std::string("AndroidBridge:OnsingletonInit can't find '") +
                             kBridgeClass + "'");
        if (!java->HasClass(kFallbackClass)) {
            engine::Log::Warning(std::string("AndroidBridge:OnsingletonInit can't find '") +
                                 kFallbackClass + "'");
        }
    }
    if (java == nullptr || !java->HasActivity())
        engine::Log::Error("AndroidManger curActivity is null !");
}

std::optional<android::JavaValue> AndroidBridge::Call(std::string_view funName,
                                                      const android::JavaArgs& args,
                                                      bool onActivity) const {
    android::JavaBridge* java = android::JavaBridge::Installed();
    if (java == nullptr || !java->HasActivity()) {
        engine::Log::Error("AndroidManger curActivity is null !");
        return std::nullopt;
    }
    const std::string bridgeClass = onActivity ? std::string() : BridgeClass(*java);
    if (!bridgeClass.empty())
        return java->CallStatic(bridgeClass, funName, args);
    return java->CallActivity(funName, args);
}

void AndroidBridge::WrongType(std::string_view funName) {
    engine::Log::Warning("AndroidBridge " + std::string(funName) +
                         " answered a value of another type; using the default");
}

}  // namespace Zg
