#pragma once
// The app's channel configuration ("mygameconfig.json"): one entry per store
// channel, an entry "def" for channels without their own, built-in defaults
// when neither is there.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kz {

struct ChannelConfig {
    std::string channel;
    int initCoin = 0;
    int initGems = 0;
    bool notify = true;
    bool oppoHutui = true;
    bool moregame = false;
    bool allUnlock = false;
    bool wxLogin = false;
    bool skipBanner = false;
    bool skipLoadmsg = false;
    bool skipAd = false;
    bool skipPlaqueAd = false;
    bool tool = false;
    std::string contact_us;

    // The entry in its declared order, for log lines.
    nlohmann::ordered_json ToJson() const;
};

// Members missing from an entry keep their defaults; a member of the wrong
// type is reported and keeps its default.
void from_json(const nlohmann::json& in, ChannelConfig& out);

class GameConfigs {
  public:
    std::vector<ChannelConfig> configs;

    // Reads the file's text; nullopt (logged) when it is not a JSON object.
    static std::optional<GameConfigs> Parse(const std::string& text);

    // The entry for this app's channel, chosen once per run.
    const ChannelConfig& GetConfigOfChannel();
    // The "def" entry when the file has one, else the built-in defaults.
    const ChannelConfig& defaultChannelConfig();
    // The chosen entry; before any file was read, the built-in defaults.
    static ChannelConfig channelConfig();

    // Forgets the run's choice (tests).
    static void Reset() { channelCfg.reset(); }

  private:
    std::map<std::string, ChannelConfig> dictConfigs;
    static inline const ChannelConfig __defaultChannelConfig{};
    static inline std::optional<ChannelConfig> channelCfg;
};

}  // namespace Kz
