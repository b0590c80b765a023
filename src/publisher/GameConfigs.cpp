/*
 * Reads the channel entries from JSON and settles on one for the run. Parse fills the list,
 * GetConfigOfChannel indexes it by channel name and picks an entry, and the static channelConfig()
 * gives that choice to callers without an instance. The choice is static, so it is shared by all
 * instances and holds until Reset.
 */
#include "publisher/GameConfigs.h"

#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"
#include "publisher/GameCtrl.h"
#include "publisher/Platform.h"
#include "publisher/Text.h"

namespace Kz {

// ordered_json keeps the keys as listed here; the plain json type would sort them by name.
nlohmann::ordered_json ChannelConfig::ToJson() const {
    return {{"channel", channel},
            {"initCoin", initCoin},
            {"initGems", initGems},
            {"notify", notify},
            {"oppoHutui", oppoHutui},
            {"moregame", moregame},
            {"allUnlock", allUnlock},
            {"wxLogin", wxLogin},
            {"skipBanner", skipBanner},
            {"skipLoadmsg", skipLoadmsg},
            {"skipAd", skipAd},
            {"skipPlaqueAd", skipPlaqueAd},
            {"tool", tool},
            {"contact_us", contact_us}};
}

// nlohmann finds this overload by argument-dependent lookup when it converts JSON into a
// ChannelConfig.
void from_json(const nlohmann::json& in, ChannelConfig& out) {
    engine::RequireObject(in);
    engine::ReadMember(in, "channel", out.channel);
    engine::ReadMember(in, "initCoin", out.initCoin);
    engine::ReadMember(in, "initGems", out.initGems);
    engine::ReadMember(in, "notify", out.notify);
    engine::ReadMember(in, "oppoHutui", out.oppoHutui);
    engine::ReadMember(in, "moregame", out.moregame);
    engine::ReadMember(in, "allUnlock", out.allUnlock);
    engine::ReadMember(in, "wxLogin", out.wxLogin);
    engine::ReadMember(in, "skipBanner", out.skipBanner);
    engine::ReadMember(in, "skipLoadmsg", out.skipLoadmsg);
    engine::ReadMember(in, "skipAd", out.skipAd);
    engine::ReadMember(in, "skipPlaqueAd", out.skipPlaqueAd);
    engine::ReadMember(in, "tool", out.tool);
    engine::ReadMember(in, "contact_us", out.contact_us);
}

std::optional<GameConfigs> GameConfigs::Parse(const std::string& text) {
    // The false turns exceptions off: malformed text yields a discarded value, which the next line
    // tests.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(std::string(GameCtrl::gameConfigPath) +
                           " is not a JSON object; the built-in defaults apply");
        return std::nullopt;
    }
    const engine::JsonPlace place = engine::JsonPlace::Root(GameCtrl::gameConfigPath);
    GameConfigs read;
    engine::ReadMember(json, "configs", read.configs);
    return read;
}

// Searches the index that GetConfigOfChannel builds, so before that has run the answer is the
// built-in defaults.
const ChannelConfig& GameConfigs::defaultChannelConfig() {
    const auto found = dictConfigs.find("def");
    return found != dictConfigs.end() ? found->second : __defaultChannelConfig;
}

const ChannelConfig& GameConfigs::GetConfigOfChannel() {
    if (channelCfg)
        return *channelCfg;
    // Built on first use. Entries with a blank channel are left out, and of two entries with the
    // same channel the later one wins.
    if (dictConfigs.empty()) {
        for (const ChannelConfig& entry : configs) {
            if (!IsBlank(entry.channel))
                dictConfigs[entry.channel] = entry;
        }
    }
    const std::string id = Platform::GetChannel();
    const auto found = dictConfigs.find(id);
    // The id's own entry comes first, then "def", then the built-in defaults. The entry is copied
    // into the static, so it does not depend on this object's lifetime.
    channelCfg = found != dictConfigs.end() ? found->second : defaultChannelConfig();
    engine::Log::Info("@@@@@@@ set current config: channel " + id +
                      " config : " + channelCfg->ToJson().dump());
    return *channelCfg;
}

ChannelConfig GameConfigs::channelConfig() {
    if (!channelCfg) {
        GameCtrl* ctrl = GameCtrl::HasInstance() ? GameCtrl::inst() : nullptr;
        if (ctrl == nullptr || !ctrl->gameConfig()) {
            engine::Log::Info("@@@@@@@ set def config: " + __defaultChannelConfig.ToJson().dump());
            // Returned without being stored in channelCfg; otherwise the defaults would stay the
            // run's choice even after the file is read.
            return __defaultChannelConfig;
        }
        // If nobody has chosen yet, this call makes the choice.
        return ctrl->gameConfig()->GetConfigOfChannel();
    }
    return *channelCfg;
}

}  // namespace Kz
