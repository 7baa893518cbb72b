#pragma once

namespace engine {

// How time outside a curve's or clip's range maps back into it.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace engine
