#pragma once
// The base library's ads pacing facade. The game keeps the dummy: its real
// adverts go through the publisher's services.

#include <functional>
#include <mutex>
#include <vector>

namespace Tavrel::Base {

class TavrelAds {
  public:
    virtual ~TavrelAds() = default;

    int iSIntervalSeconds = 30;
    int rVCooldownSeconds = 30;
    int iSIntervalLevels = 0;
    int rVCooldownLevels = 1;

    bool ShowsNonRewardAds() const { return showsNonRewardAds_; }
    virtual void SetShowsNonRewardAds(bool showAds) { showsNonRewardAds_ = showAds; }

    void UseLevelBasedISInterval(int levels, int cooldownFromRV);
    void UseTimeBasedISInterval(int seconds, int cooldownFromRV);
    void SetISIntervalAndRvCooldown(int levels, int levelCooldown, int second, int secondsCooldown);

    // Nothing raises it; subscribing is safe from any thread.
    int AddRewardVideoReadyChanged(std::function<void(bool)> handler);
    void RemoveRewardVideoReadyChanged(int id);

  private:
    bool showsNonRewardAds_ = false;
    std::mutex listenersLock_;
    std::vector<std::pair<int, std::function<void(bool)>>> onRewardVideoReadyChanged_;
    int nextListenerId_ = 1;
};

class TavrelAdsDummy : public TavrelAds {};

}  // namespace Tavrel::Base
