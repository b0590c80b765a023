#include "android/SdkStandIn.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "android/JavaMethods.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/StreamingAssets.h"

namespace android {

namespace {

// Steps the installed stand-in at the end of every frame.
class StandInPump : public engine::WorldSystem {
  public:
    explicit StandInPump(engine::World& world) : world_(world) {}
    void EndFrame() override {
        // The bridge is looked up afresh each frame, so replacing it needs no change here; with
        // none installed, or one of another type, the cast gives null and the frame does nothing.
        if (auto* standIn = dynamic_cast<SdkStandIn*>(JavaBridge::Installed()))
            standIn->Step(world_);
    }

  private:
    engine::World& world_;
};

// The pump type is private to this file, so asking the world for it here is what attaches it.
// Without this call queued replies would never be stepped.
engine::World* CurrentWorld() {
    engine::World* world = engine::World::TryCurrent();
    if (world != nullptr)
        world->GetSystem<StandInPump>();
    return world;
}

// A packaged asset by its plain file name; nothing outside the asset folder.
std::string AssetText(const std::string& fileName) {
    // Any separator is refused, so "a/b.json" yields an empty string, as do "." and "..".
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." ||
        fileName == "..") {
        return {};
    }
    const std::filesystem::path folder = engine::StreamingAssets::Folder();
    if (folder.empty())
        return {};
    std::ifstream in(folder / fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be read also gives an empty string, so the caller cannot tell it from an
    // empty file.
    return in ? text.str() : std::string();
}

}  // namespace

SdkStandIn::SdkStandIn(SdkSettings settings) : settings_(std::move(settings)) {}

std::vector<SdkStandIn::Record> SdkStandIn::CallsOf(std::string_view method) const {
    std::vector<Record> calls;
    for (const Record& record : records_) {
        // Reply records carry a method name too, that of the callback, so the kind has to be
        // checked as well.
        if (record.kind != "reply" && record.method == method)
            calls.push_back(record);
    }
    return calls;
}

bool SdkStandIn::HasClass(std::string_view className) const {
    return className == kBridgeClass;
}

JavaValue SdkStandIn::CallStatic(std::string_view className, std::string_view method,
                                 const JavaArgs& args) {
    engine::World* world = CurrentWorld();
    // Recorded before the name check, so calls to unknown classes or methods are kept too. Without
    // a current world the frame is 0.
    Keep({world != nullptr ? world->time().frameCount : 0,
          "call",
          std::string(method),
          args,
          {},
          {}});
    if (className != kBridgeClass || !IsSdkBridgeMethod(method)) {
        engine::Log::Warning("SDK stand-in: " + std::string(className) + " has no method " +
                             std::string(method));
        return {};
    }
    return Answer(method, args);
}

JavaValue SdkStandIn::CallActivity(std::string_view method, const JavaArgs& args) {
    engine::World* world = CurrentWorld();
    Keep({world != nullptr ? world->time().frameCount : 0,
          "activity",
          std::string(method),
          args,
          {},
          {}});
    return {};
}

// A missing argument and one that is not a string both read as empty text, so the answers need no
// checks of their own.
std::string SdkStandIn::TextArg(const JavaArgs& args, std::size_t at) {
    if (at < args.size()) {
        if (const auto* text = std::get_if<std::string>(&args[at]))
            return *text;
    }
    return {};
}

JavaValue SdkStandIn::Answer(std::string_view method, const JavaArgs& args) {
    if (method == "getChannel")
        return settings_.channel;
    if (method == "getPrjid")
        return settings_.projectId;
    if (method == "getCustomSwitch") {
        const auto found = settings_.customSwitches.find(TextArg(args, 0));
        return found != settings_.customSwitches.end() ? found->second : std::string();
    }
    if (method == "isAdReady")
        return !settings_.notReady.contains(TextArg(args, 0));
    if (method == "isSupportExit" || method == "isMoreGameBtn")
        return false;
    if (method == "openAd") {
        const std::string adName = TextArg(args, 0);
        // A banner gets no callback; any other name, even an empty one, gets one with the
        // configured result.
        if (adName != "banner") {
            // The ordered type keeps adName ahead of adResult in the text, where the plain JSON
            // type would sort its keys.
            const nlohmann::ordered_json reply = {{"adName", adName},
                                                  {"adResult", settings_.videoResult}};
            Schedule("ADManager", "VideoCallBack", reply.dump());
        }
        return {};
    }
    if (method == "getAssetsFileData")
        return AssetText(TextArg(args, 0));
    if (method == "initGameConfig") {
        Schedule("CoreManager", "GetGameConfigCallBack", "0");
        return {};
    }
    if (method == "applicationExit") {
        // Only a flag is set here; Step acts on it, so this call returns to its caller first.
        exitAsked_ = true;
        return {};
    }
    // Bridge methods without a case above are accepted and return nothing, with no warning.
    return {};
}

void SdkStandIn::Schedule(std::string object, std::string method, std::string text) {
    if (settings_.neverReply)
        return;
    if (settings_.malformedReply)
        text = "{\"broken";
    const engine::World* world = engine::World::TryCurrent();
    // Due times use real time since start-up: a request at 12.5 with a delay of 1.0 is due at
    // 13.5. With no world the count starts from 0.
    const double now = world != nullptr ? world->time().realtimeSinceStartup : 0.0;
    replies_.push_back({now + static_cast<double>(settings_.replySeconds), std::move(object),
                        std::move(method), std::move(text)});
}

void SdkStandIn::Step(engine::World& world) {
    const double now = world.time().realtimeSinceStartup;
    std::vector<Reply> due;
    // Due replies are taken out of the queue before any is sent, so sending never happens while
    // the queue is being walked. A reply due exactly now goes out.
    std::erase_if(replies_, [&due, now](Reply& reply) {
        if (reply.due > now)
            return false;
        due.push_back(std::move(reply));
        return true;
    });
    for (Reply& reply : due) {
        // The record copies the strings, so it must be made before the send moves them away.
        Keep({world.time().frameCount, "reply", reply.method, {}, reply.object, reply.text});
        world.SendMessage(std::move(reply.object), std::move(reply.method), std::move(reply.text));
    }
    if (exitAsked_) {
        // Cleared before the handler runs, so one request exits once and a request made by the
        // handler waits for a later step.
        exitAsked_ = false;
        if (onExit_)
            onExit_();
        else
            world.Quit();
    }
}

void SdkStandIn::Keep(Record record) {
    if (logFile_) {
        nlohmann::ordered_json line;
        line["frame"] = record.frame;
        line["kind"] = record.kind;
        line["method"] = record.method;
        if (record.kind == "reply") {
            line["object"] = record.object;
            line["text"] = record.text;
        } else {
            line["args"] = ToJson(record.args);
        }
        std::ofstream out(*logFile_, std::ios::app);
        out << line.dump() << '\n';
        if (!out)
            engine::Log::Warning("SDK stand-in: cannot append to " + logFile_->string());
    }
    // The record is moved away here, so the log line has to be written first.
    records_.Add(std::move(record));
}

}  // namespace android
