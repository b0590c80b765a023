/*
 * Runs the start-up gate, loads texts and resources, and keeps a clock taken from the network.
 * LoadGame reads the channel configuration, turns its entries into GameTest switches and then
 * releases the waiting callback. The asynchronous text loaders share LoadBody, which also offers
 * each successful response to the clock. The clock stores only the moment the app started, so the
 * current time is that moment plus the running time. Until a time service has answered, callers
 * get the device clock or a false result.
 */
#include "publisher/GameCtrl.h"

#include <exception>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/StreamingAssets.h"
#include "engine/web/Web.h"
#include "publisher/AD.h"
#include "publisher/GameTest.h"
#include "publisher/Platform.h"
#include "publisher/Text.h"

namespace Kz {

namespace {

bool OneOf(const std::string& id, std::initializer_list<const char*> ids) {
    for (const char* known : ids) {
        if (id == known)
            return true;
    }
    return false;
}

void LogFailure(const std::string& head, const engine::web::Request& request) {
    engine::Log::Error(head + request.url());
    engine::Log::Error(request.response().error);
}

}  // namespace

// --- the gate

void GameCtrl::LoadGame(std::function<void()> onLoaded) {
    ChanelSetting();
    // Once the gate is open, the callback runs inside this call and the file is not read again.
    if (isFirstLoaded_) {
        if (onLoaded)
            onLoaded();
        return;
    }
    onFirstLoaded = std::move(onLoaded);
    // Loading ends in a later frame, so the controller is resolved again then and skipped if it is
    // gone.
    const engine::Ref<GameCtrl> self(this);
    LoadGameConfigs([self] {
        if (GameCtrl* ctrl = self.Get())
            ctrl->onGameConfigLoaded();
    });
    GameTest::IsVideoIconShow();
}

void GameCtrl::ChanelSetting() {
    const std::string id = Platform::GetChannel();
    engine::Log::Error("=Platform.GetChannel()" + id);
    GameTest::isOppoChanel = OneOf(id, {"oppo", "oppo2", "oppoml", "oppomj"});
    GameTest::isXiaomiChanel = OneOf(id, {"xiaomi", "xiaomimj", "xioamiml", "xmyy"});
}

void GameCtrl::LoadGameConfigs(std::function<void()> callback) {
    // Kept as a member because onLoadedGameConfig calls it when the text arrives.
    handlerLoadeGameConfig = std::move(callback);
    const engine::Ref<GameCtrl> self(this);
    LoadStreamingAsset(gameConfigPath, [self](const std::string& text) {
        if (GameCtrl* ctrl = self.Get())
            ctrl->onLoadedGameConfig(text);
    });
}

void GameCtrl::onLoadedGameConfig(const std::string& text) {
    // A failed load arrives here as empty text, just like an empty file. Both get an empty
    // GameConfigs, whose channel choice ends in the built-in defaults.
    if (IsBlank(text)) {
        engine::Log::Error("get gameconfig fail");
        gameConfig_ = std::make_unique<GameConfigs>();
    } else {
        engine::Log::Info("get gameconfig text: " + text);
        std::optional<GameConfigs> parsed = GameConfigs::Parse(text);
        // Text that Parse rejects is treated the same way, so gameConfig_ is set on every path.
        gameConfig_ = std::make_unique<GameConfigs>(parsed ? std::move(*parsed) : GameConfigs());
    }
    // Called after failures too; without that, a missing file would keep the game waiting at the
    // gate.
    if (handlerLoadeGameConfig)
        handlerLoadeGameConfig();
}

void GameCtrl::onGameConfigLoaded() {
    engine::Log::Info("@@@@@@@@@@@@@@@@@ onGameConfigLoaded ");
    GameTest::CheckTestProjectId(Platform::GetPrjid());
    if (!gameConfig_)
        gameConfig_ = std::make_unique<GameConfigs>();
    // Makes the run's choice, which GameConfigs::channelConfig() returns from then on.
    const ChannelConfig& entry = gameConfig_->GetConfigOfChannel();
    // The configuration only ever switches on.
    if (entry.tool)
        GameTest::__isEnabled = true;
    if (entry.skipAd)
        GameTest::isSkipVideoAd = true;
    if (entry.skipPlaqueAd)
        GameTest::isSkipPlaqueAd = true;
    if (entry.skipBanner)
        GameTest::skipBanner = true;
    if (entry.skipLoadmsg)
        GameTest::skipLoadmsg = true;
    if (entry.moregame)
        GameTest::MoreGame = true;
    // oppoHutui is true by default, so this switch goes on even without a file unless an entry
    // says false.
    if (entry.oppoHutui)
        GameTest::OpenHutui = true;
    // Set before the callback runs, so a LoadGame call made from inside it passes straight
    // through.
    isFirstLoaded_ = true;
    // exchange empties the slot before the call, so the same callback cannot run a second time.
    if (std::function<void()> waiting = std::exchange(onFirstLoaded, nullptr))
        waiting();
}

// --- loaders

std::string GameCtrl::StreamingAssetUrl(const std::string& assetPath) {
    std::string url = engine::StreamingAssets::Folder().string();
    if (assetPath.front() != '/')
        url += "/";
    return "file:///" + url + assetPath;
}

// The url is taken by value because the routine outlives the caller's string. onDone runs once the
// request is done, whether it succeeded or failed.
engine::Routine GameCtrl::TextLoadCo(std::string url, float timeoutSeconds,
                                     std::function<void(const engine::web::Request&)> onDone) {
    engine::web::RequestOptions options;
    options.timeoutSeconds = timeoutSeconds;
    const std::shared_ptr<engine::web::Request> request = engine::web::Web::Get(url, options);
    while (!request->isDone())
        co_await engine::NextFrame{};
    onDone(*request);
}

// Reports a failure as a null body. On success the pointer refers to text owned by the request, so
// callbacks copy what they want to keep.
void GameCtrl::LoadBody(const std::string& url, float timeoutSeconds,
                        std::function<void(const std::string* body)> onDone) {
    StartRoutine(TextLoadCo(url, timeoutSeconds, [onDone](const engine::web::Request& request) {
        if (!request.succeeded()) {
            LogFailure("request failed from url : ", request);
            onDone(nullptr);
            return;
        }
        // Every successful load is offered to the clock; onWebResponse itself sorts out the
        // addresses that do not count.
        onWebResponse(request);
        onDone(&request.response().body);
    }));
}

// Waits for the answer before returning and gives an empty string on failure. Unlike LoadBody, it
// does not feed the clock.
std::string GameCtrl::FetchText(const std::string& url) {
    const engine::web::Response response =
        engine::web::Web::Fetch(engine::web::Method::Get, url, {}, kLoadTimeoutSeconds);
    if (!response.error.empty()) {
        engine::Log::Error("request failed from url : " + url);
        engine::Log::Error(response.error);
        return {};
    }
    return response.body;
}

void GameCtrl::LoadStreamingAsset(const std::string& assetPath, TextCallback callback) {
    // A blank path is answered at once, inside the call, while other paths are answered in a later
    // frame.
    if (IsBlank(assetPath)) {
        if (callback)
            callback("");
        return;
    }
    const std::string url = StreamingAssetUrl(assetPath);
    engine::Log::Info("loading streaming asset : " + url);
    LoadBody(url, kLoadTimeoutSeconds, [callback](const std::string* body) {
        // Null becomes an empty string, so the callback cannot tell a failed load from an empty
        // file.
        if (callback)
            callback(body != nullptr ? *body : std::string());
    });
}

std::string GameCtrl::LoadStreamingAsset(const std::string& assetPath) {
    return IsBlank(assetPath) ? std::string() : FetchText(StreamingAssetUrl(assetPath));
}

void GameCtrl::LoadWebText(const std::string& url, TextCallback onLoaded) {
    LoadBody(url, 0.0f, [onLoaded](const std::string* body) {
        if (onLoaded)
            onLoaded(body != nullptr ? *body : std::string());
    });
}

std::string GameCtrl::LoadWebText(const std::string& url) {
    return FetchText(url);
}

void GameCtrl::LoadWebResource(const std::string& url,
                               std::function<void(std::shared_ptr<const std::string>)> onLoaded) {
    LoadBody(url, 0.0f, [onLoaded](const std::string* body) {
        // Here the two cases stay apart: null means failure, and a pointer to an empty string
        // means an empty body. The text is copied so that it can outlive the request.
        if (onLoaded)
            onLoaded(body != nullptr ? std::make_shared<const std::string>(*body) : nullptr);
    });
}

engine::Routine GameCtrl::ResourceCo(
    std::string path, std::function<void(std::shared_ptr<engine::ResourceRequest>)> callback) {
    // The path is a by-value parameter, so it lives as long as the routine does.
    const std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(path);
    while (!request->isDone())
        co_await engine::EndOfFrame{};
    if (callback)
        callback(request);
}

void GameCtrl::LoadResourceAsync(
    const std::string& path,
    std::function<void(std::shared_ptr<engine::ResourceRequest>)> callback) {
    inst()->StartRoutine(ResourceCo(path, std::move(callback)));
}

// --- the network clock

double GameCtrl::SinceStart() {
    return static_cast<double>(engine::Time::realtimeSinceStartup());
}

void GameCtrl::onWebResponse(const engine::web::Request& request) {
    // The first accepted answer sets the clock, and later ones are ignored.
    if (hasDetectDateTime_ || !engine::web::StartsWithNoCase(request.url(), "https"))
        return;
    // Only a time service's answer may set the clock, never a page that
    // happened to be loaded.
    if (std::find(dateUrls.begin(), dateUrls.end(), request.url()) == dateUrls.end())
        return;
    // A missing or unreadable header leaves the clock unset, so another service's answer can still
    // set it.
    const std::optional<std::string> header = request.Header("Date");
    const std::optional<DateTime> date = header ? ParseHttpDate(*header) : std::nullopt;
    if (!date)
        return;
    // Subtracting the running time gives the start moment. A header of 19:03:36 received 36 s
    // after the start stores 19:03:00; at 100 s the clock then reads 19:04:40.
    datetimeStart = *date - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::duration<double>(SinceStart()));
    hasDetectDateTime_ = true;
    engine::Log::Info("get datetime " + FormatIsoDate(datetimeStart) +
                      " from url : " + request.url());
}

void GameCtrl::GetDateTimeFromNet() {
    if (hasStartDetectDateTime)
        return;
    // Keeps later calls from starting a second set of rounds; Reset clears it.
    hasStartDetectDateTime = true;
    // A provisional start moment from the device clock, used until a service answers.
    datetimeStart = std::chrono::system_clock::now() -
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(SinceStart()));
    StartRoutine(DateRoundsCo());
}

engine::Routine GameCtrl::DateRoundsCo() {
    int rounds = 0;
    while (!hasDetectDateTime_ && !dateUrls.empty() && rounds < kDateRounds) {
        // Only frames with a connection begin a round, so waiting offline does not use up the
        // kDateRounds tries.
        if (engine::web::Web::IsReachable()) {
            ++rounds;
            // All services are asked at the same time, and the first usable answer wins.
            for (const std::string& url : dateUrls)
                StartRoutine(DateRequestCo(url));
            // Gives the round time to be answered before the loop condition looks at the clock
            // again.
            co_await engine::WaitRealtime{6.0f};
        } else {
            co_await engine::EndOfFrame{};
        }
    }
}

engine::Routine GameCtrl::DateRequestCo(std::string url) {
    engine::Log::Info("getting datetime from url : " + url);
    co_await TextLoadCo(url, static_cast<float>(DATE_DETECT_TIMEOUT),
                        [](const engine::web::Request& request) {
                            if (!request.succeeded())
                                LogFailure("get datetime failed from url : ", request);
                            else
                                onWebResponse(request);
                        });
}

bool GameCtrl::TryGetTimeNow(DateTime& dt) {
    if (!hasDetectDateTime_) {
        // On false, dt holds the start moment and not the present time, so callers have to check
        // the result before using it as now.
        dt = datetimeStart;
        return false;
    }
    dt = datetimeStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(SinceStart()));
    return true;
}

DateTime GameCtrl::GetTimeNow() {
    DateTime now;
    // Falls back to the device clock, not to the start moment left in `now`.
    return TryGetTimeNow(now) ? now : std::chrono::system_clock::now();
}

bool GameCtrl::TryGetTimeToday(DateTime& dt) {
    const bool known = TryGetTimeNow(dt);
    // Without a network time, dt is the start moment, which may lie on an earlier day: started at
    // 23:50 and asked at 00:10, it would give yesterday. The device clock is used instead.
    dt = StartOfDay(known ? dt : std::chrono::system_clock::now());
    return known;
}

DateTime GameCtrl::GetTimeToday() {
    return StartOfDay(GetTimeNow());
}

// --- the rest

bool GameCtrl::isTallScreen() {
    const engine::ScreenSize& screen = engine::World::Current().screen();
    // Multiplying keeps this in whole numbers: 1080 x 2160 counts as tall, while 1080 x 1920 does
    // not.
    return screen.height >= 2 * screen.width;
}

void GameCtrl::dealEventAction(const std::vector<NamedAction>& eventAction,
                               const std::string& name) {
    for (const NamedAction& action : eventAction) {
        engine::Log::Info("EscapeKey ACTION: [" + action.owner + "." + action.method + "]");
        // Caught per action, so one that throws a std::exception is logged and the rest still run.
        try {
            if (action.call)
                action.call();
        } catch (const std::exception&) {
            engine::Log::Error(name +
                               " event invoke exception, Please REMOVE the action rightly. "
                               "ACTION: [" +
                               action.owner + "." + action.method + "]");
        }
    }
}

void GameCtrl::SetRetryPart(int mpart) {
    engine::Log::Error("mpart = " + std::to_string(mpart));
    part = mpart;
}

void GameCtrl::ShowRewardVideo(const std::string& adName, std::function<void()> successCallback,
                               std::function<void()> failCallback) {
    // An empty name fails at once, inside the call; other outcomes arrive in a later frame.
    if (adName.empty()) {
        engine::Log::Error("广告名称为空");
        if (failCallback)
            failCallback();
        return;
    }
    // Failed and not ready both lead to failCallback, hence the two copies. Nothing is needed on
    // completion, so that slot stays empty.
    AD::OpenVideo(adName, std::move(successCallback), failCallback, failCallback, nullptr);
}

void GameCtrl::Reset() {
    isFirstLoaded_ = false;
    onFirstLoaded = nullptr;
    hasStartDetectDateTime = false;
    hasDetectDateTime_ = false;
    datetimeStart = std::chrono::system_clock::now();
    dateUrls.clear();
    resourceCache.clear();
    resourceTypes.clear();
    // The channel choice lives in GameConfigs, so it has to be cleared as well; otherwise the next
    // LoadGame would keep the old entry.
    GameConfigs::Reset();
}

}  // namespace Kz
