#pragma once
// The crate a box pack carries: a body, a lid that is flung away when the
// crate opens, an optional sticker of the order's room group, a burst
// switched on when it lands, and its sounds. It is coloured for the room
// group of the order it brings (the order button colours its preview the
// same way).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/startup/AudioSfx.h"

class ItemGroupDefinition;

class Container : public engine::Component {
  public:
    // How hard the lid is flung, and the share of the way from straight back
    // to straight up that it flies (about 25 degrees above back).
    static constexpr float kLidFlingSpeed = 18.0f;
    static constexpr float kLidFlingUpShare = 0.27925268f;
    static constexpr engine::Vector3 kLidPushOffset{0.0f, 0.2f, 0.0f};

    Container() = default;
    Container(const Container&) = default;

    // Body and lid take the group's crate colour, the sticker its sticker
    // material; without a group the crate keeps its look.
    void SetRoom(const ItemGroupDefinition* roomGroup);
    // The lid leaves the crate for the level among its ancestors (keeping its
    // world pose), gets a rigid body and is flung up and back.
    void Open();
    // The land burst starts.
    void Land();
    void PlayLandSfx() const;

    // The direction the lid is flung in (unit length).
    static engine::Vector3 LidFlingDirection();

    // Authored.
    engine::Ref<engine::MeshRenderer> body;
    engine::Ref<engine::MeshRenderer> lid;
    engine::Ref<engine::MeshRenderer> sticker;  // may be none
    engine::Ref<engine::ParticleSystem> fxLand;
    std::shared_ptr<AudioSfx> landSfx;  // may be none
    std::shared_ptr<AudioSfx> openSfx;  // may be none

  protected:
    // The lid lives outside the crate once flung; it goes with the crate.
    void OnDestroy() override;

  private:
    void GiveLidACollider(engine::Object& lidObject);

    engine::Ref<engine::Object> flungLid_;
};
