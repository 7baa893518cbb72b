/*
 * Ties a surface's life cycle to NavMeshSystem: enabling registers it, building stores and
 * publishes its data, and disabling withdraws it.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    if (!gameObject() || !gameObject()->scene()) return false;
    _data = NavMeshBuilder::Build(CollectNavMeshSources(*gameObject()->scene()), settings);
    // While disabled, the result only stays in _data; OnEnable publishes it later through
    // AddSurface.
    if (isActiveAndEnabled()) {
        auto& sys = Engine::Current().GetSystem<NavMeshSystem>();
        sys.AddSurface(this);
        sys.Publish(this, _data);
    }
    return _data != nullptr;
}

// Publishing null also clears the entry's pending flag, so no build follows until BuildNavMesh is
// called or the surface is enabled again.
void NavMeshSurface::RemoveData() {
    _data.reset();
    if (auto* sys = Engine::Current().FindSystem<NavMeshSystem>()) sys->Publish(this, nullptr);
}

void NavMeshSurface::OnEnable() { Engine::Current().GetSystem<NavMeshSystem>().AddSurface(this); }

void NavMeshSurface::OnDisable() {
    if (auto* sys = Engine::Current().FindSystem<NavMeshSystem>()) sys->RemoveSurface(this);
}

}  // namespace engine
