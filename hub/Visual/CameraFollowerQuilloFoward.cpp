/*
 * Puts body at the target's y and z plus offset and keeps body's own x.
 */
#include "hub/Visual/CameraFollowerQuilloFoward.h"

namespace Varnel {

void CameraFollowerQuilloFoward::Follow() {
    if (!target || !body) return;
    engine::Vector3 p = body->position();
    engine::Vector3 t = target->position();
    body->set_position(engine::Vector3(p.x, t.y + offset.y, t.z + offset.z));
}

}  // namespace Varnel
