/*
 * Builds the framework's two manager scenes in code and registers the builders by scene name. The
 * persistent scene holds the data, haptic, loading, fade, audio and gameplay managers; the
 * gameplay-managers scene holds the GlobalTaskController. Managers are wired together mainly
 * through channel assets looked up by name, so two of them given the same ChannelNames entry can
 * talk without knowing each other. Small helpers make the full-screen canvases and coloured
 * rectangles that the fade and loading covers are built from.
 */
#include "framework/SceneManagement/FrameworkScenes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Events/AudioCueEventChannelSO.h"
#include "framework/Events/BoolEventChannelSO.h"
#include "framework/Events/FloatEventChannelSO.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Events/FadeChannelSO.h"
#include "framework/Events/IntEventChannelSO.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/Manager/GlobalTaskController.h"
#include "framework/Manager/HapticManager.h"
#include "framework/SceneManagement/FadeManager.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "framework/SceneManagement/LoadingScreenManager.h"
#include "framework/SceneManagement/SceneLoader.h"
#include "framework/SceneManagement/SceneNames.h"

using engine::GetAsset;

namespace framework {

namespace {

// The type and the name together pick the asset, so both ends of a connection have to ask with the
// same pair, as SceneLoader and FadeManager do for ChannelNames::Fade.
template <class T>
T* Channel(const char* name) {
    return GetAsset<T>(name);
}

// Makes a child that fills its parent: the anchors sit on the parent's opposite corners and zero
// offsets leave no margin. Callers that want a smaller area move the anchors afterwards, and the
// zero offsets make the rectangle follow them exactly.
engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->ReplaceTransform<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
    return rt;
}

// A higher order draws on top: the fade cover at 1000 hides the loading screen at 900, so a fade
// can also cover the switch to and from that screen.
engine::GameObject* ScreenCanvas(engine::Scene& scene, const char* name, int order) {
    auto* go = scene.CreateGameObject(name);
    go->ReplaceTransform<engine::RectTransform>();
    go->AddComponent<engine::Canvas>([order](engine::Canvas& c) { c.sortingOrder = order; });
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

engine::Graphic* Fill(engine::RectTransform* rt, engine::Color color) {
    return rt->gameObject()->AddComponent<engine::Graphic>([color](engine::Graphic& g) {
        g.set_color(color);
        // These rectangles are decoration, so they must not catch pointer input. The fade image
        // covers the whole screen even at alpha 0 and would otherwise block every button below it.
        g.raycastTarget = false;
    });
}

void BuildFade(engine::Scene& scene) {
    auto* canvas = ScreenCanvas(scene, "FadeCanvas", 1000);
    // Starts transparent, which matches the initial colour stored in FadeManager.
    auto* image = Fill(Stretched("FadeImage", canvas->transform()), engine::Color(0, 0, 0, 0));
    canvas->AddComponent<FadeManager>([image](FadeManager& f) {
        f._fadeChannelSO = Channel<FadeChannelSO>(ChannelNames::Fade);
        f._imageComponent = image;
    });
}

// Builds an overlay with a background and a progress bar, and the manager that is given both. The
// manager sits on the root and not on the overlay, because the overlay starts inactive and a
// component on it would be inactive too.
void BuildLoadingScreen(engine::Scene& scene) {
    auto* root = scene.CreateGameObject("LoadingScreenManager");
    auto* overlay = ScreenCanvas(scene, "LoadingInterface", 900);
    overlay->transform()->SetParent(root->transform(), false);
    Fill(Stretched("Background", overlay->transform()), engine::Color::FromHex("#2B2D42"));
    auto* bar = Stretched("ProgressBar", overlay->transform());
    // Spans 10% to 90% of the width and 20% to 22% of the height of the screen, so it scales with
    // any resolution.
    bar->SetAnchors({0.1f, 0.2f}, {0.9f, 0.22f});
    Fill(bar, engine::Color::FromHex("#1D1D2C"));
    auto* fill = Stretched("ProgressFill", bar);
    // Left and right anchors are both 0, so the fill has no width and the bar starts empty. Moving
    // the right anchor to 0.5 would fill half of the bar, since the fill is a child of it.
    fill->SetAnchors({0, 0}, {0, 1});
    Fill(fill, engine::Color::FromHex("#FF4D6D"));
    overlay->SetActive(false);
    root->AddComponent<LoadingScreenManager>([overlay, fill](LoadingScreenManager& m) {
        m._ToggleLoadingScreen = Channel<BoolEventChannelSO>(ChannelNames::ToggleLoadingScreen);
        m.loadingInterface = overlay;
        m._progressLoading = fill;
    });
}

// Listed in the order of the TypeSound values, because the position is cast to that enum: entry 0
// is SFX_Click and entry 7 is SFX_Ring. A new sound needs its name at the matching position and a
// higher loop limit in BuildAudio.
const char* const kTypeSoundNames[] = {"SFX_Click", "SFX_Win",         "SFX_Lose",           "SFX_Switch",
                                        "SFX_Pop",   "SFX_SendMessage", "SFX_ReceiveMessage", "SFX_Ring"};

// Prepares a named audio configuration that plays through the first mixer group matching the given
// name. When no group matches, the output already set on the asset stays. A blend of 0 is flat
// sound and 1 is fully positional.
AudioConfigurationSO* Config(const char* name, const char* group, float spatialBlend) {
    auto* c = GetAsset<AudioConfigurationSO>(name);
    auto& mixer = engine::Engine::Current().GetSystem<engine::AudioSystem>().mixer();
    auto groups = mixer.FindMatchingGroups(group);
    if (!groups.empty()) c->OutputAudioMixerGroup = groups.front();
    c->SpatialBlend = spatialBlend;
    return c;
}

void BuildAudio(engine::Scene& scene) {
    auto* factory = GetAsset<SoundEmitterFactorySO>("SoundEmitterFactory");
    auto* pool = GetAsset<SoundEmitterPoolSO>("SoundEmitterPool");
    // The pool makes new emitters through its factory, so this is set before the AudioManager that
    // receives the pool is created.
    pool->_factory = factory;
    scene.CreateGameObject("AudioManager")->AddComponent<AudioManager>([pool](AudioManager& a) {
        a._pool = pool;
        a._SFXEventChannel = Channel<AudioCueEventChannelSO>(ChannelNames::SFX);
        a._musicEventChannel = Channel<AudioCueEventChannelSO>(ChannelNames::Music);
        a._onChangeMaster = Channel<FloatEventChannelSO>(ChannelNames::MasterVolume);
        a._onChangeMusic = Channel<FloatEventChannelSO>(ChannelNames::MusicVolume);
        a._onChangeSound = Channel<FloatEventChannelSO>(ChannelNames::SFXVolume);
        a.audioMixer = &engine::Engine::Current().GetSystem<engine::AudioSystem>().mixer();
    });
    // SoundManager and AudioManager get the same SFX and Music cue channels, which is their only
    // link here.
    scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>([](SoundManager& m) {
        m._playSFXOn = Channel<AudioCueEventChannelSO>(ChannelNames::SFX);
        m._playMusicOn = Channel<AudioCueEventChannelSO>(ChannelNames::Music);
        // Both configurations go to the SFX group and differ in the spatial blend, so one volume
        // setting covers flat and positional effects.
        m._audioConfig = Config("AudioConfig_SFX", "SFX", 0.0f);
        m._audioConfig_3D = Config("AudioConfig_SFX_3D", "SFX", 1.0f);
        for (int i = 0; i < 8; ++i)
            m._mapper[static_cast<TypeSound>(i)] =
                engine::Resources::Load<AudioCueSO>(std::string("AudioCues/") + kTypeSoundNames[i]);
    });
}

// Completes the two scene assets first, since SceneLoader and GamePlayManager are handed them
// below, then creates the managers one by one.
void BuildPersistentManagers(engine::Scene& scene) {
    auto* gameplayManagers = GetAsset<GameSceneSO>(SceneNames::GameplayManagers);
    // Written unconditionally, because this scene is defined by the code alone.
    gameplayManagers->sceneReference = SceneNames::GameplayManagers;
    gameplayManagers->sceneType = GameSceneSO::GameSceneType::GameCommon;
    auto* hub = GetAsset<GameplaySO>(SceneNames::Hub);
    // The hub's reference is filled in only when blank, so one that was set earlier wins.
    if (hub->sceneReference.empty()) hub->sceneReference = SceneNames::Hub;

    scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
    scene.CreateGameObject("HapticManager")->AddComponent<HapticManager>();
    scene.CreateGameObject("SceneLoader")->AddComponent<SceneLoader>([gameplayManagers](SceneLoader& l) {
        l._gamecommonScene = gameplayManagers;
        l._loadGamePlay = Channel<LoadEventChannelSO>(ChannelNames::LoadGameplay);
        l._loadMenu = Channel<LoadEventChannelSO>(ChannelNames::LoadMenu);
        l._coldStartupLocation = Channel<LoadEventChannelSO>(ChannelNames::ColdStartupLocation);
        l._fadeChannelSO = Channel<FadeChannelSO>(ChannelNames::Fade);
        l._toggleLoadingScreen = Channel<BoolEventChannelSO>(ChannelNames::ToggleLoadingScreen);
        l._onSceneReady = Channel<VoidEventChannelSO>(ChannelNames::SceneReady);
    });
    BuildFade(scene);
    BuildLoadingScreen(scene);
    BuildAudio(scene);
    // Shares the LoadGameplay and SceneReady channels with SceneLoader, so neither needs a pointer
    // to the other. The hub becomes its initial gameplay scene.
    scene.CreateGameObject("GamePlayManager")->AddComponent<GamePlayManager>([hub](GamePlayManager& g) {
        g._onLoadGamePlay = Channel<LoadEventChannelSO>(ChannelNames::LoadGameplay);
        g._gameplaySceneSO = hub;
        g._onGameReady = Channel<VoidEventChannelSO>(ChannelNames::SceneReady);
        g._onModeChanged = Channel<IntEventChannelSO>(ChannelNames::ModeChanged);
        g._onGamePaused = Channel<BoolEventChannelSO>(ChannelNames::GamePaused);
        g._onWebCamDisabled = Channel<BoolEventChannelSO>(ChannelNames::WebCamDisabled);
        g._onGameLoad = Channel<VoidEventChannelSO>(ChannelNames::GameLoad);
        g._onGameStart = Channel<VoidEventChannelSO>(ChannelNames::GameStart);
        g._onGameWin = Channel<VoidEventChannelSO>(ChannelNames::GameWin);
        g._onGameLose = Channel<VoidEventChannelSO>(ChannelNames::GameLose);
        g._onGameRevive = Channel<VoidEventChannelSO>(ChannelNames::GameRevive);
        g._onGameReload = Channel<VoidEventChannelSO>(ChannelNames::GameReload);
        g._onGameQuit = Channel<VoidEventChannelSO>(ChannelNames::GameQuit);
        g._onChangeCoin = Channel<VoidEventChannelSO>(ChannelNames::ChangeCoin);
    });
}

// A scene of its own, which SceneLoader knows through the asset assigned to _gamecommonScene.
void BuildGameplayManagers(engine::Scene& scene) {
    scene.CreateGameObject("GlobalTaskController")->AddComponent<GlobalTaskController>();
}

}  // namespace

// Has to run before either scene is loaded by name, as the name is all that GameSceneSO passes to
// the SceneManager.
void RegisterScenes() {
    engine::SceneManager::Register(SceneNames::PersistentManagers, &BuildPersistentManagers);
    engine::SceneManager::Register(SceneNames::GameplayManagers, &BuildGameplayManagers);
}

}  // namespace framework
