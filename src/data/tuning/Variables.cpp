/*
 * Stores the colour environments and picks the current one by the configured index.
 */
#include "data/tuning/Variables.h"

#include <utility>

#include "engine/log/Log.h"

// Skipping nulls lets the getter dereference entries unchecked, but shifts indices: in {A, null,
// B}, B gets index 1.
void Variables::SetEnvironments(std::vector<std::shared_ptr<EnvironmentData>> list) {
    environments.clear();
    for (auto& environment : list) {
        if (environment != nullptr)
            environments.push_back(std::move(environment));
    }
}

const EnvironmentData& Variables::GetCurrentEnvironment() const {
    if (environments.empty()) {
        // Static, so the returned reference outlives the call.
        static const EnvironmentData fallback;
        engine::Log::Error("Variables has no environments; using the built-in colours");
        return fallback;
    }
    const int index = config != nullptr ? config->environment.Value() : 0;
    if (index < 0 || index >= static_cast<int>(environments.size()))
        return *environments.front();
    return *environments[static_cast<std::size_t>(index)];
}
