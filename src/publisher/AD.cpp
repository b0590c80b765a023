/*
 * Opens ads through the bridge and turns its reply into callbacks run by a waiting routine. The
 * bridge's callback only stores the result in a shared slot; the routine polls that slot and then
 * picks the action.
 */
#include "publisher/AD.h"

#include <optional>
#include <utility>

#include "engine/routine/Routine.h"
#include "publisher/TaskManager.h"
#include "sdkbridge/ADManager.h"

namespace Kz {

namespace {

// The one reply slot of the rewarded video.
std::optional<Zg::ADResult>& VideoResult() {
    static std::optional<Zg::ADResult> result;
    return result;
}

engine::Routine WaitVideoCo(std::function<void()> onPlayed, std::function<void()> onFailed,
                            std::function<void()> onNotReady, std::function<void()> onCompleted) {
    co_await engine::NextFrame{};
    while (!VideoResult().has_value())
        co_await engine::EndOfFrame{};
    // Copied out of the slot, because the action may open another video, which empties the slot.
    const Zg::ADResult result = *VideoResult();
    // A result other than Success or Failed counts as not ready.
    const std::function<void()>& action = result == Zg::ADResult::Success  ? onPlayed
                                          : result == Zg::ADResult::Failed ? onFailed
                                                                           : onNotReady;
    if (action)
        action();
    if (onCompleted)
        onCompleted();
}

}  // namespace

bool AD::IsVideoReady(const std::string& adName, bool /*isForUI*/) {
    return !adName.empty() && Zg::ADManager::Instance().IsAdReady(adName);
}

void AD::OpenVideo(const std::string& adName, std::function<void()> onPlayed,
                   std::function<void()> onFailed, std::function<void()> onNotReady,
                   std::function<void()> onCompleted) {
    // Emptied before the routine starts and the ad opens; a reply left from the previous video
    // would otherwise end the new wait at once.
    VideoResult().reset();
    TaskManager::inst()->StartRoutine(WaitVideoCo(std::move(onPlayed), std::move(onFailed),
                                                  std::move(onNotReady), std::move(onCompleted)));
    Zg::ADManager::Instance().OpenAd(adName, [](Zg::ADResult result) {
        // The first reply stays; a later one is dropped until OpenVideo empties the slot again.
        if (!VideoResult().has_value())
            VideoResult() = result;
    });
}

void AD::OpenPlaque(const std::string& adName) {
    Zg::ADManager::Instance().OpenAd(adName, nullptr);
}

}  // namespace Kz
