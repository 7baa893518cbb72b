/*
 * Tests the pointer against the items the canvas system would draw and reports the graphics it
 * hits, topmost first. Raycast filters the items from cheap flags to geometry, sorts what is left,
 * then appends it to the shared result list that EventSystem::RaycastAll orders across casters.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreenMapping.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

int GraphicRaycaster::priority() const {
    Canvas* c = canvas();
    return c && c->rootCanvas()->renderMode == RenderMode::WorldSpace ? 0 : 1;
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Canvas* root = own->rootCanvas();
    Vector2 p = eventData.position;
    auto items = Engine::Current().GetSystem<CanvasSystem>().CollectDrawItems();
    std::vector<RaycastResult> hits;
    for (auto& item : items) {
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !item.blocksRaycasts || item.alpha <= 0) continue;
        // The collected items cover other canvases too; without this test their graphics would be
        // reported here as well.
        if (item.sortRoot->rootCanvas() != root) continue;
        // The clip is compared with the screen point, not the local one.
        if (item.clip && !item.clip->Contains(p)) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector2 local;
        // A point that cannot be mapped onto the rectangle's plane counts as a miss.
        if (!UIScreenMapping::ScreenToLocal(rt, item.camera, p, local) || !rt->rect().Contains(local)) continue;
        if (!g->Raycast(p)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.sortingOrder = item.sortingOrder;
        r.depth = item.depth;
        r.screenPosition = p;
        r.distance = UIScreenMapping::Depth(rt, item.camera);
        // Without a camera the screen point itself serves as the world position.
        r.worldPosition = item.camera ? rt->TransformPoint(Vector3(local, 0.0f)) : Vector3(p, 0.0f);
        hits.push_back(r);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (size_t i = 0; i < hits.size(); ++i) {
        // Numbering continues after earlier casters' hits: with 3 already listed, the first here
        // gets 3. RaycastAll uses it as the last tie-break, so it must follow the sort.
        hits[i].index = static_cast<int>(results.size());
        results.push_back(hits[i]);
    }
}

}  // namespace engine
