#pragma once
// The two rewarded-video entry points of the game controller as the screens
// call them: whether a video path is offered at all, and the request itself.
// Exactly one of the two actions runs, never inside the request (an empty
// placement name apart, which fails at once).

#include <functional>
#include <string>

namespace RewardVideo {

bool IsVideoReady();
void Show(const std::string& adName, std::function<void()> onSuccess, std::function<void()> onFail);

}  // namespace RewardVideo
