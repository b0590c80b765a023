#include "sdkbridge/Extend/AssemblyCreate.h"

#include <functional>
#include <map>

#include "sdkbridge/platform/ADAndroid.h"
#include "sdkbridge/platform/CoreAndroid.h"
#include "sdkbridge/platform/PayAndroid.h"
#include "sdkbridge/platform/SocialAndroid.h"
#include "sdkbridge/platform/TjAndroid.h"
#include "sdkbridge/platform/ToolAndroid.h"

namespace Zg::Extend {

namespace {
template <class P>
std::unique_ptr<PlatformBase> Make() {
    return std::make_unique<P>();
}
}  // namespace

std::unique_ptr<PlatformBase> CreatePlatform(std::string_view className) {
    using Factory = std::unique_ptr<PlatformBase> (*)();
    static const std::map<std::string, Factory, std::less<>> table = {
        {"Zg.ADAndroid", &Make<ADAndroid>},   {"Zg.CoreAndroid", &Make<CoreAndroid>},
        {"Zg.TjAndroid", &Make<TjAndroid>},   {"Zg.ToolAndroid", &Make<ToolAndroid>},
        {"Zg.PayAndroid", &Make<PayAndroid>}, {"Zg.SocialAndroid", &Make<SocialAndroid>},
    };
    const auto found = table.find(className);
    return found != table.end() ? found->second() : nullptr;
}

}  // namespace Zg::Extend
