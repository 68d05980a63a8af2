#pragma once
// The maths module in one include.
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Rounding.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
