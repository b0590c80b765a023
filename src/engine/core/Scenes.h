#pragma once
// Named scenes: a scene is a builder that creates its objects. Loading a scene
// destroys the objects of the loaded scenes (templates and kept objects stay)
// and runs the builder.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/event/Event.h"

namespace engine {

class World;

// Progress of an asynchronous load; done in a later frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return scene_; }

private:
    friend class World;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesLeft = 0;
};

using SceneBuilder = std::function<void(World&)>;

}  // namespace engine
