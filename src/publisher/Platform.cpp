/*
 * Forwards calls to three bridge managers: CoreManager for app data, web pages and remote
 * parameters, PayManager for the exit and more-games screens, ToolManager for toasts, vibration
 * and quitting. Each call looks its manager up anew and does without it when the pointer is null.
 * Remote parameters also have state here: GetGameConfigs stores a callback and starts the fetch,
 * onGameParamFectched empties the cache and runs the callback, and GetGameParamValue fills the
 * cache key by key.
 */
#include "publisher/Platform.h"

#include <utility>

#include "engine/fx/Haptics.h"
#include "engine/log/Log.h"
#include "publisher/Text.h"
#include "sdkbridge/CoreManager.h"
#include "sdkbridge/PayManager.h"
#include "sdkbridge/ToolManager.h"

namespace Kz {

namespace {

// `ask` runs just when the manager exists, so the lambdas below can take it by reference without a
// check of their own.
template <class F>
std::string FromCore(F ask) {
    if (Zg::CoreManager* core = Zg::CoreManager::Instance())
        return ask(*core);
    return {};
}

}  // namespace

std::string Platform::GetChannel() {
    return FromCore([](Zg::CoreManager& core) { return core.GetChannel(); });
}

std::string Platform::GetPrjid() {
    return FromCore([](Zg::CoreManager& core) { return core.GetPrjid(); });
}

std::string Platform::GetPackageName() {
    return FromCore([](Zg::CoreManager& core) { return core.GetPackageName(); });
}

std::string Platform::GetImei() {
    return FromCore([](Zg::CoreManager& core) { return core.GetImei(); });
}

std::string Platform::GetAppId() {
    return FromCore([](Zg::CoreManager& core) { return core.GetAppid(); });
}

std::string Platform::GetAppName() {
    return FromCore([](Zg::CoreManager& core) { return core.GetAppName(); });
}

std::string Platform::GetAppkey() {
    return FromCore([](Zg::CoreManager& core) { return core.GetAppkey(); });
}

std::string Platform::GetLsn() {
    return FromCore([](Zg::CoreManager& core) { return core.GetLsn(); });
}

void Platform::OpenPrivacyPolicy() {
    if (Zg::CoreManager* core = Zg::CoreManager::Instance())
        core->OpenPrivacyPolicy();
}

void Platform::OpenUserAgreementByWeb() {
    if (Zg::CoreManager* core = Zg::CoreManager::Instance())
        core->OpenUserAgreementByWeb();
}

void Platform::OpenURL(const std::string& url) {
    if (Zg::CoreManager* core = Zg::CoreManager::Instance())
        core->OpenUrl(url);
}

bool Platform::IsSupportExit() {
    Zg::PayManager* pay = Zg::PayManager::Instance();
    return pay != nullptr && pay->IsSupportExit();
}

void Platform::OpenExitGame() {
    if (Zg::PayManager* pay = Zg::PayManager::Instance())
        pay->OpenExitGame();
}

void Platform::OpenMoreGame() {
    if (Zg::PayManager* pay = Zg::PayManager::Instance())
        pay->OpenMoreGame();
}

void Platform::ApplicationExit() {
    if (Zg::ToolManager* tool = Zg::ToolManager::Instance())
        tool->ApplicationExit();
}

void Platform::ShowToast(const std::string& msg) {
    if (Zg::ToolManager* tool = Zg::ToolManager::Instance())
        tool->ShowToast(msg);
}

// Falls back to the engine's vibration when there is no ToolManager; ShockPhoneTime has no such
// fallback and then does nothing.
void Platform::ShockPhone() {
    if (Zg::ToolManager* tool = Zg::ToolManager::Instance()) {
        tool->ShockPhone();
        return;
    }
    engine::Haptics::Vibrate();
}

void Platform::ShockPhoneTime(std::int64_t time) {
    if (Zg::ToolManager* tool = Zg::ToolManager::Instance())
        tool->ShockPhoneTime(time);
}

std::string Platform::GetGameParamValue(const std::string& key, const std::string& defValue) {
    auto found = gameConfigs_.find(key);
    // A blank answer is cached too, so the bridge is not asked again for that key until the map is
    // cleared. The default is not cached: two callers with different defaults for one blank key
    // each get their own.
    if (found == gameConfigs_.end()) {
        const std::string asked =
            FromCore([&key](Zg::CoreManager& core) { return core.GetConfigValue(key); });
        found = gameConfigs_.emplace(key, Trimmed(asked)).first;
    }
    const std::string value = found->second.empty() ? defValue : found->second;
    engine::Log::Info("@@@@@@@@@@@@@@@@@@ GetGameParamValue(" + key + ", " + defValue +
                      ") = " + value);
    return value;
}

void Platform::GetGameConfigs(std::function<void(bool)> callback, int version) {
    // Stored before the fetch starts, so that a reply arriving during InitGameConfig already finds
    // it. There is one slot: a second call replaces the callback of the first.
    _cbGetGameParams = std::move(callback);
    if (Zg::CoreManager* core = Zg::CoreManager::Instance())
        core->InitGameConfig(version, &Platform::onGameParamFectched);
}

void Platform::onGameParamFectched(bool result) {
    // Values cached before the reply may be out of date. They go before the callback runs, so that
    // parameters it reads are asked for afresh. The flag below records that a reply came, whatever
    // its result.
    gameConfigs_.clear();
    isGameParamsGot_ = true;
    if (_cbGetGameParams)
        _cbGetGameParams(result);
}

void Platform::Reset() {
    isGameParamsGot_ = false;
    _cbGetGameParams = nullptr;
    gameConfigs_.clear();
}

}  // namespace Kz
