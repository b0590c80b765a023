/*
 * Keeps typed settings in a KeyValueFile held in memory, with one shared store that follows the
 * current data folder. The public getters and setters forward to the Get and Set templates, and
 * every change raises unsaved_, which a successful Save lowers and Current checks before it drops
 * a store.
 */
#include "engine/storage/SettingsStore.h"

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(KeyValueFile::Open(std::move(file))) {}

SettingsStore& SettingsStore::Current() {
    static std::unique_ptr<SettingsStore> store;
    const std::filesystem::path wanted = DataFolder::File(std::string(kFileName));
    if (!store || store->Path() != wanted) {
        if (store && store->unsaved_) {
            Log::Warning("The data folder changed; settings not yet saved to \"" +
                         store->Path().string() + "\" are dropped");
        }
        // Destroys the previous store, so a reference kept from an earlier call must not be used
        // once the folder has changed.
        store = std::make_unique<SettingsStore>(wanted);
    }
    return *store;
}

// Types must match exactly: a key written by SetInt gives GetFloat its fallback.
template <typename T>
T SettingsStore::Get(std::string_view key, T fallback) const {
    // A key holds one kind of value; asking for another kind is not damage.
    if (file_.TypeNameOf(key) != JsonTypeName<T>::value)
        return fallback;
    return file_.Load<T>(key, std::move(fallback));
}

template <typename T>
void SettingsStore::Set(std::string_view key, const T& value) {
    file_.Save(key, value);
    unsaved_ = true;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, const std::string& value) {
    Set(key, value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    file_.DeleteKey(key);
    unsaved_ = true;
}

void SettingsStore::DeleteAll() {
    // Keys returns its own list of strings, so deleting entries does not disturb the loop.
    for (const std::string& key : file_.Keys())
        file_.DeleteKey(key);
    unsaved_ = true;
}

bool SettingsStore::Save() {
    // A failed flush leaves unsaved_ raised, so the changes still count as pending.
    if (!file_.Flush())
        return false;
    unsaved_ = false;
    return true;
}

}  // namespace engine
