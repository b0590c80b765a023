#pragma once
// Everything of engine/tween in one include.

#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
