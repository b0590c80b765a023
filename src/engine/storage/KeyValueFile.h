#pragma once
// A JSON file of named, typed values with an in-memory copy of the whole file.
// Open reads the file once; Save changes only the copy; Flush writes the whole
// copy back. The file is one JSON object, one member per key:
//
//   { "<key>": { "__type": "<type name>", "value": <the value as JSON> }, ... }
//
// The type name comes from `JsonTypeName<T>` (int, bool, float, string, or the
// name a record's serialisation gives itself); reading does not insist on it.
//
// Nothing here loses a file: a flush writes "<file>.tmp-<unique>" beside the
// file, syncs it and renames it over the old one, so a failed or interrupted
// flush leaves the old file whole; when the file is a link, the file it links to
// is the one replaced. A file that cannot be read or parsed, that nests values
// deeper than kMaxDepth, or that is not a regular file (a FIFO, a device, a
// folder; never opened, so never waited on) is moved aside to
// "<file>.bad-<UTC time>" and the copy starts empty; a value that reads only in
// part (a member of the wrong type) gets the file copied aside the same way
// before anything can overwrite it. Each of these logs an error naming the place.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace engine {

// The "__type" written with a value: specialise with
// `static constexpr std::string_view value = "...";`.
template <typename T>
struct JsonTypeName;
template <>
struct JsonTypeName<int> {
    static constexpr std::string_view value = "int";
};
template <>
struct JsonTypeName<bool> {
    static constexpr std::string_view value = "bool";
};
template <>
struct JsonTypeName<float> {
    static constexpr std::string_view value = "float";
};
template <>
struct JsonTypeName<std::string> {
    static constexpr std::string_view value = "string";
};

class KeyValueFile {
  public:
    // Deepest nesting of objects and arrays read; what the game stores needs a handful.
    static constexpr int kMaxDepth = 16;

    enum class OpenState {
        NoFile,   // nothing there yet: the copy starts empty
        Read,     // the file was read
        SetAside  // unreadable: moved to SetAsidePath(), or, when even that failed, left
                  // where it is and never flushed over; the copy starts empty
    };

    // Reads the whole file at `path`; never throws and never fails: what cannot be
    // read is set aside as described above.
    static KeyValueFile Open(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    OpenState State() const { return state_; }
    // Where the last damaged file or copy went; empty when nothing was set aside.
    const std::filesystem::path& SetAsidePath() const { return setAsidePath_; }

    bool HasKey(std::string_view key) const;
    // Bytes the entry under `key` takes in the written file; 0 when there is none.
    std::size_t WrittenSize(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Every key held, in key order.
    std::vector<std::string> Keys() const;
    // The "__type" stored with the value under `key`; empty when there is none.
    std::string TypeNameOf(std::string_view key) const;

    // The value under `key`, or `fallback` when there is none or it is not a T.
    // Records read from their fresh defaults: members the file lacks keep them,
    // members the record lacks are ignored, members of the wrong type are
    // reported and keep their default.
    template <typename T>
    T Load(std::string_view key, T fallback) const;

    // Changes the in-memory copy only.
    template <typename T>
    void Save(std::string_view key, const T& value) {
        nlohmann::json entry = nlohmann::json::object();
        entry["__type"] = std::string(JsonTypeName<T>::value);
        entry["value"] = value;
        entries_[std::string(key)] = std::move(entry);
    }

    // Copies the file as it was read to "<file>.bad-<UTC time>" (once, and only
    // while nothing has been flushed over it), logging `why` and the copy's place.
    void KeepCopyOfFile(const std::string& why) const;

    // Writes the whole copy to the file. On failure logs an error and returns
    // false; the old file and the in-memory copy both stay as they were.
    bool Flush();

  private:
    KeyValueFile() = default;

    void SetAside(const std::string& reason);
    // The "value" of an entry, or null after reporting an entry of another shape.
    static const nlohmann::json* ValueOf(const nlohmann::json& entry);
    void KeepCopyOfDamagedFile(std::string_view key) const;
    std::string RootPlace(std::string_view key) const;

    std::filesystem::path path_;
    nlohmann::json entries_ = nlohmann::json::object();
    OpenState state_ = OpenState::NoFile;
    // The file on disk is still the one read at open (nothing flushed over it yet).
    bool diskHoldsOpenedFile_ = false;
    // A damaged file that could not be moved aside is never written over.
    bool flushRefused_ = false;
    mutable bool copyKept_ = false;
    mutable std::filesystem::path setAsidePath_;
};

template <typename T>
T KeyValueFile::Load(std::string_view key, T fallback) const {
    const auto entry = entries_.find(std::string(key));
    if (entry == entries_.end())
        return fallback;
    T result = std::move(fallback);
    JsonReadScope scope;
    {
        const JsonPlace place = JsonPlace::Root(RootPlace(key));
        if (const nlohmann::json* value = ValueOf(*entry))
            ReadJson(*value, result);
    }
    if (scope.Problems() > 0)
        KeepCopyOfDamagedFile(key);
    return result;
}

}  // namespace engine
