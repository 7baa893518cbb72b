/*
 * Joins the built-in unlock with the player's own, stored as 1 or 0 in PrefManager.
 */
#include "hub/ItemChooser/ItemUISO.h"

#include "hub/BaseLib/PrefManager.h"

bool ItemUISO::IsUnlocked() const { return _isUnlocked || PrefManager::GetInt(UnlockKey(), 0) == 1; }

void ItemUISO::set_IsUnlocked(bool value) { PrefManager::SetInt(UnlockKey(), value ? 1 : 0); }
