#pragma once
// A marker that box templates carry between connected sides; nothing reads it.

#include "engine/core/Component.h"

class SideConnection : public engine::Component {
  public:
    SideConnection() = default;
    SideConnection(const SideConnection&) = default;
};
