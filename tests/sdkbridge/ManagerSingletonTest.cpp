/*
 * Checks how the SDK managers come into being and how their calls travel. Instance() uses a
 * manager already in the scene or makes an object for one, then gives it an interface object that
 * carries the requests to the Java side. The probe types at the top supply a service of their own
 * to show the path through init(). The last tests run with the Java side absent, half ready and
 * complete, so that default answers can be told from real ones.
 */
#include <gtest/gtest.h>

#include "android/StandInWorld.h"
#include "sdkbridge/CoreManager.h"
#include "sdkbridge/PayManager.h"
#include "sdkbridge/ToolManager.h"
#include "sdkbridge/platform/CoreAndroid.h"

namespace {

// A service without an Android class in the bridge's table.
class ProbeBase : public Zg::PlatformBase {
  public:
    virtual std::string Name() { return "base"; }
};
// The two Name() answers differ only to show which class the manager holds.
class ProbeAndroid : public ProbeBase {
  public:
    std::string Name() override { return "android"; }
};
// The manager passes itself as a template argument, so the base can return the right type and read
// kObjectName without a virtual call.
class ProbeManager : public Zg::Extend::ManagerSingleton<ProbeManager, ProbeBase> {
  public:
    static constexpr const char* kObjectName = "ProbeManager";
    // Runs while the instance is being set up. For a tag with no registered class this is where
    // the interface object comes from; without it Interface() would have nothing to give.
    void init() override { InitInterface<ProbeAndroid>(); }
};

TEST(ManagerSingleton, TheFirstUseMakesTheObjectNamedAfterTheManagerWithItsAndroidClass) {
    sdk_test::StandInWorld w;
    Zg::CoreManager* core = Zg::CoreManager::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->gameObject().name(), "CoreManager");
    // The tag is the manager's name without "Manager", and it selects the Android class checked on
    // the next line.
    EXPECT_EQ(core->Tag(), "Core");
    EXPECT_NE(dynamic_cast<Zg::CoreAndroid*>(core->Interface()), nullptr);
    EXPECT_TRUE(w.log.Contains("Instance Name: CoreManager"));
    EXPECT_TRUE(w.log.Contains("AssemblyCreate Core"));
    EXPECT_EQ(Zg::CoreManager::Instance(), core);
    EXPECT_EQ(w.world.FindObjectsOfType<Zg::CoreManager>().size(), 1u);
}

TEST(ManagerSingleton, AManagerAlreadyInTheSceneUnderAnotherNameIsUsed) {
    sdk_test::StandInWorld w;
    auto* placed = w.world.CreateObject("Services")->AddComponent<Zg::ToolManager>();
    // The search goes by component type, so the name "Services" doesn't matter and no second
    // object is made.
    EXPECT_EQ(Zg::ToolManager::Instance(), placed);
    EXPECT_EQ(w.world.Find("ToolManager"), nullptr);
}

TEST(ManagerSingleton, TwoInTheSceneLogMoreThanOneAndTheFirstIsUsed) {
    sdk_test::StandInWorld w;
    auto* first = w.world.CreateObject("A")->AddComponent<Zg::PayManager>();
    w.world.CreateObject("B")->AddComponent<Zg::PayManager>();
    // Here a duplicate is only reported. The first manager stays in use.
    EXPECT_EQ(Zg::PayManager::Instance(), first);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "More than 1!"));
}

TEST(ManagerSingleton, NoneAfterItsObjectWasDestroyedUntilANewWorld) {
    {
        // The inner scope ends this world before the next is built. Within it a destroyed manager
        // is not replaced, so Instance() returns null and callers must be ready for that; a new
        // world lifts the restriction.
        sdk_test::StandInWorld w;
        Zg::CoreManager* core = Zg::CoreManager::Instance();
        w.world.Destroy(&core->gameObject());
        w.world.Frame();
        EXPECT_EQ(Zg::CoreManager::Instance(), nullptr);
        EXPECT_EQ(w.world.Find("CoreManager"), nullptr);
    }
    sdk_test::StandInWorld next;
    EXPECT_NE(Zg::CoreManager::Instance(), nullptr);
}

TEST(ManagerSingleton, AnUnregisteredTagGetsItsAndroidClassFromInit) {
    sdk_test::StandInWorld w;
    ProbeManager* probe = ProbeManager::Instance();
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->Interface(), nullptr);
    EXPECT_EQ(probe->Interface()->Name(), "android");
}

TEST(ManagerSingleton, WithoutAnActivityCallsLogAndAnswerThePlatformDefaults) {
    android::SdkSettings settings;
    // Has to be set before the world is built, as the settings are handed to its constructor.
    settings.noActivity = true;
    sdk_test::StandInWorld w(settings);
    EXPECT_EQ(Zg::CoreManager::Instance()->GetChannel(), "");
    EXPECT_TRUE(Zg::PayManager::Instance()->IsSupportExit());
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "AndroidManger curActivity is null !"));
    EXPECT_TRUE(w.standIn->Records().empty());
}

TEST(ManagerSingleton, WithoutAnyJavaSideTheSameDefaultsApply) {
    sdk_test::StandInWorld w;
    // Takes the Java side away altogether, a step beyond a missing activity. Calls must still
    // return their defaults.
    android::JavaBridge::Install(nullptr);
    EXPECT_EQ(Zg::CoreManager::Instance()->GetPrjid(), "");
    EXPECT_FALSE(Zg::PayManager::Instance()->IsMoreGameBtn());
}

TEST(ManagerSingleton, RequestsReachTheJavaBridgeWithTheirArguments) {
    sdk_test::StandInWorld w;
    Zg::ToolManager::Instance()->ShockPhoneTime(15);
    Zg::CoreManager::Instance()->OpenPrivacyPolicy();
    EXPECT_FALSE(Zg::PayManager::Instance()->IsSupportExit());
    const auto shock = w.standIn->CallsOf("shockPhoneTime");
    ASSERT_EQ(shock.size(), 1u);
    // The argument crosses as a 64-bit integer, so the expected value is built from that type
    // rather than from a plain int.
    EXPECT_EQ(shock[0].args.at(0), android::JavaValue(std::int64_t{15}));
    EXPECT_EQ(w.Calls("openPrivacyPolicy"), 1);
    EXPECT_EQ(w.Calls("isSupportExit"), 1);
}

}  // namespace
