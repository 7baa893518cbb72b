/*
 * Keeps one string under a fixed key in the default store; GamePlayManager writes it each time it
 * loads a game.
 */
#include "framework/Manager/CommonSaveVariable.h"

#include "engine/persist/SaveStore.h"

std::string CommonSaveVariable::NameMinigameJustPlay() {
    return engine::SaveStore::Default().Load<std::string>(KEY_JUST_PLAY, "");
}

void CommonSaveVariable::SetNameMinigameJustPlay(const std::string& name) {
    engine::SaveStore::Default().Save(KEY_JUST_PLAY, name);
}
