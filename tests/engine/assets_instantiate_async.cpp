/*
 * Checks that InstantiateAsync puts off building a prefab until frames run, then reports through
 * its callback exactly once. One test lets the request finish under a living parent; the other
 * destroys the parent while the request is pending.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
class Woken : public Behaviour {
public:
    bool awake = false;
    void Awake() override { awake = true; }
};

Prefab Bridge() {
    return Prefab{"Bridge", [](GameObject& go) {
                      go.AddComponent<Woken>();
                      GameObject::Create("Player", &go);
                  }};
}
}  // namespace

TEST(InstantiateAsync, BuildsOnTheNextFrameAndHandsTheObjectOver) {
    engine::testing::Harness h;
    GameObject* holder = GameObject::Create("Holder");
    GameObject* made = nullptr;
    int calls = 0;
    InstantiateAsync(Bridge(), holder->transform(), [&](GameObject* go) {
        made = go;
        ++calls;
    });
    // Nothing may happen inside the call itself: no callback and no child yet.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    h.RunFrames(2);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), holder);
    EXPECT_TRUE(made->GetComponent<Woken>()->awake);  // woken by the time the call-back runs
    EXPECT_NE(made->transform()->Find("Player"), nullptr);
    // Further frames must not deliver the same request again.
    h.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST(InstantiateAsync, ParentDestroyedMeanwhileGivesNull) {
    engine::testing::Harness h;
    GameObject* holder = GameObject::Create("Holder");
    int calls = 0;
    // A non-null marker, never dereferenced, so the null check below proves that the callback
    // wrote the pointer.
    GameObject* made = reinterpret_cast<GameObject*>(1);
    InstantiateAsync(Bridge(), holder->transform(), [&](GameObject* go) {
        made = go;
        ++calls;
    });
    // Must come before the first frame, while the request still waits.
    DestroyImmediate(holder);
    h.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(made, nullptr);
}
