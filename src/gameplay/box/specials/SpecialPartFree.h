#pragma once
// What a special box content (coins and gems, wrench, pet, bomb) does when
// the foam bursts: the box starts it with Execute and waits for Done. The
// contents' own routines come with the special contents; this is their base.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class SpecialPartFree : public engine::Component {
  public:
    SpecialPartFree() = default;
    SpecialPartFree(const SpecialPartFree&) = default;

    // False from Execute until the content has finished.
    bool Done() const { return done; }
    // Starts ExecuteCo on this component. A content that cannot run (its
    // object is inactive) is done at once, so the box never waits for it.
    void Execute();

  protected:
    virtual engine::Routine ExecuteCo() = 0;

    bool done = false;
};
