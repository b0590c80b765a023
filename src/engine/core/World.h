#pragma once
// The World owns every object, hands out handles, runs the frame and keeps
// time, scenes, routines and the engine systems. One World is current at a
// time (the app's, or a test's).
//
// Frame order: native messages; scene loads; Start of new components; fixed
// steps (physics, FixedUpdate); Update; routines (next frame, seconds,
// conditions); tweens; LateUpdate; routines at end of frame; destruction.

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// An engine module stepped by the frame (physics, tweens, input, ...).
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void EarlyFrame() {}             // before Start, after messages
    virtual void FixedStep(float /*dt*/) {}  // before FixedUpdate
    virtual void AfterRoutines() {}          // the tween phase
    virtual void EndFrame() {}               // after destruction
};

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static World* TryCurrent();

    // --- objects ---
    // A new active object in the active scene (or under parent, in its scene).
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // A new object outside every scene: no hooks run on it or its children.
    Object* CreateTemplate(std::string name);
    // Deep copy of the tree with the components' current values; Refs and
    // events pointing inside the tree are remapped to the copy. The copy's
    // root is named after the original with "(Clone)" appended.
    Object* Instantiate(const Object& original, Object* parent = nullptr);
    // The copy's root at a world pose, already in place when its Awake runs.
    Object* Instantiate(const Object& original, Object* parent, const glm::vec3& position,
                        const glm::quat& rotation);
    // Copies the component's object; returns the copy of that very component.
    template <class T>
    T* Instantiate(const T& component, Object* parent = nullptr);

    // Marks at once; OnDisable/OnDestroy and removal at the end of the frame.
    void Destroy(Object* object);
    void Destroy(Component* component);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);

    Entity* Resolve(EntityKey key) const;

    // --- finding (scene order: roots in creation order, depth first) ---
    Object* Find(std::string_view name, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // Every live object of the scenes in scene order (templates excluded).
    std::vector<Object*> AllSceneObjects(bool includeInactive) const;
    const std::vector<Object*>& Roots() const { return roots_; }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    SceneHandle ActiveScene() const { return activeScene_; }

    // --- frame ---
    void Frame();
    void Frames(int count);
    // Steps frames until the condition holds; false when maxFrames ran out.
    template <class F>
    bool RunUntil(F condition, int maxFrames);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    ScreenSize& screen() { return screen_; }

    // Queued message for the active object called objectName, delivered at
    // the start of the next frame to every component that knows the method.
    void SendMessage(std::string objectName, std::string method, std::string argument);

    void SetPaused(bool paused);  // OnApplicationPause on every live component
    void Quit();                  // OnApplicationQuit, then quitRequested
    bool quitRequested() const { return quitRequested_; }

    // The watched transforms that moved since the last call (Transform::Watch),
    // swapped into `out`; entries may read null (destroyed since).
    void TakeMovedTransforms(std::vector<Ref<Transform>>& out);

    // Engine systems, created on first use, stepped by the frame.
    template <class T>
    T& GetSystem();

  private:
    friend class Object;
    friend class Component;
    friend class Transform;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
        std::unique_ptr<Object> object;
    };
    struct Message {
        std::string object;
        std::string method;
        std::string argument;
    };

    EntityKey Allocate(Entity* entity);
    void Release(EntityKey key);
    Object* NewObject(std::string name, SceneHandle scene);
    void Register(Component* component);
    void ListForFrames(Component* component);
    enum FrameHook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };
    // Calls one per-frame hook of every running component that has it.
    template <class F>
    void ForEachRunning(FrameHook which, F&& hook);
    // A component now enabled and started joins the lists of its hooks.
    void ListIfRunning(Component* component);
    void PruneFrameLists();
    static unsigned char WithoutBit(FrameHook which);
    // After a template's tree moved into a scene.
    void ListTreeForFrames(Object* object);
    void RefreshComponent(Component* component);
    void RefreshTree(Object* object);
    void CollectTree(Object* object, std::vector<Object*>& out) const;
    void MarkDestroying(Object* object);
    void FinishDestroy(Object* object);
    void FinishDestroy(Component* component);
    void ProcessDestroyQueue();
    void UnloadScenes();
    void StepLoads();
    void RunStarts();
    void DeliverMessages();
    void Reparent(Transform* child, Transform* parent);
    void KeepIfMovedOutOfDestroyedTree(Object* object);
    bool IsQueuedForDestroy(const Object* object) const;
    bool IsQueuedForDestroy(const Component* component) const;
    Object* FindIn(Object* object, std::string_view name, bool includeInactive) const;
    struct ClonePose {
        glm::vec3 position;
        glm::quat rotation;
    };
    // pose: the root's world pose, set before any hook runs. follow: in, a key of the
    // original tree; out, the key of its copy (none when it was not copied).
    Object* Clone(const Object& original, Object* parent, const ClonePose* pose, EntityKey* follow);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Object*> roots_;
    std::vector<Ref<Component>> behaviours_;
    // Per hook, the running components that have it, in listing order. An
    // entry that stops running stays until the end of the frame.
    struct FrameEntry {
        std::uint64_t order;
        Ref<Component> component;
    };
    std::array<std::vector<FrameEntry>, kFrameHookCount> frameLists_;
    static constexpr std::size_t kNotVisiting = static_cast<std::size_t>(-1);
    // Per hook, the entry whose hook runs now, or kNotVisiting.
    std::array<std::size_t, kFrameHookCount> visiting_{kNotVisiting, kNotVisiting, kNotVisiting};
    std::array<bool, kFrameHookCount> frameListsDirty_{};
    std::uint64_t nextFrameOrder_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Transform>> moved_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Message> messages_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::string activeSceneName_;
    SceneHandle activeScene_ = 0;
    SceneHandle nextScene_ = 1;
    TimeState time_;
    RoutineScheduler routines_;
    ScreenSize screen_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    bool quitRequested_ = false;
    bool behavioursDirty_ = false;
    World* previous_ = nullptr;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Object* o : AllSceneObjects(includeInactive)) {
        for (const auto& c : o->components()) {
            if (auto* t = detail::ComponentCast<T>(c.get()))
                out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Object* o : AllSceneObjects(includeInactive)) {
        if (T* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <class T>
T* World::Instantiate(const T& component, Object* parent) {
    EntityKey key = component.Key();
    if (Clone(component.gameObject(), parent, nullptr, &key) == nullptr)
        return nullptr;
    return dynamic_cast<T*>(Resolve(key));
}

template <class F>
bool World::RunUntil(F condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Frame();
    }
    return condition();
}

template <class T>
T& World::GetSystem() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end())
        return static_cast<T&>(*it->second);
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    systemOrder_.push_back(system.get());
    systems_.emplace(typeid(T), std::move(system));
    return ref;
}

}  // namespace engine
