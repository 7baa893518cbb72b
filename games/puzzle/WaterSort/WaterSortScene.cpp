/*
 * Assembles the water-sort scene in code, without a scene asset. BuildBottle is the recipe for one
 * bottle and is handed to the spawner as its template; BuildHud makes the bar; BuildWaterSortScene
 * creates the rest and links it. Objects are created before the component that refers to them, so
 * Bottle, UITimeLevel and WaterSortController each come after their parts. The link between levels
 * is closed at the end, where the continue event is bound to NextLevel.
 */
#include "games/puzzle/WaterSort/WaterSortScene.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventListener.h"
#include "games/Shared/MiniGameScene.h"
#include "games/puzzle/WaterSort/BottleShader.h"
#include "games/puzzle/WaterSort/WaterSortController.h"
#include "hub/Scenes/HubUiKit.h"

using namespace engine;
using K = HubUiKit;

namespace MiniGames::WaterSort {

namespace {
// The inside of the glass in world units, and where it sits in the bottle.
constexpr float kInnerW = 0.9f, kInnerH = 2.5f, kInnerY = -0.1f;
const char* const kHeart = "\xE2\x9D\xA4\xEF\xB8\x8F";
const char* const kClock = "\xE2\x8F\xB0";

// The position is local to the parent. Within a bottle the orders stack from back to front: glass
// back 0, water 1, glass outline 2, rim and shine 3.
SpriteRenderer* Sprite(Transform* parent, const char* name, std::shared_ptr<engine::Sprite> sprite, Vector3 pos,
                       int order, Color color = Color::white()) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    return go->AddComponent<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = std::move(sprite);
        r.sortingOrder = order;
        r.color = color;
    });
}

// An object with nothing but a transform, used to mark a place that moves with its parent.
Transform* Point(Transform* parent, const std::string& name, Vector3 pos) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    return go->transform();
}

std::shared_ptr<AudioClip> Clip(const char* recipe) { return Synth::Get(recipe); }
}  // namespace

// Turns an empty root into a bottle. The Bottle component is added last because it takes pointers
// to all the pieces made before it.
void BuildBottle(GameObject& root) {
    Transform* t = root.transform();
    auto* back = Sprite(t, "GlassBack", SpriteFactory::RoundedRectangle(100, 266, 45, Color::white()), {0, kInnerY + 0.03f, 0},
                        0, Color(1, 1, 1, 0.16f));
    // The 90 by 250 rectangle has the proportions of the interior, 0.9 by 2.5; a change to one
    // needs the other.
    auto* water = Sprite(t, "Water", SpriteFactory::Rectangle(90, 250, Color::white()), {0, kInnerY, 0}, 1);
    // The shader is found by name, so BottleShader::Register has to run before a bottle is built.
    water->material = Material::Create(BottleShader::kName);
    auto* glass = Sprite(t, "Glass", SpriteFactory::RoundedRectangleOutline(108, 276, 50, 7, Color::white()),
                         {0, kInnerY + 0.05f, 0}, 2, Color(1, 1, 1, 0.92f));
    // Rim and shine are children of the outline, so they follow whatever moves or scales it.
    Sprite(glass->transform(), "Rim", SpriteFactory::RoundedRectangle(128, 20, 10, Color::white()), {0, 1.36f, 0}, 3);
    Sprite(glass->transform(), "Shine", SpriteFactory::RoundedRectangle(10, 170, 5, Color::white()), {-0.3f, 0.1f, 0}, 3,
           Color(1, 1, 1, 0.38f));

    auto* line = GameObject::Create("Stream", t)->AddComponent<LineRenderer>([](LineRenderer& l) {
        l.startWidth = l.endWidth = 0.13f;
        l.sortingOrder = 0;
    });
    // The stream starts hidden and shows once the renderer is enabled.
    line->set_enabled(false);
    auto* fx = GameObject::Create("FxFinish", t)->AddComponent<ParticleSystem>([](ParticleSystem& p) {
        p.looping = false;
        p.playOnAwake = false;
        p.duration = 0.2f;
        // No steady emission: a single burst of 36 particles makes up the effect, and it waits for
        // a call because playOnAwake is off.
        p.rateOverTime = 0;
        p.bursts = {{0.0f, 36}};
        p.startLifetime = {0.5f, 0.9f};
        p.startSpeed = {2.0f, 4.0f};
        p.startSize = {0.1f, 0.24f};
        p.gravityModifier = 0.6f;
        p.shape = ParticleShape::Circle;
        p.shapeRadius = 0.3f;
        // In world space, particles already released do not follow the bottle when it moves.
        p.simulationSpace = ParticleSystemSimulationSpace::World;
        p.sprite = SpriteFactory::Circle(32, Color::white());
        p.SetSizeOverLifetime(1.0f, 0.2f);
        p.sortingOrder = 8;
    });
    fx->transform()->set_localPosition({0, 1.4f, 0});
    auto* audioWater = root.AddComponent<AudioSource>([](AudioSource& a) {
        a.set_clip(Clip("noise:0.9"));
        a.set_volume(0.22f);
        a.set_playOnAwake(false);
    });
    // A source of its own on a child, so the finish chord and the water noise keep separate clips
    // and volumes.
    auto* audioFinish = GameObject::Create("FinishSound", t)->AddComponent<AudioSource>([](AudioSource& a) {
        a.set_clip(Clip("chord:C5+E5+G5+C6:bell:0.7"));
        a.set_volume(0.55f);
        a.set_playOnAwake(false);
    });
    // Larger than the interior: half its height is 1.55, which takes in the lips at 1.38.
    auto* box = root.AddComponent<BoxCollider2D>([](BoxCollider2D& b) { b.set_size({1.3f, 3.1f}); });

    std::vector<Ref<Transform>> surface;
    // The floor of the interior: -0.1 - 1.25 = -1.35. The loop below sets five points, for 0 to 4
    // layers, each LayerFill * 2.5 above the one before, so Surface0 lies on the floor itself.
    float bottom = kInnerY - 0.5f * kInnerH;
    for (int k = 0; k <= 4; ++k)
        surface.emplace_back(Point(t, "Surface" + std::to_string(k), {0, bottom + BottleShape::LayerFill * kInnerH * k, 0}));
    // The two lips mirror each other around the axis, and Bottle takes them as its left and right
    // rotation points.
    auto* left = Point(t, "LeftLip", {-0.52f, 1.38f, 0});
    auto* right = Point(t, "RightLip", {0.52f, 1.38f, 0});
    root.AddComponent<Bottle>([&](Bottle& b) {
        b.glassBack = back;
        b.bottleMaskSR = water;
        b.bottleRender = glass;
        b.hitbox = box;
        b.waterLine = line;
        b.fxFinish = fx;
        b.audioWater = audioWater;
        b.audioFinish = audioFinish;
        b.leftRotationPoint = left;
        b.rightRotationPoint = right;
        b.pointsOfLine = surface;
        // Built from the same interior size as the surface points, so the tables and the points
        // agree.
        b.tables = BottleShape::Build(kInnerW, kInnerH);
    });
}

namespace {
UITimeLevel* BuildHud(Transform* canvas) {
    auto* bar = K::Rect(canvas, "TimeLevel", {0.5f, 1}, {0, -250}, {984, 150});
    K::Card(bar, Color(1, 1, 1, 0.95f));
    std::vector<Ref<GameObject>> hearts;
    // Two hearts, the same number as maxHeart in the controller; raising one calls for raising the
    // other. They stand 84 apart, at 70 and 154.
    for (int i = 0; i < 2; ++i)
        hearts.emplace_back(
            K::Picture(bar, "Heart" + std::to_string(i), SpriteFactory::Emoji(kHeart, 128), {0, 0.5f}, {70.0f + 84 * i, 22},
                       {72, 72})
                ->gameObject());
    auto* level = K::Label(bar, "Level", "Level 1", 56, K::TextOnLight(), true, {0.5f, 0.5f}, {0, 22}, {400, 80});
    K::Picture(bar, "Clock", SpriteFactory::Emoji(kClock, 128), {1, 0.5f}, {-230, 22}, {60, 60});
    auto* time = K::Label(bar, "Time", "01:00", 48, K::TextOnLight(), true, {1, 0.5f}, {-110, 22}, {180, 70});
    auto* track = K::Rect(bar, "Track", {0.5f, 0}, {0, 34}, {900, 30});
    K::Fill(track, Color(0.11f, 0.11f, 0.17f, 0.15f), SpriteFactory::RoundedRectangle(60, 30, 15, Color::white()));
    // The fill is a child of the track and is stretched over it, so moving or resizing the track
    // carries it along.
    auto* fillRt = K::Stretch(track, "Fill");
    auto* fill = fillRt->gameObject()->AddComponent<Image>([](Image& i) {
        i.sprite = SpriteFactory::RoundedRectangle(900, 30, 15, Color::white());
        // A fill amount takes effect on an image of type Filled; it cuts the bar off horizontally
        // and does not squeeze its rounded sprite.
        i.type = Image::Type::Filled;
        i.fillMethod = FillMethod::Horizontal;
        i.raycastTarget = false;
    });
    return bar->gameObject()->AddComponent<UITimeLevel>([&](UITimeLevel& b) {
        b.goActiveHearts = hearts;
        b.imgTimeLine = fill;
        b.tmpLevel = level;
        b.tmpCurTime = time;
        // Colour keys sit at 0, 0.3 and 0.6 of the bar, so from 0.6 upwards the success colour
        // holds. Both alpha keys are 1, which keeps the fill opaque.
        b.gradientFill.SetKeys({{K::Failure(), 0.0f}, {K::Warning(), 0.3f}, {K::Success(), 0.6f}},
                               {{1.0f, 0.0f}, {1.0f, 1.0f}});
    });
}
}  // namespace

// Builds from the back of the dependencies to the front: shader, camera, spawner, player, bar and
// panels, then the controller that needs them.
void BuildWaterSortScene(Scene& scene) {
    using games::MiniGameScene;
    BottleShader::Register();
    auto* cam = MiniGameScene::Camera(scene, Color::FromHex("#0B132B"));
    MiniGameScene::Controller(scene);

    auto* bg = scene.CreateGameObject("Background");
    bg->AddComponent<SpriteRenderer>([](SpriteRenderer& r) {
        r.sprite = SpriteFactory::VerticalGradient(108, 192, Color::FromHex("#0B132B"), Color::FromHex("#1C7293"));
        // Far below the bottle orders, which start at 0.
        r.sortingOrder = -10;
    });
    // Ten times 108 by 192 comes to 1080 by 1920 sprite pixels, so a small gradient covers a
    // portrait screen.
    bg->transform()->set_localScale({10, 10, 1});

    auto* spawnerGo = scene.CreateGameObject("LevelSpawner");
    spawnerGo->transform()->set_position({0, -1.2f, 0});
    spawnerGo->transform()->set_localScale({1.25f, 1.25f, 1});
    auto* spawner = spawnerGo->AddComponent<LevelSpawner>([](LevelSpawner& s) {
        s.bottleTemplate = Prefab{"WaterSortBottle", &BuildBottle};
        s.limitPerRow = 4;
        s.spaceX = 2.0f;
        s.spaceY = 3.6f;
    });
    auto* playerGo = scene.CreateGameObject("Player");
    // The source gets no clip here; Player receives the selection sound separately as clipSelect.
    auto* selectSound = playerGo->AddComponent<AudioSource>([](AudioSource& a) { a.set_playOnAwake(false); });
    auto* player = playerGo->AddComponent<Player>([&](Player& p) {
        p.audioSrc = selectSound;
        p.clipSelect = Clip("pop");
        p.cam = cam->GetComponent<Camera>();
    });

    auto* hudCanvas = K::Canvas(scene, "HudCanvas", 5);
    auto* hud = BuildHud(hudCanvas->transform());
    auto panels = MiniGameScene::BuildPanels(scene, "Water Sort", true);

    auto* controllerGo = scene.CreateGameObject("LevelController");
    auto* timeOut = controllerGo->AddComponent<AudioSource>([](AudioSource& a) { a.set_playOnAwake(false); });
    auto* controller = controllerGo->AddComponent<WaterSortController>([&](WaterSortController& c) {
        c.player = player;
        // If no level order is found, ReloadLevel returns early and no bottles are built.
        c.levelOrder = Resources::Load<LevelOrderSO>("WaterSort/LevelOrder");
        c.levelSpawner = spawner;
        c.uiTimeLevel = hud;
        c.audioSrc = timeOut;
        c.clipTimeOut = Clip("sweep:660:220:0.5");
        c.onGameComplete = panels.onGameComplete;
    });
    auto* listener = controllerGo->AddComponent<VoidEventListener>(
        [&](VoidEventListener& l) { l._channel.Reset(panels.onGameContinue); });
    // The last link of the chain: OnGameWin raises onGameComplete, and the continue event of the
    // panels brings the player to NextLevel.
    listener->OnEventRaised.AddListener(controller, &WaterSortController::NextLevel);
}

}  // namespace MiniGames::WaterSort
