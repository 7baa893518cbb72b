/*
 * Draws a random float between min and max through engine::Random.
 */
#include "hub/VarnelLib/RangeFloat.h"

#include "engine/core/Random.h"

namespace Varnel {

float RangeFloat::GetRandomValue() const { return engine::Random::Range(min, max); }

}  // namespace Varnel
