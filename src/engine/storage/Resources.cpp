/*
 * Looks up type-erased assets in one process-wide table and hands them out as requests, which
 * count as done once the world's frame counter has passed the frame they were made in.
 */
#include "engine/storage/Resources.h"

#include "engine/core/World.h"

namespace engine {

namespace {
std::int64_t FrameNow() {
    // With no current world the frame reads as 0, so a request made then stays pending until a
    // world reaches frame 1.
    const World* world = World::TryCurrent();
    return world != nullptr ? world->time().frameCount : 0;
}
}  // namespace

bool ResourceRequest::isDone() const {
    return FrameNow() > askedInFrame_;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    const auto found = Table().find(std::string(path));
    if (found == Table().end())
        return std::make_shared<ResourceRequest>(nullptr, std::type_index(typeid(void)),
                                                 FrameNow());
    return std::make_shared<ResourceRequest>(found->second.asset, found->second.type, FrameNow());
}

std::map<std::string, Resources::Entry>& Resources::Table() {
    static std::map<std::string, Entry> table;
    return table;
}

}  // namespace engine
