/*
 * Saves 1 under the tutorial key, then applies the shared flag.
 */
#include "framework/Kit/HideShowUIChecker.h"

#include "engine/persist/SaveStore.h"

void HideShowUIChecker::Start() {
    engine::SaveStore::Default().Save(kTutState, 1);
    Apply();
}
