/*
 * Registers two scenes built wholly in code, one flat with an orthographic camera and one in
 * perspective. Each builder creates its objects, sets their fields and attaches small behaviours
 * that keep them moving once the scene runs. The builders capture nothing, so a scene built twice
 * starts from the same values. Sprites go through AddSprite, whose sorting order decides what
 * covers what; meshes need a filter for the shape and a renderer for the material.
 */
#include "app/content/EngineDemoScene.h"

#include "engine/async/Async.h"
#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/tween/Tweens.h"

namespace app {

namespace {
// Bobs up and down and logs a heartbeat every second of game time.
class DemoSpinner : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("App.DemoSpinner")
    void Start() override {
        // The end height is worked out from the position at Start, so the object must be placed
        // before that. The spinner below is placed at -4.6 and swings between -4.6 and -3.6, half
        // a second each way, without end (-1 loops).
        engine::Tweens::LocalMoveY(transform(), transform()->localPosition().y + 1.0f, 0.5f)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
        StartCoroutine(Heartbeat());
    }
    // 90 degrees a second whatever the frame rate: 1.5 degrees in a frame of 1/60 second, a full
    // turn in 4 seconds.
    void Update() override { transform()->Rotate(engine::Vector3(0, 0, 90.0f * engine::Time::deltaTime())); }

private:
    engine::Routine Heartbeat() {
        // The loop has no end of its own. The wait comes before the log, so beat 1 is written
        // after the first second and not at once.
        for (int beat = 1;; ++beat) {
            co_await engine::WaitForSeconds(1.0f);
            engine::Debug::Log(fmt::format("demo heartbeat {}", beat));
        }
    }
};

// Turns a 3D object on two axes.
class DemoTumbler : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("App.DemoTumbler")
    void Update() override {
        // Turning in world space keeps both axes fixed. In the object's own space they would turn
        // along with it and the tumble would look different.
        transform()->Rotate(engine::Vector3(40.0f, 60.0f, 0.0f) * engine::Time::deltaTime(), engine::Space::World);
    }
};

// Creates a scene object with a sprite at the given place and returns its renderer, so the caller
// can set the draw mode, size or tint afterwards. A higher order is drawn over a lower one, which
// matters here because the sprites share z = 0.
engine::SpriteRenderer* AddSprite(engine::Scene& scene, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Vector3 position, int order = 0) {
    auto* go = scene.CreateGameObject(name);
    go->transform()->set_position(position);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}
}  // namespace

// Must run before either scene is loaded by name.
void RegisterEngineDemoScene() {
    engine::SceneManager::Register("EngineDemo", [](engine::Scene& scene) {
        using namespace engine;
        // One world unit is 100 logical pixels: the 1920-pixel screen is 19.2 units tall.
        auto* camGo = scene.CreateGameObject("Main Camera");
        camGo->set_tag("MainCamera");
        // Ten units in front of the sprites at z = 0, looking towards positive z.
        camGo->transform()->set_position(Vector3(0, 0, -10));
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        // This is half the height of the view, so 9.6 gives the 19.2 units. On a 1080 by 1920
        // screen the half width is 5.4, which bounds the x positions below.
        cam->orthographicSize = 9.6f;
        cam->backgroundColor = Color::FromHex("#2B2D42");

        auto* sun = scene.CreateGameObject("Sun");
        sun->transform()->set_rotation(Quat::Euler(40, -30, 0));
        sun->AddComponent<Light>();

        // At 100 pixels a unit, 1080 by 1920 is 10.8 by 19.2 units and fills the view. Order -100
        // keeps it behind the shapes, which use the default 0.
        AddSprite(scene, "Background",
                  SpriteFactory::VerticalGradient(1080, 1920, Color::FromHex("#5A189A"), Color::FromHex("#2B2D42")),
                  Vector3(0, 0, 0), -100);

        auto* title = AddSprite(scene, "Title", SpriteFactory::Text("MERROWFEST", 84, Color::white(), true),
                                Vector3(0, 7.8f, 0), 10);
        (void)title;
        AddSprite(scene, "Subtitle", SpriteFactory::Text("engine demo: sprites, emoji, text, meshes", 40,
                                                         Color::FromHex("#FFFFFF")),
                  Vector3(0, 6.9f, 0), 10);

        // A panel from a sliced rounded rectangle, with a button on it.
        auto* panel = AddSprite(scene, "Panel", SpriteFactory::RoundedRectangle(128, 128, 32, Color::white()),
                                Vector3(0, 3.6f, 0), 1);
        // Slicing keeps the rounded corners in shape while the middle stretches to size. Plain
        // scaling of the square sprite to 9.0 by 4.6 would distort them.
        panel->drawMode = SpriteDrawMode::Sliced;
        panel->size = Vector2(9.0f, 4.6f);
        // The sprite is white, so this colour acts as the final tint; an alpha of 0.12 lets the
        // gradient show through.
        panel->color = Color(1, 1, 1, 0.12f);
        // The panel covers y from 1.3 to 5.9 (3.6 plus and minus 2.3) and the button y from 1.45
        // to 2.95, so it lies inside. The orders 1, 2 and 3 stack panel, button and label.
        auto* button = AddSprite(scene, "Button", SpriteFactory::RoundedRectangle(160, 160, 40, Color::white()),
                                 Vector3(0, 2.2f, 0), 2);
        button->drawMode = SpriteDrawMode::Sliced;
        button->size = Vector2(5.2f, 1.5f);
        button->color = Color::FromHex("#FF4D6D");
        AddSprite(scene, "ButtonLabel", SpriteFactory::Text("PLAY", 56, Color::white(), true), Vector3(0, 2.2f, 0), 3);

        // The emoji cast.
        const char* cast[] = {"\xF0\x9F\x90\x94", "\xF0\x9F\x9A\x97", "\xF0\x9F\x8D\xAC", "\xF0\x9F\x8E\x82"};
        // Gives x = -3.3, -1.1, 1.1 and 3.3, a row centred on 0 that fits in the panel's half
        // width of 4.5. The count must match the array.
        for (int i = 0; i < 4; ++i)
            AddSprite(scene, "Emoji", SpriteFactory::Emoji(cast[i], 160), Vector3(-3.3f + 2.2f * i, 4.6f, 0), 5);

        // Shapes in the style's colours.
        AddSprite(scene, "Circle", SpriteFactory::Circle(140, Color::FromHex("#06D6A0")), Vector3(-3.6f, -0.6f, 0));
        AddSprite(scene, "Ring", SpriteFactory::Ring(140, 18, Color::FromHex("#FFB703")), Vector3(-1.2f, -0.6f, 0));
        AddSprite(scene, "Arc", SpriteFactory::Arc(140, 22, 90, 270, Color::FromHex("#3A86FF")), Vector3(1.2f, -0.6f, 0));
        // Ten points in the order of the outline, tips and notches in turn, mirrored about x = 70.
        // Changing the order would make the edges cross.
        AddSprite(scene, "Star",
                  SpriteFactory::Polygon({{70, 140}, {86, 92}, {140, 92}, {96, 60}, {112, 8}, {70, 40}, {28, 8},
                                          {44, 60}, {0, 92}, {54, 92}},
                                         Color::FromHex("#8338EC")),
                  Vector3(3.6f, -0.6f, 0));

        // A tumbling cube and a bobbing, spinning chicken.
        auto* cube = scene.CreateGameObject("Cube");
        cube->transform()->set_position(Vector3(-2.2f, -4.2f, 0));
        cube->transform()->set_localScale(Vector3(2.2f));
        cube->AddComponent<MeshFilter>()->mesh = Mesh::Cube();
        auto* mr = cube->AddComponent<MeshRenderer>();
        // The colour is set on the material, not on the renderer, so this cube gets a material of
        // its own.
        mr->material = Material::Create();
        mr->material->set_color(Color::FromHex("#3A86FF"));
        cube->AddComponent<DemoTumbler>();

        auto* spinner = AddSprite(scene, "Spinner", SpriteFactory::Emoji("\xF0\x9F\x90\x94", 200), Vector3(2.4f, -4.6f, 0), 6);
        // AddSprite hands back the renderer, so the behaviour is added through its game object.
        spinner->gameObject()->AddComponent<DemoSpinner>();

        // Confetti and a line under everything.
        auto* confetti = scene.CreateGameObject("Confetti");
        confetti->transform()->set_position(Vector3(0, -7.4f, 0));
        auto* ps = confetti->AddComponent<ParticleSystem>();
        ps->startSpeed = ParticleSystem::Range(3.0f, 6.0f);
        ps->startSize = ParticleSystem::Range(0.15f, 0.35f);
        // At 60 particles a second living 1.0 to 1.6 seconds, about 60 × 1.3 = 78 are alive at a
        // time once it has settled.
        ps->startLifetime = ParticleSystem::Range(1.0f, 1.6f);
        ps->startColor = Color::FromHex("#FFB703");
        ps->startColorMax = Color::FromHex("#F72585");
        ps->gravityModifier = 0.6f;
        ps->rateOverTime = 60;
        ps->shapeAngle = 35;
        ps->sortingOrder = 20;
        // Fades each particle to clear over its life, so it doesn't vanish with a jump.
        ps->SetColorOverLifetime(Color::white(), Color(1, 1, 1, 0));
        auto* line = scene.CreateGameObject("Line")->AddComponent<LineRenderer>();
        line->SetPositions({{-4.5f, -8.2f, 0}, {-1.5f, -7.6f, 0}, {1.5f, -8.2f, 0}, {4.5f, -7.6f, 0}});
        line->startWidth = line->endWidth = 0.12f;
        line->startColor = Color::FromHex("#06D6A0");
        line->endColor = Color::FromHex("#3A86FF");
    });

    // A perspective scene with lit meshes and a figure made of primitives.
    engine::SceneManager::Register("EngineDemo3D", [](engine::Scene& scene) {
        using namespace engine;
        auto* camGo = scene.CreateGameObject("Main Camera");
        camGo->set_tag("MainCamera");
        // Tilted down by 15 degrees: over the 10 units to the shapes at z = 2.5 the line of sight
        // drops about 2.7, from 3.2 to about 0.5, close to their centres at 0.6.
        camGo->transform()->SetPositionAndRotation(Vector3(0, 3.2f, -7.5f), Quat::Euler(15, 0, 0));
        auto* cam = camGo->AddComponent<Camera>();
        cam->fieldOfView = 55;
        cam->backgroundColor = Color::FromHex("#101018");

        auto* sun = scene.CreateGameObject("Sun");
        sun->transform()->set_rotation(Quat::Euler(50, -30, 0));
        sun->AddComponent<Light>()->intensity = 0.9f;
        auto* lamp = scene.CreateGameObject("Lamp");
        lamp->transform()->set_position(Vector3(2.5f, 1.5f, -1.5f));
        auto* point = lamp->AddComponent<Light>();
        point->type = LightType::Point;
        point->color = Color::FromHex("#F72585");
        // The reach decides which shapes the lamp colours: the centre of the right one is about
        // 4.1 units away, that of the left one about 6.1, just beyond it.
        point->range = 6;

        auto* floor = scene.CreateGameObject("Floor");
        floor->AddComponent<MeshFilter>()->mesh = Mesh::Plane(6);
        auto* fm = floor->AddComponent<MeshRenderer>();
        fm->material = Material::Create();
        fm->material->set_color(Color::FromHex("#00A896"));

        CharacterBuilder::Build("Hero");
        // The figure is found by name, so this must be the name given to Build.
        auto* hero = GameObject::Find("Hero");
        if (hero) hero->transform()->Find("LeftArm")->set_localRotation(Quat::Euler(-40, 0, 0));

        // The index picks name, mesh and colour separately, so the three must stay in the same
        // order: 0 sphere, 1 cylinder, 2 cube. The x positions are -2, 0 and 2.
        const char* shapes[] = {"Sphere", "Cylinder", "Cube"};
        for (int i = 0; i < 3; ++i) {
            auto* go = scene.CreateGameObject(shapes[i]);
            go->transform()->set_position(Vector3(-2.0f + 2.0f * i, 0.6f, 2.5f));
            go->transform()->set_localScale(Vector3(1.2f));
            go->AddComponent<MeshFilter>()->mesh = i == 0 ? Mesh::Sphere() : (i == 1 ? Mesh::Cylinder() : Mesh::Cube());
            auto* mr = go->AddComponent<MeshRenderer>();
            mr->material = Material::Create();
            mr->material->set_color(i == 0 ? Color::FromHex("#FF4D6D") : (i == 1 ? Color::FromHex("#FFB703") : Color::FromHex("#8338EC")));
            go->AddComponent<DemoTumbler>();
        }
    });
}

}  // namespace app
