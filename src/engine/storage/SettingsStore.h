#pragma once
// The platform's small key-value settings (ints, floats, strings), kept in
// "settings.json" of the data folder with the same file rules as the save:
// changes stay in memory until Save.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueFile.h"

namespace engine {

class SettingsStore {
  public:
    static constexpr std::string_view kFileName = "settings.json";

    // Opens `file` (read whole, see KeyValueFile).
    explicit SettingsStore(std::filesystem::path file);

    // The store of the current data folder, opened on first use and opened again
    // when the current data folder has changed since (unsaved changes of the old
    // one are dropped with a warning).
    static SettingsStore& Current();

    // Reads give `fallback` when the key is missing, holds another kind of value
    // or a damaged one (which is reported).
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, const std::string& value);

    bool HasKey(std::string_view key) const { return file_.HasKey(key); }
    void DeleteKey(std::string_view key);
    // Forgets every key (written by the next Save).
    void DeleteAll();

    // Writes the settings file; false (with an error logged) when it could not.
    bool Save();

    const std::filesystem::path& Path() const { return file_.Path(); }

  private:
    template <typename T>
    T Get(std::string_view key, T fallback) const;
    template <typename T>
    void Set(std::string_view key, const T& value);

    KeyValueFile file_;
    bool unsaved_ = false;
};

}  // namespace engine
