#pragma once
// Makes a manager's platform implementation from its class name. Only the
// bridge's own platform classes can be made: the names come from a fixed
// table, never from anything the SDK or a file says.

#include <memory>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "sdkbridge/platform/PlatformBase.h"

namespace Zg::Extend {

// The platform class of that name ("Zg.CoreAndroid"), or null when the table
// has none.
std::unique_ptr<PlatformBase> CreatePlatform(std::string_view className);

template <class T, class V>
void AssemblyCreate(T& /*single*/, const std::string& tag, std::unique_ptr<V>& mInterface) {
    engine::Log::Info("AssemblyCreate " + tag);
    engine::Log::Info("AssemblyCreate platform=ANDROID");
    std::unique_ptr<PlatformBase> made = CreatePlatform("Zg." + tag + "Android");
    if (auto* typed = dynamic_cast<V*>(made.get())) {
        made.release();
        mInterface.reset(typed);
        mInterface->init();
    }
}

}  // namespace Zg::Extend
