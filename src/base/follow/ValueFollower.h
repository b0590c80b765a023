#pragma once
// What the transform followers share: when they copy their value asset into
// their transform. Self is the follower; it names its own UpdateType
// (AfterFrame, PhysicsStep, EventUpdate), holds `update`, provides
// FollowedAsset() and a public OnChange(T), and befriends this base.
//
// AfterFrame copies in LateUpdate, PhysicsStep in FixedUpdate, both only while
// enabled. EventUpdate subscribes when the follower is created and stays
// subscribed until it is destroyed, enabled or not: it moves on each write of
// the asset and at no other time.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace Tavrel::Base::detail {

template <class Self, class D>
class ValueFollower : public engine::Component {
  protected:
    ValueFollower() = default;
    // A copy keeps nothing of the subscription; it subscribes on its own creation.
    ValueFollower(const ValueFollower& other) : Component(other) {}

    void Awake() override {
        const std::shared_ptr<D>& asset = self().FollowedAsset();
        if (self().update != Self::UpdateType::EventUpdate || !asset)
            return;
        subscribed_ = asset;
        subscribed_->AddListener(&self(), &Self::OnChange);
    }

    void LateUpdate() override {
        if (self().update == Self::UpdateType::AfterFrame)
            CopyCurrent();
    }

    void FixedUpdate() override {
        if (self().update == Self::UpdateType::PhysicsStep)
            CopyCurrent();
    }

    // Leaves the asset it subscribed to, even if the field was changed meanwhile.
    void OnDestroy() override {
        if (!subscribed_)
            return;
        subscribed_->RemoveListener(&self(), &Self::OnChange);
        subscribed_.reset();
    }

  private:
    Self& self() { return static_cast<Self&>(*this); }

    void CopyCurrent() {
        const std::shared_ptr<D>& asset = self().FollowedAsset();
        if (!asset) {
            // A wiring mistake; said once, not every frame.
            if (!reportedMissingAsset_)
                engine::Log::Error(std::string(Self::kTypeName) + " on \"" + name() +
                                   "\" has no value asset to follow; it stays where it is");
            reportedMissingAsset_ = true;
            return;
        }
        // Until its first write the asset holds a placeholder with a zero
        // rotation, which is no pose to put an object in.
        if (!asset->HasBeenSet())
            return;
        self().OnChange(asset->Value());
    }

    std::shared_ptr<D> subscribed_;
    bool reportedMissingAsset_ = false;
};

}  // namespace Tavrel::Base::detail
