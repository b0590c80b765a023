/*
 * Keeps a JSON object of keyed entries in memory, loaded by Open and written back whole by Flush.
 * A file that Open cannot use is renamed out of the way by SetAside, and the store starts without
 * its contents; if even the rename fails, flushRefused_ bars later flushes. A file that was read
 * but proves damaged in one entry is copied instead, once, and only while diskHoldsOpenedFile_
 * says the disk still has what was opened. Flush goes through a temporary file and a rename, so
 * the old contents survive a failed write.
 */
#include "engine/storage/KeyValueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Closes on scope exit; -1 holds nothing.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice, and by then the number might belong to another
    // file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now, so that a failing close can be reported.
    bool Close() {
        // Given up before the call, so the destructor does not close it again even if this close
        // fails. Needs a valid descriptor.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Must be called right after the failing call, before another one changes errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

std::string Quoted(const fs::path& path) {
    std::string quoted("\"");
    quoted += path.string();
    quoted += '"';
    return quoted;
}

// "<file>.bad-20250102T030405Z", with "-2", "-3", ... when that name is taken.
fs::path FreeSetAsideName(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path.string() + ".bad-" + stamp;
    fs::path candidate = base;
    std::error_code ec;
    // Uses symlink_status so that a link pointing nowhere also counts as a taken name. The first
    // candidate has no number, hence the start at 2.
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Reads a regular file whole; false with `error` set otherwise. Never blocks:
// a FIFO or a device in the file's place is refused, not waited on.
bool ReadWhole(const fs::path& path, std::string& text, std::string& error) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang right here, before its type
    // could be checked.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        error = ErrnoText();
        return false;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the type belongs to the very file that is read
    // even if the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) {
        error = ErrnoText();
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            // A signal interrupted the read before it delivered anything; it is simply tried
            // again.
            if (errno == EINTR)
                continue;
            error = ErrnoText();
            return false;
        }
        // Appends, so text should come in empty, and after a failure it may hold the part read so
        // far.
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Walks the document without building it and stops at the first value nested
// deeper than the limit, so a hostile file never reaches a recursive reader or
// writer.
class DepthCheck {
  public:
    using Json = nlohmann::json;

    // These are the callbacks of nlohmann's SAX parser; returning true goes on, false stops the
    // parse. Only containers change the depth, so plain values and keys pass.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    // Stops without setting tooDeep_, which lets Open tell broken syntax from deep nesting.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    bool TooDeep() const { return tooDeep_; }

  private:
    // The outermost container is level 1. With a limit of 2, "[[[" would stop at the third
    // bracket, when depth_ becomes 3.
    bool Enter() {
        if (++depth_ <= KeyValueFile::kMaxDepth)
            return true;
        tooDeep_ = true;
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
};

// Follows a chain of links to the file they name, so that a flush replaces the
// file the player linked to rather than the link.
fs::path LinkTarget(const fs::path& path) {
    fs::path target = path;
    std::error_code ec;
    // The hop limit ends a ring of links. A link to a missing file yields that missing name, so a
    // flush creates the file there.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            break;
        // A relative link counts from the folder holding the link: /a/save.json linking to
        // ../b/real.json gives /a/../b/real.json.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// write may take less than it was offered: if 4 of 10 bytes go out, the loop offers the remaining
// 6. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Pretty, so that a player or a tester can read the file. Text that is not valid
// UTF-8 cannot be written as JSON; it is written with replacement characters
// rather than not at all.
std::string Serialize(const nlohmann::json& entries, const fs::path& path) {
    // dump throws type_error on invalid UTF-8 by default; the second call differs only in its
    // error handler, with the same indent of 2.
    try {
        return entries.dump(2);
    } catch (const nlohmann::json::type_error& e) {
        Log::Warning(Quoted(path) + ": " + e.what() +
                     "; writing the invalid text with replacement characters");
        return entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Makes the rename itself durable; a failure here only weakens that, so it is quiet.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the working directory.
    const FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

}  // namespace

// Reports trouble through the state of the returned object, not by failing: NoFile, SetAside or
// Read. The checks run from cheap to costly, and each one relies on those before it.
KeyValueFile KeyValueFile::Open(fs::path path) {
    KeyValueFile file;
    file.path_ = std::move(path);
    std::error_code ec;
    // status follows links, so a link to a regular file is read like the file itself.
    const fs::file_status status = fs::status(file.path_, ec);
    if (status.type() == fs::file_type::not_found) {
        file.state_ = OpenState::NoFile;
        return file;
    }
    // Anything but a regular file (a FIFO, a device, a folder) is never opened for
    // reading: opening some of them blocks or has effects of its own.
    if (status.type() != fs::file_type::regular) {
        file.SetAside(status.type() == fs::file_type::directory ? "is a folder"
                                                                : "is not a regular file");
        return file;
    }
    std::string text;
    std::string error;
    if (!ReadWhole(file.path_, text, error)) {
        file.SetAside("could not be read (" + error + ")");
        return file;
    }
    DepthCheck depth;
    // Must come before parse, which builds the nested document. Plain syntax errors are let
    // through here, and parse then gives the verdict.
    if (!nlohmann::json::sax_parse(text, &depth) && depth.TooDeep()) {
        file.SetAside("nests values more than " + std::to_string(kMaxDepth) + " levels deep");
        return file;
    }
    // The last argument turns exceptions off; bad input comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        file.SetAside(text.empty() ? "is empty" : "is not valid JSON");
        return file;
    }
    if (!parsed.is_object()) {
        file.SetAside(std::string("holds a JSON ") + parsed.type_name() + ", not an object");
        return file;
    }
    file.entries_ = std::move(parsed);
    file.state_ = OpenState::Read;
    // From now until a successful Flush, the file at path_ is the one these entries came from, so
    // copying it aside preserves the original.
    file.diskHoldsOpenedFile_ = true;
    return file;
}

// The state becomes SetAside whether or not the move works; setAsidePath_ is filled in only when
// it did.
void KeyValueFile::SetAside(const std::string& reason) {
    state_ = OpenState::SetAside;
    const fs::path target = FreeSetAsideName(path_);
    std::error_code ec;
    fs::rename(path_, target, ec);
    if (ec) {
        // The unusable file is still at path_, and a flush would replace it, so Flush refuses for
        // the rest of this object's life.
        flushRefused_ = true;
        Log::Error(Quoted(path_) + " " + reason + " and could not be moved aside (" + ec.message() +
                   "); starting fresh without saving, so it is not overwritten");
        return;
    }
    setAsidePath_ = target;
    Log::Error(Quoted(path_) + " " + reason + "; moved it to " + Quoted(target) +
               " and started fresh");
}

// Returns a pointer into entry, not a copy, so it is good only while entry lives unchanged. Null
// means the problem has been reported already.
const nlohmann::json* KeyValueFile::ValueOf(const nlohmann::json& entry) {
    if (entry.is_object()) {
        const auto value = entry.find("value");
        if (value != entry.end())
            return &*value;
    }
    ReportJsonProblem(std::string("expected an object with \"__type\" and \"value\", found ") +
                      (entry.is_object() ? "an object without \"value\"" : entry.type_name()));
    return nullptr;
}

// For /data/save.json and the key "player" this gives "save.json: player", the start of the place
// shown in read warnings.
std::string KeyValueFile::RootPlace(std::string_view key) const {
    return path_.filename().string() + ": " + std::string(key);
}

void KeyValueFile::KeepCopyOfDamagedFile(std::string_view key) const {
    KeepCopyOfFile("\"" + std::string(key) + "\" read only in part (see the warnings before)");
}

// Copies where SetAside renames, because the entries that did read are still in use and the file
// stays in place for later flushes.
void KeyValueFile::KeepCopyOfFile(const std::string& why) const {
    if (copyKept_ || !diskHoldsOpenedFile_)
        return;
    // Set before the attempt, so several damaged entries lead to one copy, and a failed copy is
    // not tried again.
    copyKept_ = true;
    const fs::path target = FreeSetAsideName(path_);
    std::error_code ec;
    // With copy_options::none an existing target is an error, not overwritten.
    fs::copy_file(path_, target, fs::copy_options::none, ec);
    if (ec) {
        Log::Error(Quoted(path_) + ": " + why + " and the file could not be copied aside (" +
                   ec.message() + ")");
        return;
    }
    setAsidePath_ = target;
    Log::Error(Quoted(path_) + ": " + why + "; kept a copy of the file as it was at " +
               Quoted(target));
}

// Measures the entry written on its own: its key and the deeper indentation it has inside the
// whole file are not counted. A missing key gives 0.
std::size_t KeyValueFile::WrittenSize(std::string_view key) const {
    const auto entry = entries_.find(std::string(key));
    return entry == entries_.end() ? 0 : Serialize(*entry, path_).size();
}

bool KeyValueFile::HasKey(std::string_view key) const {
    return entries_.contains(std::string(key));
}

// Changes memory only; the file keeps the entry until the next Flush.
void KeyValueFile::DeleteKey(std::string_view key) {
    entries_.erase(std::string(key));
}

// The keys come sorted, as nlohmann::json keeps object members in a std::map, not in the order
// they were added.
std::vector<std::string> KeyValueFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_.items())
        keys.push_back(key);
    return keys;
}

// Empty when the key is missing, the entry is not an object, or its "__type" is absent or not a
// string; nothing is reported.
std::string KeyValueFile::TypeNameOf(std::string_view key) const {
    const auto entry = entries_.find(std::string(key));
    if (entry == entries_.end() || !entry->is_object())
        return {};
    const auto type = entry->find("__type");
    if (type == entry->end() || !type->is_string())
        return {};
    return type->get<std::string>();
}

// Order matters: write the temporary file, sync it, close it, rename it over the target, then sync
// the folder. A failure before the rename leaves the target as it was.
bool KeyValueFile::Flush() {
    if (flushRefused_) {
        Log::Error("Not writing " + Quoted(path_) +
                   ": it holds a damaged file that could not be moved aside");
        return false;
    }
    const std::string text = Serialize(entries_, path_) + "\n";
    // The temporary file goes beside the link's target, not beside the link, because rename cannot
    // cross file systems.
    const fs::path target = LinkTarget(path_);
    const fs::path folder = target.parent_path();
    // A name of its own, so that no other writer can truncate or splice it.
    std::string temp = target.string() + ".tmp-XXXXXX";
    const auto fail = [&](const std::string& step) {
        Log::Error("Could not write " + Quoted(path_) + " (" + step + "); the old file is kept");
        return false;
    };

    std::error_code ec;
    if (!folder.empty())
        fs::create_directories(folder, ec);
    if (ec)
        return fail("creating " + Quoted(folder) + ": " + ec.message());

    // mkostemp fills in the six X characters in temp itself, so later steps use the real name. It
    // creates the file readable and writable by its owner only.
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.Valid())
        return fail("creating " + Quoted(temp) + ": " + ErrnoText());
    const auto failAndRemove = [&](const std::string& step) {
        // The reason is put into text before the removal, which may change errno.
        const std::string why = step + ": " + ErrnoText();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(why);
    };
    if (!WriteAll(fd.Get(), text))
        return failAndRemove("writing " + Quoted(temp));
    // Without this, a crash soon after the rename could leave the new name on a file whose data
    // never reached the disk.
    if (::fsync(fd.Get()) != 0)
        return failAndRemove("syncing " + Quoted(temp));
    // Some file systems report a failed write only at close, so this result is checked while the
    // old file is still there.
    if (!fd.Close())
        return failAndRemove("closing " + Quoted(temp));
    // Replaces the target in one step: a reader opening it gets the old contents or the new, not a
    // mixture.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return failAndRemove("renaming " + Quoted(temp) + " over it");
    }
    SyncFolder(folder);
    // The disk now holds what was just written, so KeepCopyOfFile must no longer take it for the
    // file as opened.
    diskHoldsOpenedFile_ = false;
    return true;
}

}  // namespace engine
