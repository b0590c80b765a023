#include "sdkbridge/ADManager.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zg {

namespace {
engine::Ref<ADManager>& Stored() {
    static engine::Ref<ADManager> instance;
    return instance;
}
}  // namespace

ADManager& ADManager::Instance() {
    if (ADManager* live = Stored().Get())
        return *live;
    engine::World& world = engine::World::Current();
    ADManager* manager = world.FindObjectOfType<ADManager>();
    if (manager == nullptr) {
        engine::Object* host = world.CreateObject(kObjectName);
        world.DontDestroyOnLoad(host);
        manager = host->AddComponent<ADManager>();
    }
    Stored() = engine::Ref<ADManager>(manager);
    return *manager;
}

bool ADManager::IsAdReady(const std::string& adName) const {
    return !notReady.contains(adName);
}

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun) {
    engine::Log::Info("ADManger OpenAd : " + adName);
    if (!IsAdReady(adName) && adName != "banner") {
        if (callBackFun)
            callBackFun(ADResult::NotReady);
        return;
    }
    if (callBackFun)
        StartRoutine(ReplyCo(std::move(callBackFun)));
}

engine::Routine ADManager::ReplyCo(ADCallback callback) {
    co_await engine::WaitRealtime{replySeconds};
    callback(videoResult);
}

}  // namespace Zg
