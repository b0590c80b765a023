#pragma once
// The publisher's controller. Sections:
//   the start-up gate: channel flags, "mygameconfig.json", the "vlogo" read,
//     then the game's callback, once;
//   loaders: packaged assets and web resources as text or bytes, packaged
//     resources by path (the asynchronous form cached);
//   the network clock: the time of day from a time service's "Date" header,
//     advanced by the app's unscaled time;
//   the game's rewarded-video entry.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/storage/Resources.h"
#include "engine/web/Request.h"
#include "publisher/DateText.h"
#include "publisher/GameConfigs.h"
#include "publisher/SingletonComponent.h"

namespace Kz {

class GameCtrl : public SingletonComponent<GameCtrl> {
  public:
    static constexpr const char* kObjectName = "Kz.GameCtrl";
    static constexpr const char* gameConfigPath = "mygameconfig.json";
    static constexpr int DATE_DETECT_TIMEOUT = 5;
    // Real time a packaged asset read, or a blocking load, may take.
    static constexpr float kLoadTimeoutSeconds = 5.0f;
    // Rounds of time requests before the clock gives up for the run.
    static constexpr int kDateRounds = 5;
    using TextCallback = std::function<void(const std::string&)>;

    // --- the gate
    static bool isFirstLoaded() { return isFirstLoaded_; }
    // Calls onLoaded once the gate has finished: in a later frame on the first
    // call (a later call while it waits replaces the callback), at once after.
    void LoadGame(std::function<void()> onLoaded);
    void ChanelSetting();
    void LoadGameConfigs(std::function<void()> callback);
    void onLoadedGameConfig(const std::string& text);
    void onGameConfigLoaded();
    // The parsed configuration; null until the file has been read.
    GameConfigs* gameConfig() const { return gameConfig_.get(); }

    // --- loaders (exactly one callback each, "" or null on any failure)
    void LoadStreamingAsset(const std::string& assetPath, TextCallback callback);
    // Blocking; "" for a blank path, a failure or a read that outlasts the time-out.
    std::string LoadStreamingAsset(const std::string& assetPath);
    void LoadWebText(const std::string& url, TextCallback onLoaded);
    std::string LoadWebText(const std::string& url);
    // The body's bytes; null on a failure.
    void LoadWebResource(const std::string& url,
                         std::function<void(std::shared_ptr<const std::string>)> onLoaded);

    template <class M>
    static std::shared_ptr<M> LoadResource(std::string_view path) {
        return engine::Resources::Load<M>(path);
    }
    // A path seen before answers at once from the cache; a missing resource
    // answers null and is not cached.
    template <class M>
    static void LoadResource(const std::string& resPath,
                             std::function<void(std::shared_ptr<M>)> callback);
    static void LoadResourceAsync(
        const std::string& path,
        std::function<void(std::shared_ptr<engine::ResourceRequest>)> callback);

    // --- the network clock
    // The time services asked (https only); none by default.
    static inline std::vector<std::string> dateUrls;
    void GetDateTimeFromNet();
    static bool TryGetTimeNow(DateTime& dt);
    static DateTime GetTimeNow();
    static bool TryGetTimeToday(DateTime& dt);
    static DateTime GetTimeToday();
    static bool hasDetectDateTime() { return hasDetectDateTime_; }

    static bool isTallScreen();
    struct NamedAction {
        std::string owner;
        std::string method;
        std::function<void()> call;
    };
    // Runs each handler on its own: one that throws is logged and the next runs.
    static void dealEventAction(const std::vector<NamedAction>& eventAction,
                                const std::string& name);
    void SetRetryPart(int mpart);
    int GetRetryPart() const { return part; }

    // --- rewarded videos
    // Exactly one of the two actions runs, never inside this call, except that
    // an empty name fails at once.
    void ShowRewardVideo(const std::string& adName, std::function<void()> successCallback,
                         std::function<void()> failCallback);
    // Videos may always be requested; the placement's readiness decides.
    bool IsVideoReady() const { return true; }

    // The run's statics back at their start (tests).
    static void Reset();

  private:
    // Loads `url`'s body: null after a failure, which is logged in two lines.
    void LoadBody(const std::string& url, float timeoutSeconds,
                  std::function<void(const std::string* body)> onDone);
    // The blocking form: "" after a failure or the time-out.
    static std::string FetchText(const std::string& url);
    static engine::Routine TextLoadCo(std::string url, float timeoutSeconds,
                                      std::function<void(const engine::web::Request&)> onDone);
    static engine::Routine ResourceCo(
        std::string path, std::function<void(std::shared_ptr<engine::ResourceRequest>)> callback);
    engine::Routine DateRoundsCo();
    static engine::Routine DateRequestCo(std::string url);
    // Hands a successful response to the clock.
    static void onWebResponse(const engine::web::Request& request);
    static std::string StreamingAssetUrl(const std::string& assetPath);
    static double SinceStart();

    std::unique_ptr<GameConfigs> gameConfig_;
    std::function<void()> handlerLoadeGameConfig;
    int part = 0;

    static inline bool isFirstLoaded_ = false;
    static inline std::function<void()> onFirstLoaded;
    static inline bool hasStartDetectDateTime = false;
    static inline bool hasDetectDateTime_ = false;
    static inline DateTime datetimeStart = std::chrono::system_clock::now();
    static inline std::map<std::string, std::shared_ptr<void>> resourceCache;
    static inline std::map<std::string, std::type_index> resourceTypes;
};

template <class M>
void GameCtrl::LoadResource(const std::string& resPath,
                            std::function<void(std::shared_ptr<M>)> callback) {
    if (const auto cached = resourceCache.find(resPath); cached != resourceCache.end()) {
        const bool isM = resourceTypes.at(resPath) == std::type_index(typeid(M));
        if (callback)
            callback(isM ? std::static_pointer_cast<M>(cached->second) : nullptr);
        return;
    }
    LoadResourceAsync(resPath, [resPath, callback](std::shared_ptr<engine::ResourceRequest> done) {
        std::shared_ptr<M> asset = done ? done->As<M>() : nullptr;
        if (asset) {
            resourceCache[resPath] = asset;
            resourceTypes.insert_or_assign(resPath, std::type_index(typeid(M)));
        }
        if (callback)
            callback(asset);
    });
}

}  // namespace Kz
