#pragma once
// A hook in the fold attempt of a flap that never changes a fold: it never
// wants to run. Templates may still carry it with its authored list.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoxSide;

class NotIfFoldedSideBehaviour : public engine::Component {
  public:
    NotIfFoldedSideBehaviour() = default;
    NotIfFoldedSideBehaviour(const NotIfFoldedSideBehaviour&) = default;

    bool WillExecute() const { return false; }
    void Execute() {}

    std::vector<engine::Ref<BoxSide>> canNotBeFolded;  // authored, never read
};
