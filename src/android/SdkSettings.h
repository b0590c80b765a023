#pragma once
// How the SDK stand-in answers: by default a friendly device (channel
// "desktop", every ad ready, videos succeeding one second after they open).
// `flapjack --sdk-config FILE` reads these from a JSON object of the same
// member names.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace android {

struct SdkSettings {
    std::string channel = "desktop";
    std::string projectId = "0";
    std::map<std::string, std::string> customSwitches = {{"vlogo", "1"}};
    std::set<std::string> notReady;  // placements without an ad
    int videoResult = 0;             // the adResult a video reports (0 Success, 1 Failed)
    float replySeconds = 1.0f;       // real time before a reply
    bool neverReply = false;         // requests are recorded and never answered
    bool malformedReply = false;     // replies are sent as text that does not parse
    bool noActivity = false;         // the app has no current activity

    // Reads `text`; false with `error` when it is not a JSON object. Members
    // of a wrong type are reported and keep their defaults.
    static bool FromJson(std::string_view text, SdkSettings& out, std::string& error);
};

}  // namespace android
