/*
 * Reads go straight to the settings store, while each change is followed by its own Save, so a run
 * of sets saves once per call. Bools are layered on the int calls and dates on the string calls,
 * so a flag can also be read with GetInt and a date with GetString.
 */
#include "publisher/GameData.h"

namespace Kz {

int GameData::GetInt(const std::string& name, int defaultValue) {
    return Store().GetInt(name, defaultValue);
}

void GameData::SetInt(const std::string& name, int value) {
    Store().SetInt(name, value);
    Store().Save();
}

bool GameData::GetBool(const std::string& name, bool defaultValue) {
    // The default answers only for a missing key: a stored 0 or 2 gives false even when
    // defaultValue is true.
    if (!Store().HasKey(name))
        return defaultValue;
    return Store().GetInt(name, 0) == 1;
}

void GameData::SetBool(const std::string& name, bool value) {
    SetInt(name, value ? 1 : 0);
}

float GameData::GetFloat(const std::string& name, float defaultValue) {
    return Store().GetFloat(name, defaultValue);
}

void GameData::SetFloat(const std::string& name, float value) {
    Store().SetFloat(name, value);
    Store().Save();
}

std::string GameData::GetString(const std::string& name, const std::string& defaultValue) {
    return Store().GetString(name, defaultValue);
}

void GameData::SetString(const std::string& name, const std::string& value) {
    Store().SetString(name, value);
    Store().Save();
}

bool GameData::TryGetDateTime(const std::string& name, DateTime& value) {
    value = DateTime{};
    const std::string text = GetString(name);
    // Missing or blank text is an ordinary case and stays silent; only text that fails to parse is
    // logged.
    if (IsBlank(text))
        return false;
    const std::optional<DateTime> parsed = ParseIsoDate(text);
    if (!parsed) {
        engine::Log::Warning("GameData " + name + " holds \"" + text + "\", which is not a date");
        return false;
    }
    value = *parsed;
    return true;
}

DateTime GameData::GetDateTime(const std::string& name, DateTime defaultValue) {
    DateTime value;
    // An unreadable date also gives defaultValue, not the epoch that the failed read leaves in
    // value.
    return TryGetDateTime(name, value) ? value : defaultValue;
}

void GameData::SetDateTime(const std::string& name, DateTime value) {
    SetString(name, FormatIsoDate(value));
}

void GameData::Delete(const std::string& dataKey) {
    Store().DeleteKey(dataKey);
    Store().Save();
}

void GameData::DeleteAll() {
    Store().DeleteAll();
    Store().Save();
}

}  // namespace Kz
