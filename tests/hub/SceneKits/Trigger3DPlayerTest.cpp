/*
 * Checks the 3D player zone through a small subclass that notes who set it off. Two runners, alike
 * except for name and tag, fall into one box, and only the tagged one may reach the override.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/testing/Harness.h"
#include "hub/SceneKits/Trigger3DPlayer.h"

using namespace engine;

namespace {
// A finish point as the runner games derive one.
class FinishPoint : public Varnel::Trigger3DPlayer {
public:
    ENGINE_TYPE_NAME("FinishPoint")
    std::vector<std::string> reached;
    // The base class decides which objects count, and this override only records the names it is
    // handed.
    void Trigger(GameObject* goPlayer) override { reached.push_back(goPlayer->name()); }
};
}  // namespace

TEST(TriggerZones, A3DZoneHearsOnlyTheTaggedRunner) {
    engine::testing::Harness h;
    auto* zoneGo = GameObject::Create("Finish");
    zoneGo->AddComponent<BoxCollider>([](BoxCollider& b) { b.set_size({4, 4, 4}); });
    auto* zone = zoneGo->AddComponent<FinishPoint>();
    // The reset makes the box a trigger, so the runners can pass into it.
    zone->OnEditorReset();
    EXPECT_TRUE(zoneGo->GetComponent<Collider>()->isTrigger());
    for (const char* tag : {"Untagged", "Player"}) {
        auto* runner = GameObject::Create(std::string("Runner ") + tag);
        runner->set_tag(tag);
        // The box is 4 high and centred on the origin, so its top is at y 2 and the runners start
        // 2 units above it.
        runner->transform()->set_position({0, 4, 0});
        runner->AddComponent<Rigidbody>();
        runner->AddComponent<SphereCollider>();
    }
    h.RunFor(1.5f);
    EXPECT_EQ(zone->reached, std::vector<std::string>{"Runner Player"});
}
