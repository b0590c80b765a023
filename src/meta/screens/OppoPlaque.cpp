/*
 * Waits a fixed real-time delay, then opens the named interstitial.
 */
#include "meta/screens/OppoPlaque.h"

#include "engine/log/Log.h"
#include "publisher/AD.h"

// The name is held by value because it is read after the wait, when the caller's string may be
// gone.
engine::Routine ShowPlaqueAfterDelayCo(std::string adName) {
    co_await engine::WaitRealtime{kOppoPlaqueDelaySeconds};
    if (adName.empty()) {
        engine::Log::Error("============================》》》》》》》》》》》广告名称为空");
        co_return;
    }
    Kz::AD::OpenPlaque(adName);
}
