/*
 * Holds the process's one bridge in a function-local static; Installed lends a raw pointer and
 * leaves ownership here.
 */
#include "android/JavaBridge.h"

#include <utility>

namespace android {

namespace {
std::shared_ptr<JavaBridge>& Stored() {
    static std::shared_ptr<JavaBridge> bridge;
    return bridge;
}
}  // namespace

JavaBridge* JavaBridge::Installed() {
    return Stored().get();
}

void JavaBridge::Install(std::shared_ptr<JavaBridge> bridge) {
    Stored() = std::move(bridge);
}

}  // namespace android
