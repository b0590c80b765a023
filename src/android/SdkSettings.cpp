#include "android/SdkSettings.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace android {

bool SdkSettings::FromJson(std::string_view text, SdkSettings& out, std::string& error) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the SDK settings are not a JSON object";
        return false;
    }
    const engine::JsonPlace place = engine::JsonPlace::Root("SDK settings");
    // Reading starts from the defaults, not from what `out` held, and a refused text leaves `out`
    // untouched.
    SdkSettings read;
    engine::ReadMember(json, "channel", read.channel);
    engine::ReadMember(json, "projectId", read.projectId);
    engine::ReadMember(json, "customSwitches", read.customSwitches);
    engine::ReadMember(json, "notReady", read.notReady);
    engine::ReadMember(json, "videoResult", read.videoResult);
    engine::ReadMember(json, "replySeconds", read.replySeconds);
    engine::ReadMember(json, "neverReply", read.neverReply);
    engine::ReadMember(json, "malformedReply", read.malformedReply);
    engine::ReadMember(json, "noActivity", read.noActivity);
    out = std::move(read);
    return true;
}

}  // namespace android
