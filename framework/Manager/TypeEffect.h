#pragma once

// The kinds of pooled visual effects.
enum class TypeEffect { Eff_SugarCollisionWater = 0, Eff_EatHulu = 1, Eff_AddFirstHuluToStick = 2, Eff_AddOtherHuluToStick = 3 };
