/*
 * Checks how scenes are loaded, held back, queued and unloaded, and what becomes of their objects.
 * The fixture registers two builders by name; loading a scene runs its builder, which creates one
 * object carrying a Marker. The shared awake count and lookups by name then show whether a builder
 * has run. Asynchronous operations move on only when the harness runs frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Marker : Behaviour {
    // Static, so it counts awakes over all scenes; SetUp sets it back to zero for each test.
    static int awakes;
    void Awake() override { ++awakes; }
};
int Marker::awakes = 0;

void RegisterScenes() {
    SceneManager::Register("SceneA", [](Scene& s) { s.CreateGameObject("a")->AddComponent<Marker>(); });
    SceneManager::Register("SceneB", [](Scene& s) {
        auto* go = GameObject::Create("b");  // lands in the scene being built
        go->AddComponent<Marker>();
        EXPECT_EQ(go->scene(), &s);
    });
}

class SceneManagerTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are constructed, so the harness already exists when the
    // scenes are registered.
    void SetUp() override {
        RegisterScenes();
        Marker::awakes = 0;
    }
    engine::testing::Harness h;
};
}  // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesAndAdditiveKeeps) {
    h.LoadScene("SceneA");
    h.LoadScene("SceneB", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneA");
    // No mode is given, so this is a single load: both open scenes go and the count falls from 2
    // to 1.
    h.LoadScene("SceneB");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneB");
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowedThenCompletesNextFrame) {
    auto op = SceneManager::LoadSceneAsync("SceneA", LoadSceneMode::Additive);
    // Has to be set before the frames run, or the load would activate the scene by itself.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Add([&](AsyncOperation*) { ++completed; });
    EXPECT_FLOAT_EQ(op->progress, 0.0f);
    h.RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetSceneByName("SceneA"), nullptr);
    EXPECT_EQ(Marker::awakes, 0);
    op->allowSceneActivation = true;
    // Setting the flag finishes nothing on the spot; the next frame builds the scene and calls the
    // completion handlers.
    EXPECT_FALSE(op->isDone);
    h.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Marker::awakes, 1);
    ASSERT_NE(SceneManager::GetSceneByName("SceneA"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadsRunOneAtATimeInOrder) {
    auto a = SceneManager::LoadSceneAsync("SceneA", LoadSceneMode::Additive);
    auto b = SceneManager::LoadSceneAsync("SceneB", LoadSceneMode::Additive);
    a->allowSceneActivation = false;
    h.RunFrames(5);
    EXPECT_FALSE(b->isDone);  // waits behind the held load
    a->allowSceneActivation = true;
    h.RunFrames(1);
    EXPECT_TRUE(a->isDone);
    EXPECT_FALSE(b->isDone);
    h.RunFrames(2);
    EXPECT_TRUE(b->isDone);
}

TEST_F(SceneManagerTest, UnloadAsyncDestroysItsObjectsAndPicksAnotherActiveScene) {
    h.LoadScene("SceneA");
    h.LoadScene("SceneB", LoadSceneMode::Additive);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> a(GameObject::Find("a"));
    auto op = SceneManager::UnloadSceneAsync("SceneA");
    ASSERT_TRUE(op);
    // The request alone destroys nothing; the object goes during the next frame.
    EXPECT_TRUE(a);
    h.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(a);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneB");
    EXPECT_EQ(SceneManager::UnloadSceneAsync("SceneA"), nullptr);  // not loaded any more
}

TEST_F(SceneManagerTest, DontDestroyOnLoadSurvivesSingleLoads) {
    h.LoadScene("SceneA");
    auto* keep = GameObject::Create("keep");
    auto* child = GameObject::Create("child", keep);
    // Called on the child on purpose: the parent must survive the single load too.
    DontDestroyOnLoad(child);  // moves its root
    Ref<GameObject> ref(keep);
    h.LoadScene("SceneB");
    EXPECT_TRUE(ref);
    EXPECT_EQ(keep->scene(), SceneManager::PersistentScene());
    EXPECT_NE(GameObject::Find("keep"), nullptr);
}
