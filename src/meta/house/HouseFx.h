#pragma once
// The bursts of the house (an item placed or revealed, a pet arriving): a
// copy of the tuning's effect template that removes itself once played, so
// that a long run does not pile them up in the rooms.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class FxLifetime : public engine::Component {
  public:
    static constexpr float kDefaultSeconds = 1.5f;

    float seconds = kDefaultSeconds;  // game time until the object goes

  protected:
    void Update() override;

  private:
    float age_ = 0.0f;
};

namespace HouseFx {

// A copy of `fab` at the world pose under `parent`, gone after its lifetime;
// null when there is no template.
engine::Object* SpawnBurst(const engine::Ref<engine::Object>& fab, const engine::Vector3& position,
                           const engine::Quaternion& rotation, engine::Object& parent);

}  // namespace HouseFx
