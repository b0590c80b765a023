/*
 * Passes both calls straight to the GameCtrl instance and keeps no state; the callbacks are moved
 * along, not copied here.
 */
#include "meta/screens/RewardVideo.h"

#include <utility>

#include "publisher/GameCtrl.h"

namespace RewardVideo {

bool IsVideoReady() {
    return Kz::GameCtrl::inst()->IsVideoReady();
}

void Show(const std::string& adName, std::function<void()> onSuccess,
          std::function<void()> onFail) {
    Kz::GameCtrl::inst()->ShowRewardVideo(adName, std::move(onSuccess), std::move(onFail));
}

}  // namespace RewardVideo
