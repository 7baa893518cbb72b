/*
 * Runs a particle effect on the CPU: a step ages and moves the living particles, drops the expired
 * ones, then emits new ones by rate and by burst, and Render draws the rest as screen-aligned
 * quads. Play and Pause only set flags and the cycle clock; Simulate does the work, called by
 * Update or directly. Positions stay in the simulation space, so bounds and Render pass them
 * through ToWorld. The list keeps the order of birth, so older particles are drawn first.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/SpriteFactory.h"

namespace engine {

// Equal ends return at once without a random number; swapped ends are put in order, so Range(3, 1)
// picks between 1 and 3.
float ParticleSystem::Range::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

void ParticleSystem::SetSizeOverLifetime(float startScale, float endScale) {
    sizeOverLifetime = [startScale, endScale](float t) { return Mathf::LerpUnclamped(startScale, endScale, t); };
}

void ParticleSystem::SetColorOverLifetime(Color start, Color end) {
    colorOverLifetime = [start, end](float t) { return Color::LerpUnclamped(start, end, t); };
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// After a pause the cycle goes on where it was. A system that is still emitting is left alone, and
// a stopped one starts a new cycle while its old particles live on.
void ParticleSystem::Play() {
    if (_paused) {
        _paused = false;
        return;
    }
    if (_playing && !_stopped) return;
    _playing = true;
    _stopped = false;
    _time = 0.0f;
    _emitCarry = 0.0f;
    _nextBurst = 0;
}

// Stopping also lifts a pause, so the remaining particles can age and die. _playing stays set
// until Simulate finds the last one gone.
void ParticleSystem::Stop(bool clear) {
    _stopped = true;
    _paused = false;
    if (clear) Clear();
    if (_particles.empty()) _playing = false;
}

void ParticleSystem::Pause() {
    if (_playing) _paused = true;
}

void ParticleSystem::Clear() { _particles.clear(); }

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
    return simulationSpace == ParticleSystemSimulationSpace::Local ? transform()->TransformPoint(p) : p;
}

void ParticleSystem::Spawn() {
    // At the limit new particles are dropped, not queued for later.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Vector3 dir, offset(0);
    switch (shape) {
        case ParticleShape::Point: dir = Vector3(0, 1, 0); break;
        case ParticleShape::Circle: {
            float a = Random::Range(0.0f, 2.0f * Mathf::PI);
            dir = Vector3(std::cos(a), std::sin(a), 0);
            // The square root spreads points evenly over the disc's area: a random 0.25 lands at
            // half the radius, which encloses a quarter of the area.
            offset = dir * (shapeRadius * std::sqrt(Random::value()));
            break;
        }
        case ParticleShape::Sphere:
            dir = Random::onUnitSphere();
            // The cube root does the same for a volume: 0.125 gives half the radius.
            offset = dir * (shapeRadius * std::cbrt(Random::value()));
            break;
        case ParticleShape::Cone: {
            float spread = Random::Range(0.0f, shapeAngle) * Mathf::Deg2Rad, around = Random::Range(0.0f, 2.0f * Mathf::PI);
            dir = Vector3(std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around));
            Vector2 disc = Random::insideUnitCircle() * shapeRadius;
            offset = Vector3(disc.x, 0, disc.y);
            break;
        }
    }
    Particle p;
    float speed = startSpeed.Pick();
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(offset);
        // Normalised after the transform so that the picked speed alone sets the length.
        p.velocity = Vec::Normalized(transform()->TransformDirection(dir)) * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    // The floor keeps age / lifetime in Render from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime.Pick());
    p.size = startSize.Pick();
    p.color = startColor == startColorMax ? startColor : Color::Lerp(startColor, startColorMax, Random::value());
    _particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Update() {
    if (_paused) return;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move the living particles.
    Vector3 g(0, -9.81f * gravityModifier, 0);
    // Local velocities need gravity in the object's own axes, or a turned object would bend the
    // pull away from world down.
    if (simulationSpace == ParticleSystemSimulationSpace::Local && gravityModifier != 0.0f)
        g = transform()->InverseTransformDirection(g);
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity changes before position: from rest, with gravityModifier 1 and a step of 0.1,
        // it reaches -0.981 and the particle falls 0.0981 in the same step.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles. New ones
    // start at age 0 and first move in the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_playing && !_stopped) {
        float remaining = dt;
        while (remaining > 0.0f && !_stopped) {
            // A pass stops at the cycle's end. With duration 5, _time 4.9 and dt 0.3, the first
            // pass takes 0.1 and, when looping, the second takes 0.2 from time 0.
            float step = std::min(remaining, std::max(0.0f, duration - _time));
            float from = _time, to = _time + step;
            _emitCarry += rateOverTime * step;
            // Whole particles are emitted and the fraction is kept: at rate 10 and steps of 0.016
            // the seventh step reaches 1.12, emits one and carries 0.12.
            int n = static_cast<int>(_emitCarry);
            _emitCarry -= static_cast<float>(n);
            Emit(n);
            // The index only moves forward within a cycle, so bursts must be listed in rising time
            // order.
            while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= to + 1e-6f) {
                if (bursts[_nextBurst].time >= from - 1e-6f) Emit(bursts[_nextBurst].count);
                ++_nextBurst;
            }
            _time = to;
            remaining -= step;
            if (_time >= duration - 1e-6f) {
                if (looping) {
                    _time = 0.0f;
                    _nextBurst = 0;
                    // A cycle without length uses up no time, so the loop would not end by itself.
                    if (duration <= 0.0f) break;
                } else {
                    _stopped = true;
                }
            }
            if (step <= 0.0f && !looping) break;
        }
    }
    if (_stopped && _particles.empty()) _playing = false;
}

Bounds ParticleSystem::bounds() const {
    Vector3 origin = transform()->position();
    if (_particles.empty()) return Bounds(origin, Vector3(0));
    Vector3 lo(1e30f), hi(-1e30f);
    float biggest = 0;
    for (const auto& p : _particles) {
        Vector3 w = ToWorld(p.position);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
        biggest = std::max(biggest, p.size);
    }
    return Bounds::MinMax(lo - Vector3(biggest), hi + Vector3(biggest));
}

void ParticleSystem::Render(const Camera& camera) {
    if (_particles.empty()) return;
    static std::shared_ptr<Sprite> disc;
    if (!sprite && !disc) {
        // A soft round dot: a circle whose edge fades out.
        auto tex = Texture2D::Create(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float d = glm::length(Vector2(x + 0.5f - 16.0f, y + 0.5f - 16.0f)) / 16.0f;
                // Opaque up to 0.6 of the radius, then fading: 0.8 gives 0.5 and the rim gives 0.
                float a = Mathf::Clamp01((1.0f - d) * 2.5f);
                tex->SetPixel(x, y, Color(1, 1, 1, a));
            }
        tex->Apply();
        disc = Sprite::Create(tex);
    }
    const Sprite& s = sprite ? *sprite : *disc;
    Rect uv = s.UV();
    // The corners run in the same order as q below; both must change together.
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    Color tint = material ? material->color() : Color::white();
    float scale = simulationSpace == ParticleSystemSimulationSpace::Local ? transform()->lossyScale().x : 1.0f;
    for (const auto& p : _particles) {
        Vector3 c = camera.ToCameraCached(ToWorld(p.position));
        // In perspective a particle is dropped whole once its centre is nearer than the near
        // plane.
        if (!camera.orthographic && c.z < camera.nearClipPlane) continue;
        float t = p.age / p.lifetime;
        float size = p.size * scale * (sizeOverLifetime ? sizeOverLifetime(t) : 1.0f);
        Color col = p.color * tint;
        if (colorOverLifetime) col = col * colorOverLifetime(t);
        if (col.a <= 0.0f || size <= 0.0f) continue;
        Vector3 sc = camera.CameraToScreenCached(c);
        float half = size * camera.PixelsPerUnitCached(c.z) * 0.5f;
        const Vector2 q[4] = {{sc.x - half, sc.y - half}, {sc.x - half, sc.y + half}, {sc.x + half, sc.y + half},
                              {sc.x + half, sc.y - half}};
        Graphics2D::DrawQuad(s.texture.get(), q, uvs, col);
    }
}

}  // namespace engine
