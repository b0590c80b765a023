#pragma once
// Marks the widget of the rotate hint.

#include "engine/core/Component.h"

class IngameRotateTutorial : public engine::Component {};
