#include "publisher/GameCtrl.h"

#include "engine/log/Log.h"
#include "publisher/AD.h"

namespace Kz {

void GameCtrl::LoadGame(std::function<void()> onLoaded) {
    StartRoutine(GateCo(std::move(onLoaded)));
}

void GameCtrl::ShowRewardVideo(const std::string& adName, std::function<void()> successCallback,
                               std::function<void()> failCallback) {
    if (adName.empty()) {
        engine::Log::Error("广告名称为空");
        if (failCallback)
            failCallback();
        return;
    }
    AD::OpenVideo(adName, std::move(successCallback), failCallback, failCallback, nullptr);
}

engine::Routine GameCtrl::GateCo(std::function<void()> onLoaded) {
    co_await engine::NextFrame{};
    isFirstLoaded_ = true;
    if (onLoaded)
        onLoaded();
}

}  // namespace Kz
