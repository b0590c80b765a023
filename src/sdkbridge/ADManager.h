#pragma once
// The bridge's ad service: opens placements of the native SDK by name and
// hands the SDK's reply back to the caller. Until the bridge talks to the SDK
// stand-in, the manager answers for the device itself the way the friendly
// device does: every placement ready, a video succeeding one second (real
// time) after it opens. Tests change those answers through the fields below.

#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Zg {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

class ADManager : public engine::Component {
  public:
    using ADCallback = std::function<void(ADResult)>;
    static constexpr const char* kObjectName = "ADManager";

    ADManager() = default;
    ADManager(const ADManager&) = default;

    // The manager of the current World, made on first use on a kept object.
    static ADManager& Instance();

    // A placement that is not ready answers NotReady at once, inside the call;
    // otherwise the reply comes later, never inside the call. Interstitials
    // pass no callback.
    void OpenAd(const std::string& adName, ADCallback callBackFun);
    bool IsAdReady(const std::string& adName) const;

    // --- the device's answers
    std::set<std::string> notReady;  // placements without an ad to show
    ADResult videoResult = ADResult::Success;
    float replySeconds = 1.0f;

  private:
    engine::Routine ReplyCo(ADCallback callback);
};

}  // namespace Zg
