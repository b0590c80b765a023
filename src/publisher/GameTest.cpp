/*
 * Keeps the run's static switches and polls a remote one: the first IsVideoIconShow call starts a
 * read, and GetOppoVideoStatus schedules its own repeat through ReadAgainCo until it gets a usable
 * answer or reaches its limit. ResetGameData clears what is stored and then quits, in an order
 * that matters.
 */
#include "publisher/GameTest.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderWipe.h"
#include "publisher/GameData.h"
#include "publisher/Platform.h"
#include "publisher/Task.h"
#include "sdkbridge/CoreManager.h"

namespace Kz {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Serves a single retry: the read it makes starts the next routine if another is needed.
engine::Routine ReadAgainCo() {
    co_await engine::WaitSeconds{GameTest::wait};
    GameTest::GetOppoVideoStatus();
}

}  // namespace

bool GameTest::IsVideoIconShow() {
    // GetSucc marks a read as started, not answered, so later calls begin no second chain and get
    // the current value meanwhile.
    if (!GetSucc) {
        GetOppoVideoStatus();
        engine::Log::Error(std::string(" 获取激励视频开关000002=====>") +
                           TrueFalse(OppoVideoIconShow));
    }
    return OppoVideoIconShow;
}

void GameTest::GetOppoVideoStatus() {
    GetSucc = true;
    ++CurRequsetTimes;
    Zg::CoreManager* core = Zg::CoreManager::Instance();
    // With no CoreManager the value is empty, which is retried like any other unusable answer.
    const std::string value = core != nullptr ? core->GetCustomSwitch(vlogo) : std::string();
    if (value == "0" || value == "1") {
        OppoVideoIconShow = value == "1";
        engine::Log::Error("====获取成功，===>" + value);
        return;
    }
    // The counter already includes this read. With RequestTimes at 5, reads 1 to 5 each schedule
    // another and the sixth stops, leaving OppoVideoIconShow as it was.
    if (CurRequsetTimes > RequestTimes)
        return;
    Task::Start(ReadAgainCo());
}

void GameTest::CheckTestProjectId(const std::string& pid) {
    // An id outside the set leaves test mode as it is, so a later call cannot turn it off.
    if (testProjectIds.contains(pid))
        __isEnabled = true;
    engine::Log::Info("@@@@@@@@@@@@ ProjectId:" + pid +
                      " GameTest.isEnabled:" + TrueFalse(isEnabled()));
}

void GameTest::MySetActive(engine::Object* obj, bool vis) {
    if (obj == nullptr) {
        engine::Log::Error("====空空空");
        return;
    }
    if (obj->activeInHierarchy() != vis)
        obj->SetActive(vis);
}

void GameTest::ResetGameData() {
    std::string why;
    // A failed wipe is only logged; the settings are still cleared and the app still quits.
    if (!engine::EmptyFolder(engine::DataFolder::Current(), why))
        engine::Log::Error("ResetGameData: the data folder is not emptied: " + why);
    GameData::DeleteAll();
    // The quit would write the save it holds back into the emptied folder.
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->gameObject().world().Destroy(save);
    Platform::ApplicationExit();
}

// These values repeat the header's initialisers, so a new switch or a changed default must be
// entered in both places.
void GameTest::Reset() {
    __isEnabled = false;
    isSkipVideoAd = false;
    isSkipPlaqueAd = false;
    skipBanner = false;
    skipLoadmsg = false;
    isOppoChanel = false;
    isXiaomiChanel = false;
    OpenHutui = true;
    MoreGame = false;
    useAdDebug = false;
    debugAdReady = false;
    debugNoAd = false;
    debugPlayAgain = false;
    GetSucc = false;
    OppoVideoIconShow = true;
    vlogo = "vlogo";
    RequestTimes = 5;
    CurRequsetTimes = 0;
    wait = 3.0f;
    testProjectIds.clear();
}

}  // namespace Kz
