#pragma once
// Everything of engine/math in one include. Conventions: see Types.h.

#include "engine/math/Bounds.h"
#include "engine/math/CameraProjection.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"
