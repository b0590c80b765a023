#pragma once
// Base of every behaviour. Hooks are called by the World in the order written
// in ARCHITECTURE.md; a component never calls its own hooks.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Object;
class Transform;
struct Collision;

class Component : public Entity {
  public:
    Component() = default;
    // A copy keeps the authored fields (enabled) and nothing of the engine's state.
    Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // The owning object; valid while this component lives.
    Object& gameObject() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return enabledState_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine on this component: its first step runs inside this call.
    // Refused with an error log when the object is inactive in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // A message sent by name to this component's object (delivered at the
    // start of a frame). Return true when the method is known.
    virtual bool OnMessage(std::string_view method, const std::string& argument);

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default per-frame hooks only tell the world that this type has
    // none, so it stops calling them: an override never calls them.
    virtual void Update() { framesWithout_ |= kWithoutUpdate; }
    virtual void LateUpdate() { framesWithout_ |= kWithoutLateUpdate; }
    virtual void FixedUpdate() { framesWithout_ |= kWithoutFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationQuit() {}

  private:
    friend class World;
    friend class PhysicsWorld;
    friend class Object;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    Object* object_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;
    bool listed_ = false;  // in the world's frame list
    static constexpr unsigned char kWithoutFixedUpdate = 1;
    static constexpr unsigned char kWithoutUpdate = 2;
    static constexpr unsigned char kWithoutLateUpdate = 4;
    unsigned char framesWithout_ = 0;  // per-frame hooks the type does not have
    unsigned char inFrameLists_ = 0;   // by the same bits: in the world's list of that hook
    std::uint64_t frameOrder_ = 0;     // when it was listed: the order hooks run in
    bool startQueued_ = false;
};

}  // namespace engine
