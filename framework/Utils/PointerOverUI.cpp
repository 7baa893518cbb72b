/*
 * Hands the finger id unchanged to the engine's event system and returns its answer.
 */
#include "framework/Utils/PointerOverUI.h"

#include "engine/ui/EventSystem.h"

bool IsPointerOverUI(int fingerId) { return engine::EventSystem::IsPointerOverGameObject(fingerId); }
