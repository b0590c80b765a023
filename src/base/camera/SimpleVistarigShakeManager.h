#pragma once
// Plays short camera shakes by name. Each shake is an impulse source on a
// child object of the manager; the child's name is the shake's key.

#include <map>
#include <string>
#include <string_view>

#include "base/util/Singleton.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Ref.h"

namespace Tavrel::Base {

class SimpleVistarigShakeManager : public Singleton<SimpleVistarigShakeManager> {
  public:
    // One impulse of the shake at the main camera, pushing it down; an unknown
    // key does nothing.
    void Shake(std::string_view key);

  protected:
    void OnAwake() override;

  private:
    engine::Ref<engine::Camera> camera_;
    std::map<std::string, engine::Ref<engine::ImpulseSource>, std::less<>> shakes_;
};

}  // namespace Tavrel::Base
