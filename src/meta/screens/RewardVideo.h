#pragma once
// The game controller's two rewarded-video entry points, as the screens
// first called them; they forward to Kz::GameCtrl.

#include <functional>
#include <string>

namespace RewardVideo {

bool IsVideoReady();
void Show(const std::string& adName, std::function<void()> onSuccess, std::function<void()> onFail);

}  // namespace RewardVideo
