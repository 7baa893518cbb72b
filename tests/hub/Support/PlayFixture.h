/*
 * Gives a test a working GamePlayManager and a readable history of its start, win and lose
 * channels. The constructor wires the manager to named assets, then listens on the same assets, so
 * raised fills up in call order. A Harness should exist first, since game objects are created
 * here.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "framework/Manager/GamePlayManager.h"

// A game-state manager wired to channel assets, and the order the play channels were raised in.
struct PlayFixture {
    GamePlayManager* gpm = nullptr;
    std::vector<std::string> raised;

    PlayFixture() {
        using engine::GetAsset;
        // The channels are assigned in the builder callback, so they are set as part of adding the
        // component.
        gpm = engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>([](GamePlayManager& g) {
            g._onLoadGamePlay = GetAsset<LoadEventChannelSO>("load");
            g._onGamePaused = GetAsset<BoolEventChannelSO>("paused");
            g._onWebCamDisabled = GetAsset<BoolEventChannelSO>("webcamOff");
            g._onGameStart = GetAsset<VoidEventChannelSO>("start");
            g._onGameWin = GetAsset<VoidEventChannelSO>("win");
            g._onGameLose = GetAsset<VoidEventChannelSO>("lose");
        });
        // The listeners keep a pointer to this fixture, so it must stay in place while the
        // channels can be raised. n points to a string literal and stays valid after the loop.
        for (const char* n : {"start", "win", "lose"})
            GetAsset<VoidEventChannelSO>(n)->OnEventRaised.Add([this, n] { raised.push_back(n); });
    }

    // A catalogue record whose scene exists as an asset.
    static MiniGameSO* Game(const std::string& name) {
        // Assets are shared by name, so a second call with the same name returns and refills the
        // same record.
        auto* g = engine::GetAsset<MiniGameSO>(name);
        g->gameName = name;
        auto* scene = engine::GetAsset<GameplaySO>(name + "Scene");
        scene->sceneReference = name + "Scene";
        g->sceneData = scene;
        return g;
    }
};
