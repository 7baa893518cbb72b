#pragma once

namespace framework {

// Registers the persistent-managers and gameplay-managers scene builders.
void RegisterScenes();

}  // namespace framework
