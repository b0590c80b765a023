#pragma once
// The Java side of the device as the game's native code sees it: static
// methods of Java classes called by class and method name, and methods of the
// app's current activity. One bridge is installed per process (the app
// installs the SDK stand-in; tests install their own); with none installed
// the device has no Java side at all.

#include <memory>
#include <string_view>

#include "android/JavaValue.h"

namespace android {

class JavaBridge {
  public:
    virtual ~JavaBridge() = default;

    // Whether the Java class can be found.
    virtual bool HasClass(std::string_view className) const = 0;
    // Whether the app has a current activity.
    virtual bool HasActivity() const = 0;
    // A static method; its result, or nothing for a void method.
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const JavaArgs& args) = 0;
    // A method of the current activity.
    virtual JavaValue CallActivity(std::string_view method, const JavaArgs& args) = 0;

    // The installed bridge, or null. Valid until the next Install.
    static JavaBridge* Installed();
    // Installs `bridge` (null removes it).
    static void Install(std::shared_ptr<JavaBridge> bridge);
};

}  // namespace android
