#pragma once
// A World with the SDK stand-in installed, a scripted network, an empty asset
// folder and data folder, and the process's publisher and bridge statics at
// their start values (again when it ends).

#include <memory>
#include <string>

#include "android/JavaBridge.h"
#include "android/SdkStandIn.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StreamingAssets.h"
#include "engine/storage/TempFolder.h"
#include "engine/web/FakeWeb.h"
#include "engine/web/Web.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"
#include "publisher/Platform.h"
#include "publisher/Task.h"
#include "sdkbridge/AndroidBridge.h"

namespace sdk_test {

inline void ResetStatics() {
    Kz::GameTest::Reset();
    Kz::GameCtrl::Reset();
    Kz::Platform::Reset();
    Kz::Task::ResetIds();
    Zg::AndroidBridge::Reset();
}

class StandInWorld {
  public:
    explicit StandInWorld(android::SdkSettings settings = {})
        : standIn(std::make_shared<android::SdkStandIn>(std::move(settings))),
          web(std::make_shared<engine::web::FakeWeb>()) {
        ResetStatics();
        android::JavaBridge::Install(standIn);
        engine::web::Web::UseFake(web);
        engine::StreamingAssets::SetFolder(assets.Path());
        engine::DataFolder::SetCurrent(data.Path());
    }
    ~StandInWorld() {
        android::JavaBridge::Install(nullptr);
        engine::web::Web::UseFake(nullptr);
        engine::StreamingAssets::SetFolder({});
        ResetStatics();
    }
    StandInWorld(const StandInWorld&) = delete;
    StandInWorld& operator=(const StandInWorld&) = delete;

    // Steps the frames of `seconds` of game time, and one more.
    void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f) + 1); }
    // The packaged asset `name` holds `text`.
    void Asset(const std::string& name, const std::string& text) {
        testing_support::WriteFile(assets / name, text);
    }
    int Calls(std::string_view method) const {
        return static_cast<int>(standIn->CallsOf(method).size());
    }

    testing_support::TempFolder assets;
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<android::SdkStandIn> standIn;
    std::shared_ptr<engine::web::FakeWeb> web;
};

}  // namespace sdk_test
