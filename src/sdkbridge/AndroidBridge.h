#pragma once
// The way to the SDK's Java side: static methods of its bridge class by name,
// else the same method of the current activity, and methods of the activity.
// Without an installed Java side or an activity, a call is logged and answers
// nothing, so every caller falls back to its platform default.

#include <optional>
#include <string>
#include <string_view>

#include "android/JavaValue.h"
#include "sdkbridge/Extend/Singleton.h"

namespace Zg {

class AndroidBridge : public Extend::Singleton<AndroidBridge> {
  public:
    static constexpr const char* kBridgeClass = "com.brellix.game.AndroidBridge";
    static constexpr const char* kFallbackClass = "com.brellix.sdk.GameBridge";

    // A method with a result: nullopt when the Java side could not be reached,
    // answered nothing or a value of another type.
    template <class M>
    std::optional<M> CallFun(std::string_view funName, const android::JavaArgs& args = {}) {
        const std::optional<android::JavaValue> result = Call(funName, args, false);
        return As<M>(funName, result);
    }
    // A void method; false when the Java side could not be reached.
    bool CallFun(std::string_view funName, const android::JavaArgs& args = {}) {
        return Call(funName, args, false).has_value();
    }
    template <class M>
    std::optional<M> CallActivityFun(std::string_view funName, const android::JavaArgs& args = {}) {
        return As<M>(funName, Call(funName, args, true));
    }
    bool CallActivityFun(std::string_view funName, const android::JavaArgs& args = {}) {
        return Call(funName, args, true).has_value();
    }

    void OnSingletonInit() override;

  private:
    friend struct Extend::SingletonCreator;
    AndroidBridge() = default;

    std::optional<android::JavaValue> Call(std::string_view funName, const android::JavaArgs& args,
                                           bool onActivity) const;
    template <class M>
    static std::optional<M> As(std::string_view funName,
                               const std::optional<android::JavaValue>& value) {
        if (!value || std::holds_alternative<std::monostate>(*value))
            return std::nullopt;
        if (const M* typed = std::get_if<M>(&*value))
            return *typed;
        WrongType(funName);
        return std::nullopt;
    }
    static void WrongType(std::string_view funName);
};

}  // namespace Zg
