/*
 * Checks how a transform pool stocks, hands out and takes back its members, and what it does with
 * double returns, destroyed members and a factory of the wrong kind. The fixture wires a factory
 * into a pool and parents the pool under a holder object. Its prefab counts every build, so a test
 * can tell a reused member from a new one.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Audio/SoundEmitterFactorySO.h"
#include "framework/Pool/TransformPoolSO.h"

using namespace engine;
using Stagor::Factory::TransformFactorySO;
using Stagor::Pool::TransformPoolSO;

namespace {
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = GetAsset<TransformFactorySO>("UnitFactory");
        // Runs once for each object built from the prefab, so the count leaves out members that
        // come back out of stock.
        factory->_template = Prefab{"Unit", [this](GameObject&) { ++made; }};
        pool = GetAsset<TransformPoolSO>("UnitPool");
        pool->_factory = factory;
        holder = GameObject::Create("holder");
        pool->SetParent(holder->transform());
    }
    // Declared first so that it is constructed before, and destroyed after, the log capture and
    // the rest of the fixture.
    engine::testing::Harness h;
    LogCapture log;
    TransformFactorySO* factory = nullptr;
    TransformPoolSO* pool = nullptr;
    GameObject* holder = nullptr;
    int made = 0;
};
}  // namespace

TEST_F(PoolTest, PrewarmsOnceAndGrowsBeyondItsStock) {
    pool->Prewarm(10);
    // A second prewarm is refused with a warning and does not top up: the stock stays at 10 rather
    // than 15.
    pool->Prewarm(5);
    EXPECT_EQ(pool->CountSpare(), 10u);
    EXPECT_EQ(made, 10);
    EXPECT_TRUE(log.Contains("Pool UnitPool has already been prewarmed.", LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    auto members = pool->Request(11);
    // Ten of the eleven come from stock and only the missing one is built.
    EXPECT_EQ(made, 11);
    for (auto* m : members) EXPECT_TRUE(m->gameObject()->activeSelf());
}

TEST_F(PoolTest, ReturnedMemberIsSpareUnderTheRootAndComesOutFirst) {
    pool->Prewarm(2);
    Transform* a = pool->Request();
    Transform* b = pool->Request();
    // Moves the member out from under the pool root, so the parent check below shows that Return
    // puts it back.
    a->SetParent(nullptr);
    pool->Return(b);
    pool->Return(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->parent(), pool->PoolRoot());
    EXPECT_EQ(pool->PoolRoot()->parent(), holder->transform());
    // The stock is a stack: b was returned first and a last, so a comes out before b.
    EXPECT_EQ(pool->Request(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->Request(), b);
}

TEST_F(PoolTest, MemberReturnedTwiceIsStackedOnceWithAWarning) {
    pool->Prewarm(1);
    Transform* a = pool->Request();
    pool->Return(a);
    pool->Return(a);
    EXPECT_EQ(pool->CountSpare(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(pool->Request(), a);
    // Had the second Return been stacked, this request would hand out a again, giving two users
    // the same object.
    EXPECT_NE(pool->Request(), a);  // a new member, not the same one twice
}

TEST_F(PoolTest, MembersLostWithTheirSceneAreReplaced) {
    pool->Prewarm(3);
    // Takes the pool root and the three spares under it along. The next request has to pass over
    // the dead entries and build a fourth member instead of returning one of them.
    DestroyImmediate(holder);
    Transform* t = pool->Request();
    ASSERT_TRUE(t);
    EXPECT_EQ(made, 4);
}

TEST_F(PoolTest, FactoryOfAnotherKindIsNotKept) {
    auto* other = GetAsset<SoundEmitterFactorySO>("Emitters");
    (void)other;
    // Implements the right interface but is not a TransformFactorySO. The pool accepts only that
    // type, so it ends up with no factory rather than this one.
    struct NotATransformFactory : Stagor::Factory::IFactory<Transform> {
        Transform* Create() override { return nullptr; }
    } foreign;
    pool->SetFactory(&foreign);
    EXPECT_EQ(pool->Factory(), nullptr);
    pool->SetFactory(factory);
    EXPECT_EQ(pool->Factory(), factory);
}
