/*
 * Applies one random push to the object's body at start.
 */
#include "framework/Kit/AddRandomForceOnStart.h"

#include "engine/core/Random.h"

void AddRandomForceOnStart::Start() {
    engine::Vector3 dir(engine::Random::Range(_dirRandom1.x, _dirRandom2.x),
                        engine::Random::Range(_dirRandom1.y, _dirRandom2.y),
                        engine::Random::Range(_dirRandom1.z, _dirRandom2.z));
    float length = glm::length(dir);
    // Unit length makes the push exactly _forceValue strong; a near-zero draw gives no push.
    dir = length > 0.00001f ? dir / length : engine::Vector3(0);
    if (_rigidbody) _rigidbody->AddForce(dir * _forceValue);
}
