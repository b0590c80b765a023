#include "sdkbridge/CoreManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/xml/Xml.h"
#include "sdkbridge/ReplyText.h"
#include "sdkbridge/platform/CoreAndroid.h"

namespace Zg {

namespace {

void LogReply(std::string_view method, const std::string& text) {
    engine::Log::Info("CoreManager " + std::string(method) + " : " + text);
}

void Ignored(std::string_view method, const std::string& text) {
    engine::Log::Warning("CoreManager " + std::string(method) + " : the reply \"" + text +
                         "\" lacks its '#' parts; ignored");
}

int IntOr0(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

template <class F, class... A>
void RunOnce(F& callback, A&&... args) {
    F taken = std::exchange(callback, F{});
    if (taken)
        taken(std::forward<A>(args)...);
}

}  // namespace

void CoreManager::init() {
    InitInterface<CoreAndroid>();
}

void CoreManager::GetSceneNameCallBack() {
    const std::string name = engine::World::Current().ActiveSceneName();
    engine::Log::Info("scene name = " + name);
    if (mInterface)
        mInterface->GetSceneNameCallBack(name);
}

UpdateInfo CoreManager::GetUpdateInfo() {
    const std::string text = mInterface ? mInterface->GetUpdateInfo() : std::string();
    engine::Log::Info("ApkUpdate coremanager info = " + text);
    const UpdateInfo info = ReadReplyRecord<UpdateInfo>("CoreManager GetUpdateInfo", text);
    engine::Log::Info("ApkUpdate UpdateInfo info = " + info.server);
    return info;
}

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    std::string text = mInterface ? mInterface->GetLaunchOption() : std::string();
    std::map<std::string, std::string> options;
    if (text.size() < 5)
        return options;
    std::erase(text, '"');
    if (text.size() < 2)
        return options;
    const std::string inner = text.substr(1, text.size() - 2);
    std::size_t start = 0;
    while (start <= inner.size()) {
        const auto comma = std::min(inner.find(',', start), inner.size());
        const std::string entry = inner.substr(start, comma - start);
        if (const auto colon = entry.find(':'); colon != std::string::npos)
            options[entry.substr(0, colon)] = entry.substr(colon + 1);
        start = comma + 1;
    }
    return options;
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    const std::string text = getAssetsFileData("GameConfig.xml");
    if (text.empty())
        return {};
    std::string error;
    const std::optional<engine::XmlElement> root = engine::ParseXml(text, &error);
    if (!root) {
        engine::Log::Warning("CoreManager GameConfig.xml does not read (" + error +
                             "); every key is empty");
        return {};
    }
    if (root->name != "root")
        return {};
    const std::string channel = GetChannel();
    for (const engine::XmlElement& entry : root->children) {
        if (entry.name != channel)
            continue;
        if (const engine::XmlElement* found = entry.Child(key))
            return found->text;
    }
    return {};
}

void CoreManager::InitGameConfig(int version, BoolCallback callback) {
    getGameConfigCallFun = std::move(callback);
    if (mInterface)
        mInterface->InitGameConfig(version);
}

void CoreManager::RequestPermission(const std::string& per,
                                    std::function<void(bool, const Permission&)> callback) {
    requestPermissionCallBack = std::move(callback);
    if (mInterface)
        mInterface->RequestPermission(per);
}

void CoreManager::GetLocationInfo(std::function<void(bool, const LocationInfo&)> callback) {
    _locCallBack = std::move(callback);
    if (mInterface)
        mInterface->GetLocationInfo();
}

void CoreManager::OpenQuestionnaire(const std::string& url, BoolCallback callback) {
    _surveyCallback = std::move(callback);
    if (mInterface)
        mInterface->OpenQuestionnaire(url);
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              std::function<void(int, const std::string&, int)> callback) {
    authCertifyCallBack = std::move(callback);
    if (mInterface)
        mInterface->AuthCertify(name, cardId);
}

void CoreManager::SetApkUpdateCallBack(std::function<void(const UpdateInfo&)> callback) {
    apkUpdateCallback = std::move(callback);
}

void CoreManager::SetPushConfigCallBack(std::function<void(const PushConfig&)> callback) {
    pushConfigCallBack = std::move(callback);
}

void CoreManager::SetNavigateCallBacks(ResultCallback onNavigate, TextCallback onComplete) {
    navigateCallFun = std::move(onNavigate);
    navigateCompleteFun = std::move(onComplete);
}

void CoreManager::SetDataCallBack(TextCallback callback) {
    dataCallFun = std::move(callback);
}

void CoreManager::SetGameClubCallBack(TextCallback callback) {
    gameClubCallBack = std::move(callback);
}

void CoreManager::SetFeedbackCallBack(TextCallback callback) {
    feedbackCallBack = std::move(callback);
}

void CoreManager::SetMsgSecCheckCallBack(
    std::function<void(const std::string&, const std::string&)> callback) {
    msgSecCheckCallBack = std::move(callback);
}

void CoreManager::SetQuestionCallBack(const std::string& action, ResultCallback callback) {
    Enqueue(dicQuestionFunc, action, std::move(callback));
}

void CoreManager::SetSurveyCallBack(const std::string& action, ResultCallback callback) {
    Enqueue(dicSurveyFunc, action, std::move(callback));
}

void CoreManager::SetReportUserDataCallback(const std::string& action, ResultCallback callback) {
    Enqueue(reportUserDataCallback, action, std::move(callback));
}

void CoreManager::Enqueue(CallbackQueues& queues, const std::string& action,
                          ResultCallback callback) {
    queues[action].push_back(std::move(callback));
}

CoreManager::ResultCallback CoreManager::TakeOldest(CallbackQueues& queues,
                                                    std::string_view action) {
    const auto found = queues.find(action);
    if (found == queues.end() || found->second.empty())
        return {};
    ResultCallback oldest = std::move(found->second.front());
    found->second.pop_front();
    return oldest;
}

bool CoreManager::OnMessage(std::string_view method, const std::string& argument) {
    using Reply = void (CoreManager::*)(const std::string&);
    static const std::map<std::string, Reply, std::less<>> replies = {
        {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
        {"GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack},
        {"GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack},
        {"ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack},
        {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
        {"PushConfigCallBack", &CoreManager::PushConfigCallBack},
        {"NavigateToMiniProgramCallBack", &CoreManager::NavigateToMiniProgramCallBack},
        {"DataCallBack", &CoreManager::DataCallBack},
        {"AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack},
        {"GameClubCallBack", &CoreManager::GameClubCallBack},
        {"FeedbackCallBack", &CoreManager::FeedbackCallBack},
        {"MsgSecCheckCallBack", &CoreManager::MsgSecCheckCallBack},
        {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
        {"LocationCallBack", &CoreManager::LocationCallBack},
        {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
    };
    const auto found = replies.find(method);
    if (found == replies.end())
        return false;
    LogReply(method, argument);
    (this->*found->second)(argument);
    return true;
}

void CoreManager::GetGameConfigCallBack(const std::string& text) {
    RunOnce(getGameConfigCallFun, text == "0");
}

void CoreManager::QueuedPageReply(CallbackQueues& queues, std::string_view method,
                                  const std::string& text) {
    const auto parts = SplitReply(text, 2);
    if (!parts) {
        Ignored(method, text);
        return;
    }
    const std::string& action = (*parts)[0];
    const std::string& info = (*parts)[1];
    const ResultCallback callback = TakeOldest(queues, action);
    if (!callback)
        return;
    const bool ok = action == "close" ? info != "0" : info.size() > 1;
    callback(ok, info);
}

void CoreManager::GetQuestionDataCallBack(const std::string& text) {
    QueuedPageReply(dicQuestionFunc, "GetQuestionDataCallBack", text);
}

void CoreManager::GetSurveyDataCallBack(const std::string& text) {
    QueuedPageReply(dicSurveyFunc, "GetSurveyDataCallBack", text);
}

void CoreManager::ReportUserDataCallBack(const std::string& text) {
    const auto parts = SplitReply(text, 3);
    if (!parts) {
        Ignored("ReportUserDataCallBack", text);
        return;
    }
    if (const ResultCallback callback = TakeOldest(reportUserDataCallback, (*parts)[0]))
        callback((*parts)[1] != "false", (*parts)[2]);
}

void CoreManager::ApkUpdateCallBack(const std::string& text) {
    RunOnce(apkUpdateCallback, ReadReplyRecord<UpdateInfo>("CoreManager ApkUpdateCallBack", text));
}

void CoreManager::PushConfigCallBack(const std::string& text) {
    RunOnce(pushConfigCallBack,
            ReadReplyRecord<PushConfig>("CoreManager PushConfigCallBack", text));
}

void CoreManager::NavigateToMiniProgramCallBack(const std::string& text) {
    const auto parts = SplitReply(text, 2);
    if (!parts) {
        Ignored("NavigateToMiniProgramCallBack", text);
        return;
    }
    const std::string& kind = (*parts)[0];
    if (kind == "success" || kind == "fail")
        RunOnce(navigateCallFun, kind == "success", (*parts)[1]);
    else if (kind == "complete")
        RunOnce(navigateCompleteFun, (*parts)[1]);
}

void CoreManager::DataCallBack(const std::string& text) {
    RunOnce(dataCallFun, text);
}

void CoreManager::AuthCertifyCallBack(const std::string& text) {
    const auto parts = SplitReply(text, 3);
    if (!parts) {
        Ignored("AuthCertifyCallBack", text);
        return;
    }
    RunOnce(authCertifyCallBack, IntOr0((*parts)[0]), (*parts)[1], IntOr0((*parts)[2]));
}

void CoreManager::GameClubCallBack(const std::string& text) {
    if (gameClubCallBack)
        gameClubCallBack(text);
}

void CoreManager::FeedbackCallBack(const std::string& text) {
    if (feedbackCallBack)
        feedbackCallBack(text);
}

void CoreManager::MsgSecCheckCallBack(const std::string& text) {
    const auto parts = SplitReply(text, 2);
    if (!parts) {
        Ignored("MsgSecCheckCallBack", text);
        return;
    }
    RunOnce(msgSecCheckCallBack, (*parts)[0], (*parts)[1]);
}

void CoreManager::RequestPermissionsCallBack(const std::string& text) {
    if (text.empty())
        return;
    const Permission record =
        ReadReplyRecord<Permission>("CoreManager RequestPermissionsCallBack", text);
    RunOnce(requestPermissionCallBack, record.status == 0, record);
}

void CoreManager::LocationCallBack(const std::string& text) {
    const auto parts = SplitReply(text, 2);
    if (!parts) {
        Ignored("LocationCallBack", text);
        return;
    }
    RunOnce(_locCallBack, (*parts)[0] == "success",
            ReadReplyRecord<LocationInfo>("CoreManager LocationCallBack", (*parts)[1]));
}

void CoreManager::QuestionnaireCallBack(const std::string& text) {
    RunOnce(_surveyCallback, text == "true");
}

}  // namespace Zg
