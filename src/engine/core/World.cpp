/*
 * Owns the objects of a run and drives them frame by frame. Entities live in slots addressed by
 * generation-checked keys, which is how a Ref notices that its target is gone. Hooks such as
 * Awake, OnEnable and Start follow from the active and enabled state and may change the scene
 * while they run, so many loops work on a list of Refs or on a queue moved aside. Destruction is
 * normally queued and carried out near the end of Frame. The World built last is the current one,
 * which Ref and Time read through a file-level pointer.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/log/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;
// Shared by all Worlds and not reset, so a key kept from an earlier World does not match a slot of
// a later one until the counter wraps.
std::uint32_t g_generationCounter = 0;
const std::unordered_map<std::uint64_t, EntityKey>* g_remapTable = nullptr;
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

namespace detail {
// Tested on every Ref copy; outside Clone it is false and the key is copied without a lookup.
bool g_remapActive = false;

Entity* ResolveEntity(EntityKey key) {
    // Looks in the current World, whichever World the key came from.
    return g_current != nullptr ? g_current->Resolve(key) : nullptr;
}

EntityKey RemapKey(EntityKey key) {
    if (g_remapTable == nullptr || key.IsNone())
        return key;
    auto it = g_remapTable->find(key.Packed());
    // A key that is not in the table points outside the copied tree, so the copy goes on sharing
    // that target with the original.
    return it == g_remapTable->end() ? key : it->second;
}

// This and the three reads below have a fallback, null or zero, for code that runs while no World
// exists.
RoutineScheduler* CurrentScheduler() {
    return g_current != nullptr ? &g_current->routines() : nullptr;
}
std::int64_t CurrentFrame() {
    return g_current != nullptr ? g_current->time().frameCount : 0;
}
double CurrentTime() {
    return g_current != nullptr ? g_current->time().time : 0.0;
}
double CurrentRealtime() {
    return g_current != nullptr ? g_current->time().realtimeSinceStartup : 0.0;
}
}  // namespace detail

// ---------------------------------------------------------------- Time

namespace {
TimeState* CurrentTimeState() {
    return g_current != nullptr ? &g_current->time() : nullptr;
}
}  // namespace

float Time::deltaTime() {
    const TimeState* t = CurrentTimeState();
    if (t == nullptr)
        return 0.0f;
    // Inside a fixed step the step length is reported, so the same movement code works in
    // FixedUpdate and Update.
    return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}
float Time::unscaledDeltaTime() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? t->unscaledDeltaTime : 0.0f;
}
float Time::time() {
    const TimeState* t = CurrentTimeState();
    if (t == nullptr)
        return 0.0f;
    return static_cast<float>(t->inFixedStep ? t->fixedTime : t->time);
}
float Time::unscaledTime() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? static_cast<float>(t->unscaledTime) : 0.0f;
}
float Time::realtimeSinceStartup() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? static_cast<float>(t->realtimeSinceStartup) : 0.0f;
}
float Time::fixedDeltaTime() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? t->fixedDeltaTime : 0.02f;
}
float Time::timeScale() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? t->timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which stops scaled time and the fixed steps, while unscaled time
    // and the Update pass go on.
    if (TimeState* t = CurrentTimeState())
        t->timeScale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? t->frameCount : 0;
}
int Time::targetFrameRate() {
    const TimeState* t = CurrentTimeState();
    return t != nullptr ? t->targetFrameRate : -1;
}
void Time::SetTargetFrameRate(int fps) {
    if (TimeState* t = CurrentTimeState())
        t->targetFrameRate = fps;
}

// ---------------------------------------------------------------- World

World::World() : previous_(g_current) {
    // Worlds nest: the one before is remembered and made current again by the destructor, so they
    // must be destroyed in reverse order of creation.
    g_current = this;
}

World::~World() {
    // Routines and systems go first, while the objects they may refer to still exist.
    routines_.StopAll();
    routines_.Compact();
    systemOrder_.clear();
    systems_.clear();
    // Objects go without hooks: the run is over.
    for (Slot& slot : slots_)
        slot.entity = nullptr;
    for (Slot& slot : slots_)
        slot.object.reset();
    slots_.clear();
    g_current = previous_;
}

World& World::Current() {
    assert(g_current != nullptr && "no World is current");
    return *g_current;
}

World* World::TryCurrent() {
    return g_current;
}

// Takes the most recently freed slot, or adds one, and gives it a fresh generation, so keys of the
// slot's former owner no longer match. A null entity reserves a key that resolves to null until
// the slot is filled, as Clone needs.
EntityKey World::Allocate(Entity* entity) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.entity = entity;
    slot.generation = ++g_generationCounter;
    const EntityKey key{index, slot.generation};
    if (entity != nullptr)
        entity->key_ = key;
    return key;
}

void World::Release(EntityKey key) {
    if (key.IsNone() || key.slot >= slots_.size())
        return;
    Slot& slot = slots_[key.slot];
    // A stale key is ignored. Otherwise releasing twice would put the slot on the free list twice
    // and hand it to two owners.
    if (slot.generation != key.generation)
        return;
    slot.entity = nullptr;
    // The generation moves on at release already, so old keys fail at once and not only when the
    // slot is reused.
    slot.generation = ++g_generationCounter;
    freeSlots_.push_back(key.slot);
}

Entity* World::Resolve(EntityKey key) const {
    if (key.slot >= slots_.size())
        return nullptr;
    const Slot& slot = slots_[key.slot];
    return slot.generation == key.generation ? slot.entity : nullptr;
}

Object* World::NewObject(std::string name, SceneHandle scene) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object* raw = object.get();
    const EntityKey key = Allocate(raw);
    // The slot owns the object; the hierarchy and the root list hold plain pointers.
    slots_[key.slot].object = std::move(object);
    raw->scene_ = scene;
    auto transform = std::make_unique<Transform>();
    transform->cloner_ = &detail::CloneComponent<Transform>;
    transform->object_ = raw;
    // The transform gets a key but skips Register, so it never enters the frame lists. It is
    // created here, ahead of any other component.
    Allocate(transform.get());
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    // Each new object starts as a root; Reparent takes it off this list when it gets a parent.
    roots_.push_back(raw);
    return raw;
}

Object* World::CreateObject(std::string name, Object* parent) {
    Object* object = NewObject(std::move(name), parent != nullptr ? parent->scene_ : activeScene_);
    if (parent != nullptr)
        Reparent(&object->transform(), &parent->transform());
    return object;
}

Object* World::CreateTemplate(std::string name) {
    return NewObject(std::move(name), kTemplateScene);
}

void World::Register(Component* component) {
    // The key has to exist before listing, because the lists hold Refs built from it.
    Allocate(component);
    ListForFrames(component);
}

// Templates never run: only components in a scene take part in the frame.
void World::ListForFrames(Component* component) {
    if (component->listed_ || component->object_->IsTemplate())
        return;
    component->listed_ = true;
    // The order number is given once and kept, so a component that is disabled and enabled again
    // returns to its old place in the frame.
    component->frameOrder_ = nextFrameOrder_++;
    behaviours_.emplace_back(component);
    ListIfRunning(component);
}

unsigned char World::WithoutBit(FrameHook which) {
    // Indexed by FrameHook, so the entries must stay in the order of that enum.
    constexpr unsigned char bits[] = {Component::kWithoutFixedUpdate, Component::kWithoutUpdate,
                                      Component::kWithoutLateUpdate};
    return bits[which];
}

// Only running components are visited each frame: most of a scene is
// inactive screens and props, and walking them all cost more than the hooks.
void World::ListIfRunning(Component* c) {
    // Called from each place that can make the last of these three conditions true: listing,
    // enabling and starting. Calls that come too early do nothing.
    if (!c->listed_ || !c->enabledState_ || !c->started_)
        return;
    for (int h = 0; h < kFrameHookCount; ++h) {
        const unsigned char bit = WithoutBit(static_cast<FrameHook>(h));
        // Skipped when already in this hook's list, which also covers an entry that was disabled
        // and enabled again before pruning, or when the component is marked as doing without the
        // hook.
        if ((c->inFrameLists_ & bit) != 0 || (c->framesWithout_ & bit) != 0)
            continue;
        c->inFrameLists_ |= bit;
        auto& list = frameLists_[h];
        // The list stays sorted by order number. With 1, 3, 5 and the pass at index 1 (order 3),
        // adding 2 lands at index 1 and the position moves to 2, still on 3; adding 4 lands at
        // index 2 and is reached in this pass.
        const auto at = std::upper_bound(
            list.begin(), list.end(), c->frameOrder_,
            [](std::uint64_t order, const FrameEntry& e) { return order < e.order; });
        const auto index = static_cast<std::size_t>(at - list.begin());
        list.insert(at, FrameEntry{c->frameOrder_, Ref<Component>(c)});
        // Inserted at or before the entry being visited: keep visiting that
        // one, so a component enabled earlier in the order waits a frame and
        // one later in the order runs this pass, as a full walk would.
        if (visiting_[h] != kNotVisiting && index <= visiting_[h])
            ++visiting_[h];
    }
}

void World::ListTreeForFrames(Object* object) {
    std::vector<Object*> tree;
    CollectTree(object, tree);
    for (Object* o : tree) {
        for (const auto& c : o->components_) {
            if (c.get() != o->transform_)
                ListForFrames(c.get());
        }
    }
}

// Brings a component in line with its object's active state and its own enabled flag, calling a
// hook only where the state really changes, so it can be called again at no cost. Awake depends on
// the object alone: a disabled component on an active object still gets it, once.
void World::RefreshComponent(Component* c) {
    Object& o = *c->object_;
    if (o.IsTemplate())
        return;
    bool objectActive = o.activeInHierarchy();
    if (objectActive && !c->awoken_ && !c->IsDestroying()) {
        c->awoken_ = true;
        c->Awake();
        // Read again because Awake may have deactivated the object, in which case OnEnable must
        // not follow.
        objectActive = o.activeInHierarchy();
    }
    const bool want = objectActive && c->enabled_ && c->awoken_ && !c->IsDestroying();
    if (want && !c->enabledState_) {
        // Set before the hook, so a nested refresh from inside OnEnable does not enable it a
        // second time.
        c->enabledState_ = true;
        ListIfRunning(c);
        c->OnEnable();
        // Start is put off to RunStarts and queued once, even if the component is switched off and
        // on before then.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    } else if (!want && c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    // Routines end when the object becomes inactive; disabling just the component leaves them
    // running.
    if (!o.activeInHierarchy())
        routines_.StopAllOf(c->Key());
}

// Depth first with each parent ahead of its children. Clone, KeepIfMovedOutOfDestroyedTree and the
// freeing loop in FinishDestroy depend on that order.
void World::CollectTree(Object* object, std::vector<Object*>& out) const {
    out.push_back(object);
    for (Transform* child : object->transform_->children_)
        CollectTree(&child->gameObject(), out);
}

void World::RefreshTree(Object* object) {
    if (object->IsTemplate())
        return;
    std::vector<Object*> tree;
    CollectTree(object, tree);
    // Gathered as Refs before any hook runs: a hook may destroy components or change the tree, and
    // those already gone are then passed over.
    std::vector<Ref<Component>> components;
    for (Object* o : tree) {
        for (const auto& c : o->components_) {
            if (c.get() != o->transform_)
                components.emplace_back(c.get());
        }
    }
    for (const auto& ref : components) {
        if (Component* c = ref.Get())
            RefreshComponent(c);
    }
}

// Relinks only: the child goes to the end of its new list and its local pose stays. Keeping the
// world pose, the scene and the active state right is up to the caller.
void World::Reparent(Transform* child, Transform* parent) {
    if (child->parent_ != nullptr) {
        std::erase(child->parent_->children_, child);
    } else {
        std::erase(roots_, &child->gameObject());
    }
    child->parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(child);
    } else {
        roots_.push_back(&child->gameObject());
    }
    // The cached world values came from the old parent.
    child->MarkMoved();
}

void World::TakeMovedTransforms(std::vector<Ref<Transform>>& out) {
    out.clear();
    // Swapping hands over the list and leaves moved_ empty, so changes made afterwards gather for
    // the next call.
    out.swap(moved_);
    for (const Ref<Transform>& ref : out) {
        if (Transform* t = ref.Get()) {
            t->queued_ = false;
            // A marked watched transform must be listed, so the next change
            // lists it again: refresh it now that it leaves the list.
            t->Refresh();
        }
    }
}

// Copies in stages: first the objects with their poses, then a reserved key for each component,
// then the components themselves. By the time a component is copied, every entity of the tree has
// an entry in the map, so Refs to siblings copied later are remapped as well. No hook runs until
// RefreshTree at the end.
Object* World::Clone(const Object& original, Object* parent, const ClonePose* pose,
                     EntityKey* follow) {
    std::vector<Object*> source;
    CollectTree(const_cast<Object*>(&original), source);
    // The copy takes the parent's scene or the active one, not that of the original, which is how
    // a template yields a live object.
    const SceneHandle scene = parent != nullptr ? parent->scene_ : activeScene_;

    std::unordered_map<std::uint64_t, EntityKey> map;
    std::unordered_map<const Object*, std::size_t> index;
    std::vector<Object*> copies;
    copies.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Object* from = source[i];
        Object* to = NewObject(i == 0 ? from->name_ + "(Clone)" : from->name_, scene);
        // Written directly rather than through a setter; the hooks that follow from it come with
        // RefreshTree.
        to->activeSelf_ = from->activeSelf_;
        to->layer_ = from->layer_;
        to->tag_ = from->tag_;
        to->transform_->SetLocalPosition(from->transform_->localPosition_);
        to->transform_->SetLocalRotation(from->transform_->localRotation_);
        to->transform_->SetLocalScale(from->transform_->localScale_);
        map[from->Key().Packed()] = to->Key();
        map[from->transform_->Key().Packed()] = to->transform_->Key();
        index[from] = i;
        copies.push_back(to);
        if (i > 0) {
            // The parent always has its copy already, because the source list holds parents before
            // children.
            Object* parentCopy = copies[index.at(&from->transform_->parent_->gameObject())];
            Reparent(to->transform_, parentCopy->transform_);
        }
    }

    struct Pending {
        const Component* from;
        EntityKey key;
        Object* to;
    };
    std::vector<Pending> pending;
    for (std::size_t i = 0; i < source.size(); ++i) {
        for (const auto& c : source[i]->components_) {
            if (c.get() == source[i]->transform_)
                continue;
            // Reserves the key without an entity. A Ref remapped to it reads as null until the
            // copy is put into the slot.
            const EntityKey key = Allocate(nullptr);
            map[c->Key().Packed()] = key;
            pending.push_back({c.get(), key, copies[i]});
        }
    }

    // Only the copies themselves remap: a Ref copied anywhere else meanwhile (a growing
    // vector of handles, say) must keep its target.
    std::vector<Component*> added;
    added.reserve(pending.size());
    for (const Pending& p : pending) {
        std::unique_ptr<Component> copy;
        if (p.from->cloner_ != nullptr) {
            g_remapTable = &map;
            detail::g_remapActive = true;
            copy = p.from->cloner_(*p.from);
            detail::g_remapActive = false;
            g_remapTable = nullptr;
        }
        if (!copy) {
            Log::Error("Instantiate: a component of '" + p.from->object_->name_ +
                       "' cannot be copied and was left out");
            // Refs already remapped to this key now read as null instead of leading back to the
            // original.
            Release(p.key);
            continue;
        }
        // Uses the reserved key. Registering the copy in the usual way would give it a new one and
        // break the Refs that were remapped to this one.
        copy->key_ = p.key;
        slots_[p.key.slot].entity = copy.get();
        copy->object_ = p.to;
        copy->cloner_ = p.from->cloner_;
        added.push_back(copy.get());
        p.to->components_.push_back(std::move(copy));
    }
    // Waits until all copies are in place and keeps their source order, which fixes their order in
    // the frame.
    for (Component* c : added)
        ListForFrames(c);
    // Translates a key from the original to its counterpart in the copy, so the caller can find
    // the entity it started from. A key outside the copied tree becomes none.
    if (follow != nullptr) {
        auto it = map.find(follow->Packed());
        *follow = it != map.end() ? it->second : EntityKey{};
    }

    Object* root = copies.front();
    if (parent != nullptr)
        Reparent(root->transform_, parent->transform_);
    // Awake and OnEnable already see the copy where it was asked to be.
    if (pose != nullptr)
        root->transform_->SetPositionAndRotation(pose->position, pose->rotation);
    RefreshTree(root);
    return root;
}

Object* World::Instantiate(const Object& original, Object* parent) {
    return Clone(original, parent, nullptr, nullptr);
}

Object* World::Instantiate(const Object& original, Object* parent, const glm::vec3& position,
                           const glm::quat& rotation) {
    const ClonePose pose{position, rotation};
    return Clone(original, parent, &pose, nullptr);
}

// Sets marks and nothing more: hooks and freeing happen in FinishDestroy.
void World::MarkDestroying(Object* object) {
    std::vector<Object*> tree;
    CollectTree(object, tree);
    for (Object* o : tree) {
        o->destroying_ = true;
        for (const auto& c : o->components_)
            c->destroying_ = true;
    }
}

// Tells an object destroyed in its own right from one that is marked because an ancestor is
// doomed.
bool World::IsQueuedForDestroy(const Object* object) const {
    return std::any_of(destroyObjects_.begin(), destroyObjects_.end(),
                       [object](const Ref<Object>& r) { return r.Get() == object; });
}

bool World::IsQueuedForDestroy(const Component* component) const {
    return std::any_of(destroyComponents_.begin(), destroyComponents_.end(),
                       [component](const Ref<Component>& r) { return r.Get() == component; });
}

void World::Destroy(Object* object) {
    // Below a doomed object it is marked already, but it is queued in its own
    // right all the same: moving it out of that tree must not save it.
    if (object == nullptr || (object->IsDestroying() && IsQueuedForDestroy(object)))
        return;
    MarkDestroying(object);
    destroyObjects_.emplace_back(object);
}

// Destruction takes what is below the object at the end of the frame: a
// child moved out of a doomed tree before then lives on.
void World::KeepIfMovedOutOfDestroyedTree(Object* object) {
    if (!object->destroying_)
        return;
    for (const Transform* t = object->transform_->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().destroying_)
            return;  // still below a doomed object
    }
    std::vector<Object*> tree;
    CollectTree(object, tree);
    // Parents come before their children, so a parent kept is already unmarked.
    for (Object* o : tree) {
        const bool parentKept = o == object || !o->transform_->parent()->gameObject().destroying_;
        // Anything queued itself stays doomed, and so does what lies below it, since its parent
        // keeps the mark. If A is doomed and holds B, which holds C, and C was destroyed too,
        // moving B out saves B but not C.
        if (!parentKept || IsQueuedForDestroy(o))
            continue;
        o->destroying_ = false;
        for (const auto& c : o->components_) {
            if (!IsQueuedForDestroy(c.get()))
                c->destroying_ = false;
        }
    }
}

void World::Destroy(Component* component) {
    if (component == nullptr || (component->IsDestroying() && IsQueuedForDestroy(component)))
        return;
    // An object relies on its transform for its place in the tree, so the two can only go
    // together.
    if (component == component->object_->transform_) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    // The component stays enabled until the queue is processed, so it can still get the remaining
    // Update or LateUpdate of this frame. A Start it was waiting for is dropped.
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

// Runs the hooks and frees the tree within the call, so plain pointers into it are invalid
// afterwards.
void World::DestroyImmediate(Object* object) {
    if (object == nullptr)
        return;
    MarkDestroying(object);
    FinishDestroy(object);
}

void World::FinishDestroy(Component* c) {
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    routines_.StopAllOf(c->Key());
    // OnDestroy pairs with Awake: a component that never woke, or that belongs to a template, does
    // not get it.
    if (c->awoken_ && !c->object_->IsTemplate())
        c->OnDestroy();
    routines_.StopAllOf(c->Key());  // one started by OnDestroy must not outlive it
    // Released before the memory is freed, so Refs read as null while the destructor runs.
    Release(c->Key());
    behavioursDirty_ = true;
    auto& list = c->object_->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership moves to a local first, so the component is already off its object's list when
        // it is destroyed at the end of this block.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

// Works in two passes. The first runs the hooks from the top down while the whole tree still
// exists, so they can reach each other; the second frees the objects from the bottom up.
void World::FinishDestroy(Object* object) {
    const Ref<Object> rootRef(object);
    std::vector<Object*> tree;
    CollectTree(object, tree);
    // Held as Refs because a hook may destroy objects further down the list.
    std::vector<Ref<Object>> refs(tree.begin(), tree.end());
    for (const auto& ref : refs) {
        Object* o = ref.Get();
        if (o == nullptr)
            continue;
        std::vector<Ref<Component>> components;
        for (const auto& c : o->components_)
            components.emplace_back(c.get());
        for (const auto& cref : components) {
            Component* c = cref.Get();
            if (c == nullptr)
                continue;
            if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
            routines_.StopAllOf(c->Key());
            if (c->awoken_ && !o->IsTemplate())
                c->OnDestroy();
        }
    }
    // Hooks may have reparented or destroyed parts of the tree: collect again.
    tree.clear();
    object = rootRef.Get();
    if (object == nullptr)
        return;
    CollectTree(object, tree);
    // Detaching takes the object out of its parent's children but puts it among the roots, so it
    // is removed from there next.
    Reparent(object->transform_, nullptr);
    std::erase(roots_, object);
    behavioursDirty_ = true;
    // Reversing the parent-first order frees children before the parents that point to them.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        Object* o = *it;
        // A hook may have started a routine on a component already past its own hooks.
        for (const auto& c : o->components_) {
            routines_.StopAllOf(c->Key());
            Release(c->Key());
        }
        const EntityKey key = o->Key();
        // Taken out of the slot before the release, so the key is dead and the slot is free by the
        // time the destructors run.
        std::unique_ptr<Object> owned = std::move(slots_[key.slot].object);
        Release(key);
        owned.reset();
    }
}

void World::ProcessDestroyQueue() {
    // Hooks may queue further objects or components, so this repeats until both queues are empty.
    // Each batch is moved aside first, because a hook adding to a queue would disturb the loop
    // over it.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const auto& ref : components) {
            if (Component* c = ref.Get())
                FinishDestroy(c);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        // An entry whose target went with an earlier one, such as a child queued next to its
        // parent, reads as null here.
        for (const auto& ref : objects) {
            if (Object* o = ref.Get())
                FinishDestroy(o);
        }
    }
}

void World::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || object->IsTemplate())
        return;
    // Works on the whole tree from its root, even when called on a child, because UnloadScenes
    // decides by the root's scene.
    Object* root = &object->transform().root().gameObject();
    std::vector<Object*> tree;
    CollectTree(root, tree);
    for (Object* o : tree)
        o->scene_ = kPersistentScene;
}

// ---------------------------------------------------------------- finding

std::vector<Object*> World::AllSceneObjects(bool includeInactive) const {
    std::vector<Object*> out;
    std::vector<Object*> stack;
    // Pushed in reverse so that they pop in order. With roots A, B and children a1, a2 of A, the
    // result is A, a1, a2, B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        if (!(*it)->IsTemplate())
            stack.push_back(*it);
    }
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skipping here leaves out the children too, since they are not pushed: below an inactive
        // object nothing is active.
        if (!includeInactive && !o->activeSelf_)
            continue;
        out.push_back(o);
        const auto& children = o->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    return out;
}

// Returns the first match in hierarchy order. The full list is built on each call, so the cost
// grows with the scene.
Object* World::Find(std::string_view name, bool includeInactive) const {
    for (Object* o : AllSceneObjects(includeInactive)) {
        if (o->name_ == name)
            return o;
    }
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return sceneBuilders_.contains(name);
}

// Does not load on the spot. With no frames left to wait, the load happens in the first StepLoads
// that finds it at the front of the queue, after any loads requested earlier.
void World::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    if (op)
        op->framesLeft = 0;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered and cannot be loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    // Three frames report 0.3, 0.6 and 0.9, and the fourth does the load. An unknown name gives
    // null, so callers must check the result.
    op->framesLeft = 3;
    loads_.push_back(op);
    return op;
}

void World::UnloadScenes() {
    // Collected first, because destroying changes roots_, and as Refs, because the hooks of one
    // root may destroy another.
    std::vector<Ref<Object>> doomed;
    for (Object* root : roots_) {
        if (root->scene_ != kTemplateScene && root->scene_ != kPersistentScene) {
            doomed.emplace_back(root);
        }
    }
    for (const auto& ref : doomed) {
        if (Object* o = ref.Get())
            DestroyImmediate(o);
    }
}

void World::StepLoads() {
    if (loads_.empty())
        return;
    // One load advances per frame. The shared pointer is copied because the queue entry is erased
    // before the operation is finished.
    const auto op = loads_.front();
    if (op->framesLeft > 0) {
        // Reported progress climbs to 0.9 while loading, 1 when done.
        op->progress_ = 0.9f * static_cast<float>(4 - op->framesLeft) / 3.0f;
        --op->framesLeft;
        return;
    }
    loads_.erase(loads_.begin());
    UnloadScenes();
    // Set before the builder runs, so that the objects it creates without a parent belong to the
    // new scene.
    activeScene_ = nextScene_++;
    activeSceneName_ = op->scene_;
    sceneBuilders_.at(op->scene_)(*this);
    op->progress_ = 1.0f;
    op->done_ = true;
}

// ---------------------------------------------------------------- frame

void World::RunStarts() {
    // A Start may create or enable others; they are started in a further round, before the frame
    // goes on.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        std::vector<Ref<Component>> waiting;
        for (const auto& ref : queue) {
            Component* c = ref.Get();
            if (c == nullptr || c->started_)
                continue;
            if (c->IsDestroying())
                continue;
            if (!c->enabledState_) {
                waiting.push_back(ref);  // starts when it is next enabled
                continue;
            }
            // Both flags and the frame lists are updated before the hook, so the component counts
            // as started while its own Start runs and takes part in this frame's passes.
            c->started_ = true;
            c->startQueued_ = false;
            ListIfRunning(c);
            c->Start();
        }
        for (const auto& ref : waiting) {
            if (Component* c = ref.Get())
                c->startQueued_ = false;
        }
    }
}

void World::DeliverMessages() {
    if (messages_.empty())
        return;
    // Messages sent while these are delivered go to the emptied queue and wait for the next frame.
    auto messages = std::move(messages_);
    messages_.clear();
    for (const Message& m : messages) {
        // Looks among active objects only, and the first of several with the same name receives
        // the message.
        Object* target = Find(m.object);
        if (target == nullptr) {
            Log::Warning("Message " + m.method + " dropped: no active object named '" + m.object +
                         "'");
            continue;
        }
        std::vector<Ref<Component>> components;
        for (const auto& c : target->components_)
            components.emplace_back(c.get());
        bool handled = false;
        // The call stands to the left of the "or", so the remaining components still get the
        // message after one has handled it.
        for (const auto& ref : components) {
            if (Component* c = ref.Get())
                handled = c->OnMessage(m.method, m.argument) || handled;
        }
        if (!handled) {
            Log::Warning("Message " + m.method + " dropped: '" + m.object + "' has no receiver");
        }
    }
}

void World::SendMessage(std::string objectName, std::string method, std::string argument) {
    messages_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

// Components added during the pass wait for the next frame, as with a copy
// of the list; the list itself only shrinks at the end of the frame.
template <class F>
void World::ForEachRunning(FrameHook which, F&& hook) {
    auto& list = frameLists_[which];
    const unsigned char without = WithoutBit(which);
    // The position is kept in visiting_ rather than in a local so that ListIfRunning can shift it
    // when it inserts. There is one per hook, so a pass must not be started again from inside
    // itself.
    std::size_t& i = visiting_[which];
    for (i = 0; i < list.size(); ++i) {
        Component* c = list[i].component.Get();
        // Entries that stopped running are skipped and left in place; removing them here would
        // shift the entries still to come. PruneFrameLists takes them out.
        if (c == nullptr || !c->enabledState_ || !c->started_) {
            frameListsDirty_[which] = true;
            continue;
        }
        hook(*c);
        // Read again: the hook may have destroyed its object or shifted the list.
        c = list[i].component.Get();
        if (c != nullptr && (c->framesWithout_ & without) != 0)
            frameListsDirty_[which] = true;
    }
    i = kNotVisiting;
}

void World::PruneFrameLists() {
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (!frameListsDirty_[h])
            continue;
        frameListsDirty_[h] = false;
        const unsigned char bit = WithoutBit(static_cast<FrameHook>(h));
        std::erase_if(frameLists_[h], [bit](const FrameEntry& e) {
            Component* c = e.component.Get();
            if (c == nullptr)
                return true;
            if (c->enabledState_ && c->started_ && (c->framesWithout_ & bit) == 0)
                return false;
            // Clearing the bit lets ListIfRunning insert the component again when it is next
            // enabled.
            c->inFrameLists_ = static_cast<unsigned char>(c->inFrameLists_ & ~bit);
            return true;
        });
    }
    // This list also holds disabled components, so an entry leaves it only when its component is
    // destroyed.
    if (behavioursDirty_) {
        std::erase_if(behaviours_, [](const Ref<Component>& r) { return r.Get() == nullptr; });
        behavioursDirty_ = false;
    }
}

// The order is the contract for game code: messages and scene loads, then Start, fixed steps,
// Update, routines, LateUpdate, end-of-frame routines and last the destruction of what was queued.
// An object destroyed in Update is therefore still there in LateUpdate.
void World::Frame() {
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(kFrameSeconds);
    // The cap applies before the scale, so a large timeScale can still give a delta above the
    // maximum.
    t.deltaTime = std::min(t.unscaledDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += static_cast<double>(t.deltaTime);
    t.unscaledTime += kFrameSeconds;
    t.realtimeSinceStartup += kFrameSeconds;

    DeliverMessages();
    StepLoads();
    // Loops over a copy, so a system added by a callback does not upset the loop and joins at the
    // next stage.
    for (WorldSystem* s : std::vector<WorldSystem*>(systemOrder_))
        s->EarlyFrame();
    RunStarts();

    t.fixedAccumulator += static_cast<double>(t.deltaTime);
    const double fixed = static_cast<double>(t.fixedDeltaTime);
    // Leftover time carries over. With 1/60 s frames and 0.02 s steps the first frame runs none
    // and the next five run one each. The small tolerance keeps a rounding error from delaying a
    // due step by a frame. The step must be above zero or the loop would not end.
    while (t.fixedAccumulator + 1e-9 >= fixed) {
        t.fixedAccumulator -= fixed;
        t.fixedTime += fixed;
        // Makes Time report the fixed clock to everything called during the step.
        t.inFixedStep = true;
        for (WorldSystem* s : std::vector<WorldSystem*>(systemOrder_))
            s->FixedStep(t.fixedDeltaTime);
        ForEachRunning(kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        t.inFixedStep = false;
    }

    ForEachRunning(kUpdateHook, [](Component& c) { c.Update(); });
    routines_.RunAfterUpdate();
    for (WorldSystem* s : std::vector<WorldSystem*>(systemOrder_))
        s->AfterRoutines();
    ForEachRunning(kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
    routines_.RunEndOfFrame();
    // Runs after the last hooks of the frame and before the cleanup below, which drops what the
    // destruction left behind.
    ProcessDestroyQueue();
    routines_.Compact();
    PruneFrameLists();
    for (WorldSystem* s : std::vector<WorldSystem*>(systemOrder_))
        s->EndFrame();
}

void World::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void World::SetPaused(bool paused) {
    // Copied because a hook may register components. Enabled components are told even if they have
    // not started yet; frames are not held back here.
    const auto snapshot = behaviours_;
    for (const auto& ref : snapshot) {
        Component* c = ref.Get();
        if (c != nullptr && c->enabledState_)
            c->OnApplicationPause(paused);
    }
}

void World::Quit() {
    if (quitRequested_)
        return;
    // Set before the hooks, so a component that calls Quit from its own hook does not start a
    // second round. Nothing is destroyed here.
    quitRequested_ = true;
    const auto snapshot = behaviours_;
    for (const auto& ref : snapshot) {
        Component* c = ref.Get();
        if (c != nullptr && c->enabledState_)
            c->OnApplicationQuit();
    }
}

}  // namespace engine
