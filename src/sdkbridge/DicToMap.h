#pragma once
// A string-to-string map as the Java side takes it: a hash map filled entry by
// entry.

#include "android/JavaValue.h"

namespace Zg {

inline android::JavaValue DicToMap(const android::JavaMap& dic) {
    return android::JavaValue(dic);
}

}  // namespace Zg
