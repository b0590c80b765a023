#pragma once
// The publisher's SDK as this build has it: an in-process Java side that
// records every call (the latest ones in memory, all of them in the call log), answers queries from
// its settings and sends its replies to named objects through the engine's message queue, at the
// end of a later frame, never inside the call.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "android/JavaBridge.h"
#include "android/SdkSettings.h"
#include "engine/core/RecentRecords.h"

namespace engine {
class World;
}

namespace android {

class SdkStandIn : public JavaBridge {
  public:
    static constexpr const char* kBridgeClass = "com.brellix.game.AndroidBridge";

    struct Record {
        std::int64_t frame = 0;
        std::string kind;  // "call", "activity" or "reply"
        std::string method;
        JavaArgs args;       // calls
        std::string object;  // replies: the object addressed
        std::string text;    // replies: the text sent
    };

    explicit SdkStandIn(SdkSettings settings = {});

    SdkSettings& settings() { return settings_; }
    const engine::RecentRecords<Record>& Records() const { return records_; }
    // The calls of that method among the latest records, in order.
    std::vector<Record> CallsOf(std::string_view method) const;
    // Appends every record to `file` as one JSON object a line.
    void SetLogFile(std::filesystem::path file) { logFile_ = std::move(file); }
    // What "applicationExit" does (at the end of a later frame); by default the
    // current World quits.
    void SetExitHandler(std::function<void()> onExit) { onExit_ = std::move(onExit); }

    bool HasClass(std::string_view className) const override;
    bool HasActivity() const override { return !settings_.noActivity; }
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArgs& args) override;
    JavaValue CallActivity(std::string_view method, const JavaArgs& args) override;

    // Sends the replies that are due and carries out an exit; the frame calls
    // it after everything else.
    void Step(engine::World& world);

  private:
    struct Reply {
        double due = 0.0;
        std::string object;
        std::string method;
        std::string text;
    };

    JavaValue Answer(std::string_view method, const JavaArgs& args);
    void Schedule(std::string object, std::string method, std::string text);
    void Keep(Record record);
    static std::string TextArg(const JavaArgs& args, std::size_t at);

    SdkSettings settings_;
    engine::RecentRecords<Record> records_;
    std::vector<Reply> replies_;
    std::optional<std::filesystem::path> logFile_;
    std::function<void()> onExit_;
    bool exitAsked_ = false;
};

}  // namespace android
