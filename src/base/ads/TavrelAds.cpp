/*
 * Sets the ad pacing numbers and keeps the listener list. The lock covers only the listeners and
 * their ids; the pacing fields are written without it.
 */
#include "base/ads/TavrelAds.h"

#include <algorithm>

namespace Tavrel::Base {

void TavrelAds::UseLevelBasedISInterval(int levels, int cooldownFromRV) {
    iSIntervalLevels = levels;
    rVCooldownLevels = cooldownFromRV;
    // Zeroing the other pair leaves only one kind of interval set.
    iSIntervalSeconds = 0;
    rVCooldownSeconds = 0;
}

void TavrelAds::UseTimeBasedISInterval(int seconds, int cooldownFromRV) {
    iSIntervalSeconds = seconds;
    rVCooldownSeconds = cooldownFromRV;
    iSIntervalLevels = 0;
    rVCooldownLevels = 0;
}

// Unlike the two setters above, this one keeps level and time values side by side.
void TavrelAds::SetISIntervalAndRvCooldown(int levels, int levelCooldown, int second,
                                           int secondsCooldown) {
    iSIntervalLevels = levels;
    rVCooldownLevels = levelCooldown;
    iSIntervalSeconds = second;
    rVCooldownSeconds = secondsCooldown;
}

int TavrelAds::AddRewardVideoReadyChanged(std::function<void(bool)> handler) {
    const std::lock_guard<std::mutex> lock(listenersLock_);
    // Ids count up and are not reused, so removing an old id cannot drop a newer listener.
    const int id = nextListenerId_++;
    onRewardVideoReadyChanged_.emplace_back(id, std::move(handler));
    return id;
}

void TavrelAds::RemoveRewardVideoReadyChanged(int id) {
    const std::lock_guard<std::mutex> lock(listenersLock_);
    std::erase_if(onRewardVideoReadyChanged_, [id](const auto& e) { return e.first == id; });
}

}  // namespace Tavrel::Base
