#pragma once
// Hosts the routine classes of the level loop, one component per class on
// the runner's own object, made on first use and kept for the whole run.

#include <concepts>
#include <functional>
#include <typeindex>
#include <utility>

#include "base/util/Singleton.h"
#include "gameplay/level/TavrelRoutine.h"

class TavrelRoutineRunner : public Tavrel::Base::Singleton<TavrelRoutineRunner> {
  public:
    // Runs the routine class R with `data` and returns its component; the
    // callback (may be empty) is called once when the run ends.
    template <class R, class M>
    requires std::derived_from<R, TavrelRoutine<M>> R* StartRoutine(
        M data, std::function<void()> callback = {});

  private:
    // The component of exactly that class on the runner's object, or null.
    engine::Component* FindRoutine(std::type_index type) const;
};

template <class R, class M>
requires std::derived_from<R, TavrelRoutine<M>> R* TavrelRoutineRunner::StartRoutine(
    M data, std::function<void()> callback) {
    R* routine = static_cast<R*>(FindRoutine(typeid(R)));
    if (routine == nullptr)
        routine = gameObject().AddComponent<R>();
    routine->Execute(std::move(data), std::move(callback));
    return routine;
}
