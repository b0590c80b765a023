#pragma once
// The game's global singleton: registers the sounds, initialises the
// databases and enters the level mode before its first frame.

#include <memory>

#include "base/ads/TavrelAds.h"
#include "base/modes/GameModeController.h"
#include "base/util/Singleton.h"
#include "data/config/TavrelConfig.h"
#include "data/tuning/Variables.h"
#include "engine/core/Ref.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/house/TestVariables.h"
#include "meta/orders/OrderManager.h"

class Main : public Tavrel::Base::Singleton<Main> {
  public:
    std::shared_ptr<Variables> variables;
    std::shared_ptr<TestVariables> testVariables;
    engine::Ref<Tavrel::Base::GameModeController> gameController;
    std::shared_ptr<AudioSfxGroup> sfxs;
    std::shared_ptr<Tavrel::Base::TavrelAds> tavrelAds;
    std::shared_ptr<TavrelConfig> config;
    std::shared_ptr<OrderManager> orderManager;

    Variables* GetVariables() const { return variables.get(); }
    TestVariables* GetTestVariables() const { return testVariables.get(); }
    Tavrel::Base::GameModeController* GameController() const { return gameController.Get(); }
    Tavrel::Base::TavrelAds* TavrelAds() const { return tavrelAds.get(); }
    TavrelConfig* Config() const { return config.get(); }

    // Available to scene events: one plain vibration of the device.
    void NoFunction();

  protected:
    void OnAwake() override;
    void Start() override;
};
