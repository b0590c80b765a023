#pragma once
// Marks an item template whose parts never enter the build area (the special
// items): its presence is all there is to it.

#include "engine/core/Component.h"

class NoBuildItem : public engine::Component {};
