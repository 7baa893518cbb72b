#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleShape { Point, Circle, Sphere, Cone };

// Emits, moves and draws particles: camera-facing quads of a sprite (a soft
// disc by default). Emission by rate over time and by bursts within each cycle
// of `duration`; start lifetime, speed, size and colour picked in their ranges;
// size and colour over life multiply the start values; gravity pulls along
// world -Y. Shapes: Circle emits in the object's XY plane, Cone around its up
// axis (+Y) within `shapeAngle` degrees, Sphere in every direction.
class ParticleSystem : public Renderer {
public:
    ENGINE_TYPE_NAME("ParticleSystem")
    struct Range {
        float min = 1.0f, max = 1.0f;
        Range() = default;
        Range(float v) : min(v), max(v) {}
        Range(float a, float b) : min(a), max(b) {}
        float Pick() const;
    };
    struct Burst {
        float time = 0.0f;
        int count = 10;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };

    // Main settings.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    Range startSize{1.0f};
    Color startColor = Color::white();
    Color startColorMax = Color::white();  // start colours are picked between the two
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.0f;
    float shapeAngle = 25.0f;
    // Over life (t = age / lifetime in 0..1); empty: no change.
    std::function<float(float)> sizeOverLifetime;
    std::function<Color(float)> colorOverLifetime;
    void SetSizeOverLifetime(float startScale, float endScale);
    void SetColorOverLifetime(Color start, Color end);
    // What each particle shows (null: a soft white disc).
    std::shared_ptr<Sprite> sprite;

    void Play();
    // Stops emitting; with clear, the living particles go too.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Emits count particles now (whether playing or not).
    void Emit(int count);
    // Advances the simulation by seconds (what Update does each frame).
    void Simulate(float seconds);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && !_stopped; }
    bool isPaused() const { return _paused; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    float time() const { return _time; }
    const std::vector<Particle>& particles() const { return _particles; }
    // True while it is emitting or has living particles.
    bool IsRunning() const { return isEmitting() || !_particles.empty(); }

    Bounds bounds() const override;
    void Render(const Camera& camera) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Spawn();
    Vector3 ToWorld(Vector3 p) const;
    std::vector<Particle> _particles;
    bool _playing = false, _stopped = false, _paused = false;
    float _time = 0.0f;       // time within the current cycle
    float _emitCarry = 0.0f;  // fractional particles owed by the rate
    size_t _nextBurst = 0;
};

}  // namespace engine
