/*
 * Builds the number-wall runner's scene in code: runner, follow camera, HUD, panels and level
 * controller. BuildSoundChallengeScene creates the runner first because the camera follower and
 * the controller both hold references to it, and the hint card before the panels because the Play
 * button is placed on it. The controller comes last and receives the player, the volume bar, the
 * gameplay panel and the hint. Courses are not built here: each level is queued as a Prefab whose
 * callback calls CourseBuilder.
 */
#include "games/voice/SoundChallenge/SoundChallengeScene.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Shared/MiniGameScene.h"
#include "games/voice/SoundChallenge/CourseBuilder.h"
#include "games/voice/SoundChallenge/PanelGameplaySC.h"
#include "games/voice/SoundChallenge/Player.h"
#include "games/voice/SoundChallenge/Shapes.h"
#include "games/voice/SoundChallenge/SoundChallenge.h"
#include "games/voice/SoundChallenge/SoundChallengeData.h"
#include "hub/Hud/UIVolumeBar.h"
#include "hub/Scenes/HubUiKit.h"
#include "hub/Visual/CameraFollowerQuilloFoward.h"

using namespace engine;
using K = HubUiKit;

namespace MiniGames::SoundChallenge {

namespace {
// The emoji are spelled as byte escapes, so the literals do not depend on the encoding of the
// source file.
const char* const kMic = "\xF0\x9F\x8E\xA4";
const char* const kHeart = "\xE2\x9D\xA4\xEF\xB8\x8F";
const char* const kWhiteHeart = "\xF0\x9F\xA4\x8D";
// Used both for the camera's starting position and for the follower's offset, so the two cannot
// drift apart when the framing is tuned.
const Vector3 kCameraOffset(0, 4.6f, -6.4f);

// Makes a one-shot particle effect under parent and returns it unplayed; whoever holds the pointer
// has to start it. Each particle takes a colour between from and to.
ParticleSystem* Burst(Transform* parent, const char* name, Vector3 pos, Color from, Color to, int count) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    return go->AddComponent<ParticleSystem>([&](ParticleSystem& p) {
        p.looping = false;
        p.playOnAwake = false;
        p.duration = 0.2f;
        // With no continuous rate, the single burst at time 0 is the only emission, so count is
        // the number of particles per play.
        p.rateOverTime = 0;
        p.bursts = {{0.0f, count}};
        p.startLifetime = {0.5f, 0.9f};
        p.startSpeed = {3.0f, 6.0f};
        p.startSize = {0.12f, 0.28f};
        p.startColor = from;
        p.startColorMax = to;
        p.gravityModifier = 0.8f;
        p.shape = ParticleShape::Circle;
        p.shapeRadius = 0.4f;
        // World space leaves the particles where they were emitted while the runner, their parent,
        // moves on.
        p.simulationSpace = ParticleSystemSimulationSpace::World;
        p.sprite = SpriteFactory::Circle(32, Color::white());
        p.SetSizeOverLifetime(1.0f, 0.2f);
        p.sortingOrder = 5;
    });
}

// Assembles the bar from the outside in and hands its moving parts to a UIVolumeBar: the fill
// image, the microphone picture and nine rings.
UIVolumeBar* BuildVolumeBar(Transform* canvas) {
    // A tall bar at the right edge: the voice power from the microphone at the
    // bottom up to 9 at the top, one mark per number.
    constexpr float kH = 860, kW = 96;
    // The x offset is a 48-unit margin plus half of the 140-unit width. The extra 180 of height is
    // room around the track for the microphone and the end marks.
    auto* root = K::Rect(canvas, "VolumeBar", {1, 0.5f}, {-48 - 70, -40}, {140, kH + 180});
    auto* card = K::Rect(root, "Card", {0.5f, 0.5f}, {0, 0}, {140, kH + 180});
    K::Card(card, Color::white(), 40.0f, true);  // the HUD's cards never fade
    // Raised by 40, the track spans -390 to 470 inside a card spanning -520 to 520, which leaves
    // 130 units below it for the microphone and 50 above.
    auto* track = K::Rect(card, "Track", {0.5f, 0.5f}, {0, 40}, {kW * 0.5f, kH});
    K::Fill(track, Color(0.11f, 0.11f, 0.17f, 0.15f), SpriteFactory::RoundedRectangle(48, 120, 24, Color::white()));
    auto* fillRt = K::Stretch(track, "Fill");
    auto* fill = fillRt->gameObject()->AddComponent<Image>([](Image& i) {
        i.sprite = SpriteFactory::VerticalGradient(48, 860, Color::FromHex("#06D6A0"), Color::FromHex("#FF4D6D"));
        i.type = Image::Type::Filled;
        i.fillMethod = FillMethod::Vertical;
        i.raycastTarget = false;
        // The bar starts empty; the gradient is revealed from one end as the fill amount grows.
        i.set_fillAmount(0);
    });
    std::vector<Ref<Image>> marks;
    for (int n = 1; n <= 9; ++n) {
        // Number n sits at n tenths of the track, measured from its lower end with the track's own
        // 40 offset: 1 is at 40 - 430 + 86 = -304, 5 at the centre (40) and 9 at 384. A fill
        // amount of n / 10 therefore ends at the centre of mark n. Change this together with the
        // track's offset or height.
        float y = 40 - kH * 0.5f + kH * (n / 10.0f);
        auto* mark = K::Rect(card, "Mark" + std::to_string(n), {0.5f, 0.5f}, {0, y}, {120, 72});
        auto* ring = K::Fill(mark, Shapes::NumberColor(n), SpriteFactory::Circle(96, Color::white()));
        ring->preserveAspect = true;
        // Rings start hidden, leaving just the digits visible. They are stored in number order, so
        // the ring for n is at index n - 1.
        ring->set_enabled(false);
        marks.emplace_back(ring);
        K::Label(card, "Tick" + std::to_string(n), std::to_string(n), 40, K::TextOnLight(), true, {0.5f, 0.5f}, {0, y},
                 {120, 72});
    }
    auto* mic = K::Picture(card, "Mic", SpriteFactory::Emoji(kMic, 128), {0.5f, 0}, {0, 60}, {84, 84});
    return root->gameObject()->AddComponent<UIVolumeBar>([&](UIVolumeBar& v) {
        v._progressImage = fill;
        v._microImage = mic;
        v._milestoneImages = marks;
    });
}
}  // namespace

// Builds nine complete figures up front and stores them in number order, so changing number can be
// a matter of switching which one is active. The collider, rigidbody and effects sit on the parent
// object and are shared by all the looks.
GameObject* BuildRunner(Scene& scene) {
    auto* go = scene.CreateGameObject("Player");
    go->set_tag("Player");
    std::vector<Ref<GameObject>> looks;
    for (int n = 1; n <= 9; ++n) {
        CharacterStyle style;
        style.body = Shapes::NumberColor(n);
        // The limbs are the body colour at 55% brightness, with alpha kept at 1.
        style.limbs = Color(style.body.r * 0.55f, style.body.g * 0.55f, style.body.b * 0.55f, 1);
        style.height = 1.5f + 0.06f * n;  // bigger numbers stand a little taller
        auto* look = CharacterBuilder::Build("Look" + std::to_string(n), style, go->transform());
        // The number on the runner's back, where the camera sees it.
        Shapes::NumberBadge(look->transform(), "Badge", n, Vector3(0, style.height * 0.56f, -0.42f), 0.78f,
                            Color::white(), style.body);
        // The runner begins as number 1. The figure for n is at index n - 1, and the other eight
        // stay inactive.
        look->SetActive(n == 1);
        looks.emplace_back(look);
    }
    // One box for every look, reaching from the ground (0.9 - 0.9) to 1.8. It does not follow the
    // figures' heights, which run from 1.56 for number 1 to 2.04 for number 9, so collisions are
    // the same whatever the number.
    go->AddComponent<BoxCollider>([](BoxCollider& b) {
        b.set_center(Vector3(0, 0.9f, 0));
        b.set_size(Vector3(1.0f, 1.8f, 0.6f));
    });
    auto* body = go->AddComponent<Rigidbody>([](Rigidbody& r) {
        // Without gravity and with X, Y and rotation frozen, the body can only travel along Z.
        // Hitting a wall cannot tip the runner over or push it off the lane.
        r.set_useGravity(false);
        r.set_constraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                          RigidbodyConstraints::FreezePositionY);
    });
    auto* pass = Burst(go->transform(), "FxPass", Vector3(0, 1.6f, 1.2f), Color::FromHex("#FFB703"),
                       Color::FromHex("#06D6A0"), 40);
    auto* bump = Burst(go->transform(), "FxBump", Vector3(0, 1.0f, 0.6f), Color::white(), Color::FromHex("#ADB5BD"), 18);
    auto* data = Resources::Load<SoundChallengeData>("SoundChallenge/SoundChallengeData");
    // The initialiser captures locals by reference, so it is only valid while this function is
    // running and must not be kept for later.
    go->AddComponent<Player>([&](Player& p) {
        p._bodies = looks;
        p._body = body;
        // A missing data asset still gives a runner that moves, at speed 4.
        p._moveSpeed = data ? data->_moveSpeed : 4.0f;
        p._fxPass = pass;
        p._fxBump = bump;
        p._sfxPass.Reset(games::MiniGameScene::Cue("SoundChallenge/SFX_Pass"));
        p._sfxBump.Reset(games::MiniGameScene::Cue("SoundChallenge/SFX_Bump"));
        p._sfxFinish.Reset(games::MiniGameScene::Cue("SoundChallenge/SFX_Finish"));
    });
    return go;
}

// Creates the scene's objects and wires them together. The order matters: later steps use runner,
// volumeBar, hint and panels from earlier ones.
void BuildSoundChallengeScene(Scene& scene) {
    using games::MiniGameScene;
    // May be null; the controller step below checks it before copying any tuning or levels.
    auto* data = Resources::Load<SoundChallengeData>("SoundChallenge/SoundChallengeData");

    auto* runner = BuildRunner(scene);

    // The camera rides behind and above the runner, under a sky.
    auto* camGo = scene.CreateGameObject("Main Camera");
    camGo->set_tag("MainCamera");
    // Starts at the offset the follower is given, so with the runner at the origin the view is
    // already framed before the follower first moves it. The 23 degree pitch looks down on the
    // runner.
    camGo->transform()->SetPositionAndRotation(kCameraOffset, Quat::Euler(23, 0, 0));
    camGo->AddComponent<Camera>([](Camera& c) {
        c.fieldOfView = 60;
        // What passes right under the camera (a wall's top) is cut away rather
        // than sweeping over the view; the runner stays 7 units ahead.
        c.nearClipPlane = 3.5f;
        c.farClipPlane = 80;
        c.backgroundColor = Color::FromHex("#8ECAE6");
    });
    camGo->AddComponent<Varnel::CameraFollowerQuilloFoward>([&](Varnel::CameraFollowerQuilloFoward& f) {
        f.offset = kCameraOffset;
        f.target.Reset(runner->transform());
    });
    // As a child of the camera the sky moves with it, so the runner never gets any closer to it.
    auto* sky = GameObject::Create("Sky", camGo->transform());
    // At 75 units the sky stays inside the far plane of 80; beyond that plane it would be clipped
    // and only the background colour would show.
    sky->transform()->set_localPosition(Vector3(0, 0, 75));
    sky->transform()->set_localScale(Vector3(52, 48, 1));
    sky->AddComponent<SpriteRenderer>([](SpriteRenderer& r) {
        r.sprite = SpriteFactory::VerticalGradient(108, 192, Color::FromHex("#CAF0F8"), Color::FromHex("#48CAE4"));
        // A very low order draws the sky behind the other sprites, such as the badges and the
        // particles, which use order 5.
        r.sortingOrder = -100;
    });
    auto* sun = scene.CreateGameObject("Sun");
    sun->transform()->set_rotation(Quat::Euler(45, -25, 0));
    sun->AddComponent<Light>()->intensity = 0.85f;

    MiniGameScene::Controller(scene);

    // The HUD under the panels: the level bar and the first-voice hint.
    auto* hudCanvas = K::Canvas(scene, "HudCanvas", 5);
    auto* volumeBar = BuildVolumeBar(hudCanvas->transform());
    // Beside the level bar, above the bottom ad zone.
    auto* hint = K::Rect(hudCanvas->transform(), "Tutorial", {0.5f, 0}, {-94, 430}, {800, 440});
    K::Card(hint, Color::white(), 32.0f, true);
    K::Picture(hint, "Mic", SpriteFactory::Emoji(kMic, 160), {0.5f, 1}, {-290, -85}, {110, 110});
    K::Label(hint, "Title", "MAKE A SOUND!", 60, K::Primary(), true, {0.5f, 1}, {60, -85}, {600, 90});
    K::Label(hint, "Body", "Hold it longer for a bigger number.\nMatch the number on each wall!", 36, K::TextOnLight(),
             false, {0.5f, 1}, {0, -190}, {760, 110});

    // The panels, with the game's own gameplay bar.
    auto* game = Resources::Load<MiniGameSO>("MiniGameSO/SoundChallenge");
    // Filled in by the panel callback below, which captures these variables by reference.
    Button* play = nullptr;
    Button* favourite = nullptr;
    Image* heart = nullptr;
    Text* level = nullptr;
    // The callback adds this game's own controls to the gameplay panel and returns the panel
    // component, which comes back as panels.gameplay.
    auto panels = MiniGameScene::BuildPanels(scene, "Sound Challenge", false, [&](GameObject& go) -> PanelGameplay* {
        auto* root = go.GetComponent<RectTransform>();
        favourite = K::Button(root, "FavoriteButton", "", K::Secondary(), {1, 1}, {-48 - 60, -80}, {120, 120}, kHeart);
        // heart stays null when the button has no child named "Icon", so the panel may receive no
        // favourite image.
        if (auto* icon = favourite->transform()->Find("Icon")) heart = icon->GetComponent<Image>();
        auto* pill = K::Rect(root, "LevelPill", {0.5f, 1}, {0, -230}, {380, 100});
        K::Card(pill, Color::white(), 40.0f);
        level = K::Label(pill, "Level", "Level 1", 52, K::TextOnLight(), true, {0.5f, 0.5f}, {0, 0}, {360, 90});
        // Placed on the hint card instead of the panel root, so the button appears and disappears
        // together with the hint.
        play = K::Button(hint, "PlayButton", "Play", K::Success(), {0.5f, 0}, {0, 95}, {520, 150});
        return go.AddComponent<PanelGameplaySC>([&](PanelGameplaySC& p) {
            p._playButton = play;
            p._favoriteButton = favourite;
            p._favoriteImage = heart;
            p._levelText = level;
            p._favoriteSprites[0] = SpriteFactory::Emoji(kHeart, 128);
            p._favoriteSprites[1] = SpriteFactory::Emoji(kWhiteHeart, 128);
            p._currentGame.Reset(game);
        });
    });

    auto* controllerGo = scene.CreateGameObject("LevelController");
    controllerGo->AddComponent<SoundChallenge>([&](SoundChallenge& c) {
        c._player.Reset(runner->GetComponent<Player>());
        c._volumeBar.Reset(volumeBar);
        // The cast is unchecked and relies on the callback above returning a PanelGameplaySC. If
        // that type changes, change it here too.
        c._panel.Reset(static_cast<PanelGameplaySC*>(panels.gameplay));
        c._tutorial.Reset(hint->gameObject());
        // Without the asset the follower keeps its own default values and no levels are added.
        if (data) {
            c._follower._powerSpeedMulCurve = data->_powerSpeedMulCurve;
            c._follower._upSpeed = data->_upSpeed;
            c._follower._downSpeed = data->_downSpeed;
            // One Prefab per stored level, in the data's order: index 0 becomes
            // "SoundChallengeCourse1". The inner callback copies data and i because it can run
            // after this loop has ended. It reads the level only when it runs, so the asset must
            // stay loaded and its list must not shrink.
            for (size_t i = 0; i < data->_levels.size(); ++i)
                c._levels.push_back(Prefab{"SoundChallengeCourse" + std::to_string(i + 1),
                                           [data, i](GameObject& root) { CourseBuilder::Build(root, data->_levels[i]); }});
        }
    });
}

}  // namespace MiniGames::SoundChallenge
