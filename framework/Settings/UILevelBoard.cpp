/*
 * Rewrites the level label whenever the ready channel fires while the board is enabled; a stored
 * level of 4 reads LEVEL 5, and no data manager gives LEVEL 1.
 */
#include "framework/Settings/UILevelBoard.h"

#include <string>

#include "framework/Manager/DataManager.h"

void UILevelBoard::OnEnable() {
    if (_onGameReady) _onGameReady->OnEventRaised.Add(this, &UILevelBoard::OnGameReady);
}

void UILevelBoard::OnDisable() {
    if (_onGameReady) _onGameReady->OnEventRaised.Remove(this, &UILevelBoard::OnGameReady);
}

void UILevelBoard::OnGameReady() {
    auto* dm = DataManager::I();
    int level = dm ? dm->SaveData().Level : 0;
    if (_tmpLevel) _tmpLevel->text = "LEVEL " + std::to_string(level + 1);
}
