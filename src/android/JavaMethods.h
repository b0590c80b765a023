#pragma once
// The static methods of the SDK's Java bridge class.

#include <string_view>

namespace android {

bool IsSdkBridgeMethod(std::string_view method);

}  // namespace android
