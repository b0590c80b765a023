/*
 * Checks how Variables picks its environment from a list set on it and an index read from the
 * config, and what it serves when no list was set. A last test pins the haptic constant for a
 * fail.
 */
#include "data/tuning/Variables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

// Names the entries env0, env1 and so on, so a name tells which index was picked.
std::vector<std::shared_ptr<EnvironmentData>> Environments(int count) {
    std::vector<std::shared_ptr<EnvironmentData>> list;
    for (int i = 0; i < count; ++i) {
        auto environment = std::make_shared<EnvironmentData>();
        environment->name = "env" + std::to_string(i);
        list.push_back(environment);
    }
    return list;
}

TEST(Variables, CurrentEnvironmentFollowsTheSwitchAndFallsBackToTheFirst) {
    struct Case {
        int environment;
        const char* expected;
    };
    // With three environments only 0 to 2 select one; 3, just past the end, expects env0 like 7
    // and -1.
    const Case cases[] = {{0, "env0"}, {2, "env2"}, {7, "env0"}, {3, "env0"}, {-1, "env0"}};
    for (const Case& c : cases) {
        Variables variables;
        variables.SetEnvironments(Environments(3));
        auto config = std::make_shared<TavrelConfig>();
        const int index = c.environment;
        config->environment = TavrelConfigInt([index] { return index; });
        variables.SetConfig(config);
        EXPECT_EQ(variables.GetCurrentEnvironment().name, c.expected) << "switch " << c.environment;
    }
}

TEST(Variables, WithoutEnvironmentsTheBuiltInColoursServeAndTheGapIsLogged) {
    // The capture starts before the lookup, so the error logged there is seen.
    engine::LogCapture log;
    Variables variables;
    variables.SetConfig(std::make_shared<TavrelConfig>());
    const EnvironmentData& environment = variables.GetCurrentEnvironment();
    EXPECT_EQ(environment.puzzleBackground, EnvironmentData().puzzleBackground);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Variables has no environments"));
}

TEST(Variables, TheFailHapticIsTheLightImpact) {
    EXPECT_EQ(Variables::HapticFail, HapticPreset::LightImpact);
}

}  // namespace
