/*
 * Tests the singleton base class through a small probe that counts its register and destroy hooks.
 * The cases cover a lookup with no object, a duplicate, a lookup that comes before the probe's own
 * creation step, and a scene load. The order in which objects are created decides which path is
 * taken.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Manager/Singleton.h"

using namespace engine;

namespace {
class Probe : public Singleton<Probe> {
public:
    ENGINE_TYPE_NAME("Tests.Probe")
    int registered = 0;
    // Static because it is read after the instance is gone. It also carries over between tests, so
    // a test must reset it before counting.
    static inline int destroyedInstances = 0;

protected:
    void OnRegisterInstance() override { ++registered; }
    void OnDestroyInstance() override { ++destroyedInstances; }
};

// Asks for the probe while being woken, before the probe's own creation ran.
class EarlyAsker : public Behaviour {
public:
    Probe* found = nullptr;
    void Awake() override { found = Probe::I(); }
};

class SingletonTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};
}  // namespace

TEST_F(SingletonTest, LookupWithoutAnObjectFindsNothingAndRegistersNothing) {
    EXPECT_EQ(Probe::I(), nullptr);
    EXPECT_EQ(Probe::Registered(), nullptr);
}

TEST_F(SingletonTest, FirstRegistersAndASecondDestroysItsOwnObject) {
    auto* first = GameObject::Create("a")->AddComponent<Probe>();
    auto* second = GameObject::Create("b")->AddComponent<Probe>();
    EXPECT_EQ(Probe::I(), first);
    EXPECT_EQ(first->registered, 1);
    EXPECT_EQ(second->registered, 0);
    // The duplicate is removed with the frame, not inside AddComponent, so one frame has to run
    // before it is checked.
    h.RunFrames(1);
    EXPECT_FALSE(IsAlive(second));
    Probe::destroyedInstances = 0;
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(Probe::destroyedInstances, 1);
    EXPECT_EQ(Probe::I(), nullptr);
}

TEST_F(SingletonTest, ObjectFoundBeforeItsCreationGetsNoHookAndNoPersistence) {
    SceneManager::Register("Tests.EarlyScene", [](Scene& s) {
        // The asker must be created first: its Awake then finds a probe that has not registered
        // itself yet.
        s.CreateGameObject("asker")->AddComponent<EarlyAsker>();
        s.CreateGameObject("probe")->AddComponent<Probe>([](Probe& p) { p._isPersistent = true; });
    });
    h.LoadScene("Tests.EarlyScene");
    auto* asker = FindObjectOfType<EarlyAsker>();
    auto* probe = FindObjectOfType<Probe>();
    ASSERT_TRUE(asker && probe);
    EXPECT_EQ(asker->found, probe);
    EXPECT_EQ(Probe::I(), probe);
    EXPECT_EQ(probe->registered, 0);
    // The persistent flag was set, but the early lookup made this probe the instance already, so
    // the step that would move it was skipped.
    EXPECT_NE(probe->gameObject()->scene(), SceneManager::PersistentScene());
}

TEST_F(SingletonTest, PersistentInstanceSurvivesASingleLoad) {
    SceneManager::Register("Tests.Empty", [](Scene&) {});
    auto* p = GameObject::Create("p")->AddComponent<Probe>([](Probe& x) { x._isPersistent = true; });
    h.LoadScene("Tests.Empty");
    h.RunFrames(1);
    EXPECT_TRUE(IsAlive(p));
    EXPECT_EQ(Probe::I(), p);
}
