/*
 * Checks a key-value store kept in memory and written to a JSON file on request, using a scratch
 * folder for each store's file. Values pass from the setters into memory, reach the disk through
 * Save, and are read back by building a second store on the same path. Reads with a missing key or
 * another kind return the caller's fallback. The last test moves the shared store between two data
 * folders, so it depends on saving before the switch.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using testing_support::TempFolder;

TEST(SettingsStore, KeepsValuesInMemoryUntilSaved) {
    TempFolder folder;
    const fs::path path = folder / "settings.json";
    SettingsStore store(path);
    store.SetInt("launches", 3);
    store.SetFloat("music", 0.5f);
    store.SetString("channel", "desktop");
    EXPECT_EQ(store.GetInt("launches"), 3);
    // The setters alone must not create the file; it appears with Save below.
    EXPECT_FALSE(fs::exists(path));

    ASSERT_TRUE(store.Save());
    const SettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("launches"), 3);
    EXPECT_EQ(reopened.GetFloat("music"), 0.5f);
    EXPECT_EQ(reopened.GetString("channel"), "desktop");
    EXPECT_TRUE(reopened.HasKey("music"));
}

TEST(SettingsStore, MissingKeysAndOtherKindsGiveTheFallbackQuietly) {
    TempFolder folder;
    LogCapture log;
    SettingsStore store(folder / "settings.json");
    store.SetFloat("volume", 0.75f);
    store.SetString("name", "x");
    EXPECT_EQ(store.GetInt("absent", 11), 11);
    // A stored float is not converted to an int: 0.75 under this key gives the fallback 4, not 0.
    EXPECT_EQ(store.GetInt("volume", 4), 4);
    EXPECT_EQ(store.GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(SettingsStore, DeletedKeyStaysDeletedAfterSave) {
    TempFolder folder;
    SettingsStore store(folder / "settings.json");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    // A second store reads the file, which proves that the deletion reached the disk and not just
    // memory.
    EXPECT_FALSE(SettingsStore(folder / "settings.json").HasKey("a"));
}

TEST(SettingsStore, CurrentFollowsTheDataFolder) {
    TempFolder first;
    TempFolder second;
    LogCapture log;
    DataFolder::SetCurrent(first.Path());
    SettingsStore::Current().SetInt("n", 1);
    ASSERT_TRUE(SettingsStore::Current().Save());
    EXPECT_TRUE(fs::exists(first / "settings.json"));

    DataFolder::SetCurrent(second.Path());
    EXPECT_EQ(SettingsStore::Current().Path(), second / "settings.json");
    EXPECT_FALSE(SettingsStore::Current().HasKey("n"));
    // Left unsaved on purpose, so that switching folders below has a pending change to warn about.
    SettingsStore::Current().SetInt("n", 2);

    DataFolder::SetCurrent(first.Path());
    EXPECT_EQ(SettingsStore::Current().GetInt("n"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not yet saved"));
}

}  // namespace
