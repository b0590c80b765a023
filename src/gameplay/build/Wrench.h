#pragma once
// The wrench pickup: a marker on the object of a won wrench, which flies to
// the auto-build button and counts as one more wrench.

#include "engine/core/Component.h"

class Wrench : public engine::Component {
  public:
    Wrench() = default;
    Wrench(const Wrench&) = default;
};
