#pragma once
// Event<Args...>: a list of handlers with an identity. A member handler is
// known by its target (a Ref) and its method, so removing "the same handler"
// works with a freshly made one; duplicates are allowed. A notification works
// on a snapshot of the list and skips handlers whose target is gone.
// Copying an event inside Instantiate remaps targets inside the copied tree.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {

// Identity of a handler: target plus method. Free handlers have a unique id.
struct HandlerIdentity {
    std::type_index methodType = typeid(void);
    std::array<unsigned char, 16> method{};
    std::uint64_t freeId = 0;

    friend bool operator==(const HandlerIdentity& a, const HandlerIdentity& b) {
        return a.methodType == b.methodType && a.method == b.method && a.freeId == b.freeId;
    }
};

namespace detail {
std::uint64_t NextFreeHandlerId();

template <class M>
HandlerIdentity MethodIdentity(M method) {
    static_assert(sizeof(M) <= 16, "member function pointer too large");
    HandlerIdentity id;
    id.methodType = typeid(M);
    std::memcpy(id.method.data(), &method, sizeof(M));
    return id;
}
}  // namespace detail

template <class... Args>
class Handler {
  public:
    Handler() = default;

    // A member handler: the target is kept by handle. The method may be inherited: the
    // class is taken from the method, so a subclass target converts.
    template <class T, class R>
    Handler(std::type_identity_t<T>* target, R (T::*method)(Args...))
        : target_(target),
          hasTarget_(true),
          identity_(detail::MethodIdentity(method)),
          call_([method](Entity* e, Args... args) {
              (static_cast<T*>(e)->*method)(std::forward<Args>(args)...);
          }) {}

    // A free handler; it equals only its own copies.
    explicit Handler(std::function<void(Args...)> fn) : freeFn_(std::move(fn)) {
        identity_.freeId = detail::NextFreeHandlerId();
    }

    // A free handler owned by an entity: skipped once the owner is gone.
    Handler(Entity* owner, std::function<void(Args...)> fn)
        : target_(owner), hasTarget_(owner != nullptr), freeFn_(std::move(fn)) {
        identity_.freeId = detail::NextFreeHandlerId();
    }

    bool IsAlive() const { return !hasTarget_ || target_.Get() != nullptr; }
    Entity* Target() const { return target_.Get(); }

    void operator()(Args... args) const {
        Entity* target = target_.Get();
        if (hasTarget_ && target == nullptr)
            return;
        if (call_) {
            call_(target, std::forward<Args>(args)...);
        } else if (freeFn_) {
            freeFn_(std::forward<Args>(args)...);
        }
    }

    // Same target and same method (or the same free handler).
    friend bool operator==(const Handler& a, const Handler& b) {
        return a.hasTarget_ == b.hasTarget_ && a.target_.Key() == b.target_.Key() &&
               a.identity_ == b.identity_;
    }

  private:
    Ref<Entity> target_;
    bool hasTarget_ = false;
    HandlerIdentity identity_;
    std::function<void(Entity*, Args...)> call_;
    std::function<void(Args...)> freeFn_;
};

template <class... Args>
class Event {
  public:
    using HandlerType = Handler<Args...>;

    void AddListener(HandlerType handler) { handlers_.push_back(std::move(handler)); }
    template <class T, class R>
    void AddListener(std::type_identity_t<T>* target, R (T::*method)(Args...)) {
        handlers_.emplace_back(target, method);
    }

    // Removes every subscription equal to the handler (same target and method).
    void RemoveListener(const HandlerType& handler) {
        std::erase_if(handlers_, [&](const HandlerType& h) { return h == handler; });
    }
    template <class T, class R>
    void RemoveListener(std::type_identity_t<T>* target, R (T::*method)(Args...)) {
        RemoveListener(HandlerType(target, method));
    }
    void RemoveAllListeners() { handlers_.clear(); }

    bool Contains(const HandlerType& handler) const {
        for (const auto& h : handlers_) {
            if (h == handler)
                return true;
        }
        return false;
    }
    std::size_t ListenerCount() const { return handlers_.size(); }

    // Calls the handlers as they stood when the call began; a handler whose
    // target is destroyed meanwhile is skipped.
    void Invoke(Args... args) const {
        if (handlers_.empty())
            return;
        const std::vector<HandlerType> snapshot = handlers_;
        for (const auto& h : snapshot)
            h(args...);
    }

  private:
    std::vector<HandlerType> handlers_;
};

}  // namespace engine
