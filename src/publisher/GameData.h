#pragma once
// The publisher's small settings over the platform's key-value store. Every
// change is written at once. Bools are kept as the ints 1 and 0; dates as
// ISO 8601 text in UTC, so they read back the same in every locale.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/JsonRead.h"
#include "engine/storage/SettingsStore.h"
#include "publisher/DateText.h"
#include "publisher/Text.h"

namespace Kz {

class GameData {
  public:
    GameData() = delete;

    static int GetInt(const std::string& name, int defaultValue = 0);
    static void SetInt(const std::string& name, int value);
    // True only for a stored 1; `defaultValue` when missing.
    static bool GetBool(const std::string& name, bool defaultValue = false);
    static void SetBool(const std::string& name, bool value);
    static float GetFloat(const std::string& name, float defaultValue = 0.0f);
    static void SetFloat(const std::string& name, float value);
    static std::string GetString(const std::string& name, const std::string& defaultValue = {});
    static void SetString(const std::string& name, const std::string& value);
    // False, with `value` at the epoch, when missing, blank or not a date.
    static bool TryGetDateTime(const std::string& name, DateTime& value);
    static DateTime GetDateTime(const std::string& name, DateTime defaultValue);
    static void SetDateTime(const std::string& name, DateTime value);

    // A record kept as JSON text; `data` when the key is missing, blank or
    // does not read (logged).
    template <class M>
    static M LoadData(const std::string& dataKey, M data) {
        const std::string text = GetString(dataKey);
        if (IsBlank(text))
            return data;
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        M read{};
        const engine::JsonPlace place = engine::JsonPlace::Root(dataKey);
        if (json.is_discarded() || !engine::ReadJson(json, read)) {
            engine::Log::Warning("GameData " + dataKey + " does not read; using the default");
            return data;
        }
        return read;
    }
    template <class M>
    static M LoadData(const std::string& dataKey) {
        return LoadData<M>(dataKey, M{});
    }
    template <class M>
    static void SaveData(const std::string& dataKey, const M& data) {
        SetString(dataKey, nlohmann::json(data).dump());
    }

    static void Delete(const std::string& dataKey);
    static void DeleteAll();

  private:
    static engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }
};

}  // namespace Kz
