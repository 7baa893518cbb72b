#pragma once

// The setting a switch controls.
enum class TypeToogle { ToggleMusic = 0, ToggleSound = 1, ToggleHapic = 2, ToggleMasterSound = 3, ToggleFlash = 4 };
