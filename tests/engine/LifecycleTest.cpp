/*
 * Checks which life-cycle hooks run, and in what order, when objects are activated, updated,
 * changed in the middle of a hook and destroyed. Recorder appends its hook calls to the shared
 * g_log and can then run a callback supplied by the test, which is how a test disables or destroys
 * something from inside a hook. The Harness advances the frames, and tests clear g_log between
 * steps to compare just the calls that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// One log for all recorders, so the order between different objects can be checked too.
std::vector<std::string> g_log;

// Records every life-cycle call as "<name>.<hook>".
class Recorder : public Behaviour {
public:
    std::string id = "r";
    // Each callback runs after its hook has been logged, so the hook's own entry comes before
    // those of the effects it triggers. An empty one is skipped, since calling an empty
    // std::function throws.
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate;
    void Awake() override {
        g_log.push_back(id + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        g_log.push_back(id + ".OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override {
        g_log.push_back(id + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        g_log.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// The log without fixed steps, whose count per frame depends on the clock.
std::vector<std::string> NoFixed() {
    std::vector<std::string> out;
    for (auto& s : g_log)
        if (s.find("FixedUpdate") == std::string::npos) out.push_back(s);
    return out;
}

Recorder* Add(GameObject* go, const std::string& id) {
    // The id is set in the initialiser, which runs before Awake; set after AddComponent, it would
    // come too late and an active object would log "r.Awake".
    return go->AddComponent<Recorder>([&](Recorder& r) { r.id = id; });
}

class LifecycleTest : public ::testing::Test {
protected:
    // The log is global and outlives each test, so entries left from an earlier one must go.
    void SetUp() override { g_log.clear(); }
    engine::testing::Harness h;
};
}  // namespace

TEST_F(LifecycleTest, FirstFrameOrderIsAwakeEnableStartFixedUpdateLate) {
    auto* go = GameObject::Create("a");
    Add(go, "a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_log.clear();
    h.RunFrames(2);  // 2/60 s: the first fixed step (0.02 s) lands in frame 2
    // Frame 1 gives Start, Update and LateUpdate. Frame 2 has no second Start and runs its fixed
    // step before Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                               "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    auto* go = GameObject::Create("a");
    // Deactivated before the component is added, so that AddComponent does not wake it.
    go->SetActive(false);
    Add(go, "a");
    h.RunFrames(1);
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    // Switching off and on again adds OnDisable and OnEnable, but no second Awake.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ActivationIsHierarchical) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    Add(child, "c");
    parent->SetActive(false);
    // activeSelf is the object's own flag; activeInHierarchy also needs its ancestors to be
    // active.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_log.back(), "c.OnDisable");
    g_log.clear();
    // The child was already inactive through its parent, so clearing its own flag changes nothing
    // in effect and calls no hook.
    child->SetActive(false);
    parent->SetActive(true);  // child stays inactive by its own flag
    EXPECT_TRUE(g_log.empty());
    child->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingInsideAwakeSkipsOnEnable) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = Add(go, "a");
    // The object is still inactive, so Awake has not run yet and the callback is in place when it
    // does.
    r->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
    go->SetActive(true);
    // OnDisable is absent as well: it pairs with OnEnable, which was never reached.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake"}));
    EXPECT_FALSE(go->activeSelf());
    g_log.clear();
    r->onAwake = nullptr;
    go->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnEnable"}));  // Awake runs once only
}

TEST_F(LifecycleTest, DisablingInsideOnEnableBalancesWithOnDisableAndNeverStarts) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = Add(go, "a");
    r->onEnable = [](Recorder& self) { self.set_enabled(false); };
    go->SetActive(true);
    // OnEnable had already begun when the component was disabled, so an OnDisable has to match it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    g_log.clear();
    // Several frames show that no Start was left waiting from the short time it was enabled.
    h.RunFrames(3);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(LifecycleTest, DisabledComponentStillAwakesButStartsOnlyWhenEnabled) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = Add(go, "a");
    // Awake depends on the object being active, OnEnable and Start also on this flag.
    r->set_enabled(false);
    go->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake"}));
    h.RunFrames(2);
    r->set_enabled(true);
    h.RunFrames(1);
    // The two frames spent disabled add nothing between Awake and OnEnable.
    EXPECT_EQ(NoFixed(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndTakesChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    Add(parent, "p");
    auto* c = Add(child, "c");
    // The raw pointers dangle once the objects are destroyed; a Ref turns false instead and can
    // still be asked.
    Ref<Recorder> ref(c);
    Ref<GameObject> childRef(child);
    h.RunFrames(1);
    g_log.clear();
    // The child destroys its own parent, and so itself, from inside its Update; this works because
    // Destroy waits until the frame's hooks are done.
    c->onUpdate = [parent](Recorder&) { Destroy(parent); };
    h.RunFrames(1);
    // Both still updated this frame; torn down after it: OnDisable then OnDestroy.
    EXPECT_EQ(NoFixed(), (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                                               "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsNothingAndCrashesNothing) {
    std::vector<GameObject*> gos;
    for (int i = 0; i < 5; ++i) {
        gos.push_back(GameObject::Create("g" + std::to_string(i)));
        Add(gos.back(), "g" + std::to_string(i));
    }
    h.RunFrames(1);
    // The first destroys every other object, immediately and deferred.
    bool done = false;
    gos[0]->GetComponent<Recorder>()->onUpdate = [&](Recorder&) {
        // Without this guard the next frame would use gos[2] and gos[3] again after they were
        // destroyed.
        if (done) return;
        done = true;
        // g2 goes before its turn and gets no Update, while the deferred g3 still gets one.
        DestroyImmediate(gos[2]);
        Destroy(gos[3]);
    };
    g_log.clear();
    h.RunFrames(1);
    std::vector<std::string> updates;
    // The leading dot matters: it keeps out "LateUpdate" and "FixedUpdate".
    for (auto& s : g_log)
        if (s.find(".Update") != std::string::npos) updates.push_back(s);
    EXPECT_EQ(updates, (std::vector<std::string>{"g0.Update", "g1.Update", "g3.Update", "g4.Update"}));
    h.RunFrames(1);
    // g3 is gone by now as well, which leaves g0, g1 and g4.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 3u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* go = GameObject::Create("a");
    auto* r = Add(go, "a");
    h.RunFrames(1);
    g_log.clear();
    bool added = false;
    r->onUpdate = [&added](Recorder& self) {
        // The callback runs again in the second frame and would add another "b".
        if (added) return;
        added = true;
        Add(self.gameObject(), "b");
    };
    h.RunFrames(2);
    // Exact interleaving with fixed steps aside: b wakes at once, starts on the next frame, before its Update.
    auto pos = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
    // pos gives the index of the first match, or the log's length when there is none, so a missing
    // "b.Awake" fails here.
    EXPECT_LT(pos("b.Awake"), pos("a.LateUpdate"));
    EXPECT_LT(pos("b.Start"), pos("b.Update"));
    EXPECT_GT(pos("b.Start"), pos("a.LateUpdate"));
}

TEST_F(LifecycleTest, BuildScopeDefersWakeUntilFieldsAreWired) {
    Recorder* r = nullptr;
    std::string seenInAwake;
    {
        // While the scope is open, waking is held back. Without it Awake would run inside
        // AddComponent, before onAwake and id are set, and seenInAwake would stay empty.
        BuildScope scope;
        auto* go = GameObject::Create("a");
        r = go->AddComponent<Recorder>();
        r->onAwake = [&](Recorder& self) { seenInAwake = self.id; };
        r->id = "wired";
        EXPECT_TRUE(g_log.empty());
    }
    EXPECT_EQ(seenInAwake, "wired");
    EXPECT_EQ(g_log, (std::vector<std::string>{"wired.Awake", "wired.OnEnable"}));
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveBehaviours) {
    struct AppListener : Behaviour {
        // This has no default, so the initialiser passed to AddComponent must set it before an
        // event arrives.
        std::vector<std::string>* out;
        void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { out->push_back("quit"); }
    };
    std::vector<std::string> got, inactive;
    GameObject::Create("a")->AddComponent<AppListener>([&](AppListener& l) { l.out = &got; });
    auto* off = GameObject::Create("b");
    off->AddComponent<AppListener>([&](AppListener& l) { l.out = &inactive; });
    off->SetActive(false);
    h.Pause(true);
    h.Focus(false);
    h.Quit();
    EXPECT_EQ(got, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(inactive.empty());
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesActiveObjectsOnlyByDefault) {
    auto* go = GameObject::Create("a");
    auto* r = Add(go, "a");
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    go->SetActive(false);
    // By default inactive objects are skipped; passing true includes them.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
    auto* a = GameObject::Create("a");
    a->transform()->set_position({10, 0, 0});
    a->transform()->set_localScale({2, 2, 2});
    auto* b = GameObject::Create("b");
    b->transform()->set_position({12, 4, 0});
    b->transform()->SetParent(a->transform());
    EXPECT_NEAR(b->transform()->position().x, 12, 1e-4);
    // The local position is the world offset divided by the parent's scale: (12 - 10) / 2 = 1 and
    // 4 / 2 = 2.
    EXPECT_NEAR(b->transform()->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().y, 2, 1e-4);
    EXPECT_EQ(a->transform()->Find("b"), b->transform());
    // With false the local values are kept instead, so local x = 1 becomes world x = 1 and the
    // object moves.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().x, 1, 1e-4);
}
