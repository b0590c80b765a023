#pragma once
// A promise with one continuation, and combinators over several promises that
// look at them once a frame (through the game timer).

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Kz {

class Promise : public std::enable_shared_from_this<Promise> {
    struct Made {};

  public:
    enum class Status { None = 0, Pending = 1, Resolved = 2, Rejected = 3 };
    using Ptr = std::shared_ptr<Promise>;
    using Values = std::vector<std::any>;
    using ResolveCallback = std::function<void(const Values&)>;
    using Handler = std::function<void(ResolveCallback resolve, ResolveCallback reject)>;

    explicit Promise(Made) {}

    static Ptr Create() { return std::make_shared<Promise>(Made{}); }
    // Runs `handler` at once with this promise's resolve and reject.
    static Ptr Create(Handler handler);

    // The continuation; told at once when this promise has settled already.
    Ptr Then(ResolveCallback resolve, ResolveCallback reject = {});
    Ptr Then(Handler handler);

    // Resolves once every promise's whole chain has resolved; rejects once one
    // of them has been rejected, since it can then never resolve.
    static Ptr All(std::vector<Ptr> promises);
    // Resolves once `count` (1 … size) chains have resolved; rejects once too
    // few are left to get there. Null for no promises.
    static Ptr Any(std::vector<Ptr> promises) { return Any(1, std::move(promises)); }
    static Ptr Any(int count, std::vector<Ptr> promises);

    void resolve(const Values& values);
    void reject(const Values& values);

    Status status() const { return status_; }
    // This promise and every continuation down the chain have resolved.
    bool isResolvedRecursive() const;
    // Some promise of the chain was rejected.
    bool isRejectedRecursive() const;

  private:
    void Begin();
    // Settles from a parent: runs the handler, or takes the parent's status.
    void StartFrom(Status parentStatus, const Values& values);
    void Report();
    static Ptr Watch(std::vector<Ptr> promises, std::size_t count);

    Status status_ = Status::None;
    Ptr thenPromise;
    ResolveCallback actResolve;
    ResolveCallback actReject;
    Handler handler;
    Values paras;
};

}  // namespace Kz
