// Named pools of scene objects, their groups, the manager on "[Tools]/PoolMgr" and the count observer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/CoreTestSupport.h"
#include "foundation/core/ICacheAble.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/core/ObjectPoolObserver.h"
#include "foundation/core/PoolObjectComponent.h"
#include "foundation/core/SceneObjectPool.h"
#include "foundation/core/SceneObjectPoolGroup.h"
#include "foundation/core/SceneObjectPoolMgr.h"

namespace {

using coretest::CoreTest;
using coretest::LogRecorder;
using engine::GameObject;
using engine::Ref;

// What happened to pooled objects, in order.
std::vector<std::string> g_events;

// Pooled component that leaves a trace of its reset hook, both in its own counter and in the
// shared event list.
class Resettable : public Tessel::PoolObjectComponent {
public:
    void OnReset2Cache() override {
        ++resets;
        // Read inside the hook, so the event tells whether destruction had already been requested
        // when the hook ran.
        const bool dying = gameObject()->isDestroyPending();
        g_events.push_back("reset " + std::to_string(GetInstanceID()) + (dying ? " dying" : ""));
    }
    // Counted per instance, which lets a test tell a refused recycle from an accepted one.
    int resets = 0;
};

// Template factory handed to the pools. Each call builds a new inactive object, so pools that
// share this function do not share a template.
GameObject* BuildBall() {
    GameObject* go = GameObject::Create("ball template");
    go->SetActive(false);
    go->AddComponent<Resettable>();
    return go;
}

// Writes down the strategy calls in order. It leaves the container's active state alone, unlike
// the default strategy, which hides it.
class RecordingStrategy : public Tessel::ISceneObjectPoolStrategy {
public:
    void ProcessContainer(GameObject* c) override { events.push_back("container " + c->name()); }
    void OnAllocate(GameObject*) override { events.push_back("allocate"); }
    void OnRecycle(GameObject*) override { events.push_back("recycle"); }
    std::vector<std::string> events;
};

class SceneObjectPoolTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The list is a global and would otherwise carry events over from the test before.
        g_events.clear();
        // The containers of the pools in these tests hang under this object, so its child count
        // tells how many were made.
        parent = GameObject::Create("pools")->transform();
    }
    static int Cached(Tessel::SceneObjectPool& pool) { return pool.cacheCount(); }
    // Destroyed objects leave at the end of a frame, so tests run one before they count children
    // or check that something is gone.
    static void Frame() { engine::PlayerLoop::Tick(kDt); }
    engine::Transform* parent = nullptr;
};

TEST_F(SceneObjectPoolTest, SetUpMakesAHiddenContainerOfNamedInstances) {
    Tessel::SceneObjectPool pool;
    pool.InitPool("ball", parent, &BuildBall, 10, 3, nullptr);
    engine::Transform* root = pool.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "ball");
    EXPECT_EQ(root->parent(), parent);
    EXPECT_FALSE(root->gameObject()->activeSelf());  // the default strategy hides the cache
    ASSERT_EQ(root->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root->GetChild(i)->gameObject()->name(), "ball");
        // An initial instance passes through the reset hook as it enters the cache, hence one
        // reset before anybody has allocated it.
        EXPECT_EQ(root->GetChild(i)->GetComponent<Resettable>()->resets, 1);
    }
    EXPECT_EQ(Cached(pool), 3);
}

TEST_F(SceneObjectPoolTest, AFullCacheDestroysTheNewcomerAfterItsResetHook) {
    Tessel::SceneObjectPool pool;
    // Room for two and no initial instances, so the three allocations below build three objects
    // and the last one recycled finds the cache full.
    pool.InitPool("ball", parent, &BuildBall, 2, 0, nullptr);
    GameObject* a = pool.Allocate();
    GameObject* b = pool.Allocate();
    GameObject* c = pool.Allocate();
    ASSERT_TRUE(a && b && c);
    pool.Recycle(a);
    pool.Recycle(b);
    // Drops the resets of a and b, so that what remains comes from c alone.
    g_events.clear();
    // The Ref reads false once the object is destroyed, which the raw pointer cannot show.
    Ref<GameObject> third(c);
    pool.Recycle(c);
    // The id has to be read before the frame runs, while c still exists.
    const std::string reset = "reset " + std::to_string(c->GetComponent<Resettable>()->GetInstanceID());
    // The event has no "dying" suffix, so the hook ran before the pool asked for the destruction.
    EXPECT_EQ(g_events, std::vector<std::string>{reset});
    EXPECT_EQ(Cached(pool), 2);
    Frame();
    EXPECT_FALSE(third);
    EXPECT_EQ(pool.root()->childCount(), 2);
}

TEST_F(SceneObjectPoolTest, NoLimitKeepsEveryInstanceAndALimitCutsTheInitialOnes) {
    Tessel::SceneObjectPool unlimited;
    // A maximum of 0 means no limit: 5 initial instances plus 20 recycled strays make 25.
    unlimited.InitPool("free", parent, &BuildBall, 0, 5, nullptr);
    EXPECT_EQ(Cached(unlimited), 5);
    std::vector<GameObject*> extra;
    // These objects did not come from the pool. Recycle takes them in all the same.
    for (int i = 0; i < 20; ++i) extra.push_back(GameObject::Create("stray"));
    for (GameObject* go : extra) unlimited.Recycle(go);
    Frame();
    EXPECT_EQ(Cached(unlimited), 25);
    EXPECT_EQ(unlimited.root()->childCount(), 25);

    Tessel::SceneObjectPool limited;
    // The limit wins over the initial count: 5 are asked for, 3 are kept.
    limited.InitPool("three", parent, &BuildBall, 3, 5, nullptr);
    EXPECT_EQ(Cached(limited), 3);
    EXPECT_EQ(limited.root()->childCount(), 3);
    EXPECT_EQ(limited.maxCount(), 3);
}

TEST_F(SceneObjectPoolTest, AllocateHandsOutTheNewestAndNeverOneObjectTwice) {
    Tessel::SceneObjectPool pool;
    pool.InitPool("ball", parent, &BuildBall, 10, 0, nullptr);
    GameObject* a = pool.Allocate();
    GameObject* b = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(b);
    // The cache works as a stack: a went in before b, so b comes out first.
    EXPECT_EQ(pool.Allocate(), b);
    EXPECT_EQ(pool.Allocate(), a);
    // Both cached objects are out again, so this one has to be newly made.
    GameObject* fresh = pool.Allocate();
    EXPECT_TRUE(fresh != a && fresh != b);

    // Recycled twice: cached once, so two allocations give two owners two objects.
    pool.Recycle(a);
    // The object is already cached, and a second entry would hand it to two owners.
    pool.Recycle(a);
    EXPECT_EQ(Cached(pool), 1);
    EXPECT_EQ(a->GetComponent<Resettable>()->resets, 2);  // the refused recycle reset nothing
    GameObject* first = pool.Allocate();
    GameObject* second = pool.Allocate();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    // Null is ignored. The cache was emptied by the two allocations above and stays at 0.
    pool.Recycle(nullptr);
    EXPECT_EQ(Cached(pool), 0);
}

TEST_F(SceneObjectPoolTest, ACachedObjectDestroyedMeanwhileIsNeverHandedOut) {
    Tessel::SceneObjectPool pool;
    pool.InitPool("ball", parent, &BuildBall, 10, 0, nullptr);
    GameObject* a = pool.Allocate();
    GameObject* b = pool.Allocate();
    GameObject* c = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(b);
    pool.Recycle(c);
    // By id, not address: the allocator may give a freed object's address to the next one.
    const int idA = a->GetInstanceID(), idB = b->GetInstanceID(), idC = c->GetInstanceID();
    // c is the newest and b the next, so an allocation has to pass over both before it reaches a.
    Ref<GameObject> dying(c), gone(b);
    engine::Destroy(c);          // goes at the end of this frame
    engine::DestroyImmediate(b);  // gone now
    EXPECT_FALSE(gone);
    // The count leaves out the destroyed b and also c, which still exists but is marked for
    // destruction.
    EXPECT_EQ(Cached(pool), 1);
    GameObject* first = pool.Allocate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInstanceID(), idA);
    // a was the last usable entry, so this is a new object. Its id must differ from the three
    // earlier ones, even if it reuses an address.
    GameObject* next = pool.Allocate();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->GetInstanceID(), idA);
    EXPECT_NE(next->GetInstanceID(), idB);
    EXPECT_NE(next->GetInstanceID(), idC);
    EXPECT_TRUE(dying) << "still there until the frame ends, yet not handed out";
    // Neither is a dying object taken in.
    GameObject* d = pool.Allocate();
    // Only marked at this point, yet the recycle below already refuses it and the cache stays
    // empty.
    engine::Destroy(d);
    pool.Recycle(d);
    EXPECT_EQ(Cached(pool), 0);
    Frame();
}

TEST_F(SceneObjectPoolTest, ASecondSetUpIsLoggedAndChangesNothing) {
    LogRecorder log;
    Tessel::SceneObjectPool pool;
    pool.InitPool("ball", parent, &BuildBall, 4, 2, nullptr);
    // Different name, limit and initial count, so any value that leaked through would show in the
    // checks below.
    pool.InitPool("other", parent, &BuildBall, 9, 5, nullptr);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(pool.poolName(), "ball");
    EXPECT_EQ(pool.maxCount(), 4);
    EXPECT_EQ(Cached(pool), 2);
    EXPECT_EQ(parent->childCount(), 1);
    // A null template sets up nothing, quietly.
    Tessel::SceneObjectPool empty;
    // The count of 1 below shows that no container was made, and the error total shows that this
    // call itself logged nothing.
    empty.InitPool("none", parent, nullptr, 4, 2, nullptr);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(empty.Allocate(), nullptr);
    // One error comes from the second set-up above, the other from this allocation.
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);  // allocating without a template
}

TEST_F(SceneObjectPoolTest, AStrategySeesTheContainerOnceAndEveryHandOverInOrder) {
    RecordingStrategy strategy;
    Tessel::SceneObjectPool pool;
    pool.InitPool("ball", parent, &BuildBall, 10, 1, &strategy);
    EXPECT_TRUE(pool.root()->gameObject()->activeSelf());  // this strategy does not hide it
    GameObject* a = pool.Allocate();
    GameObject* b = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(b);
    // The first "recycle" is the initial instance entering the cache. The two allocations report
    // alike, though the first is served from the cache and the second builds an object.
    EXPECT_EQ(strategy.events,
              (std::vector<std::string>{"container ball", "recycle", "allocate", "allocate", "recycle", "recycle"}));
}

TEST_F(SceneObjectPoolTest, RemovingAllObjectsWithOrWithoutTheContainer) {
    LogRecorder log;
    Tessel::SceneObjectPool pool;
    pool.InitPool("ball", parent, &BuildBall, 10, 3, nullptr);
    GameObject* out = pool.Allocate();
    // Moved out of the container, so that clearing the pool does not take it along. It is recycled
    // further down.
    out->transform()->SetParent(parent, true);
    // With both flags false the container and the template survive, and only the cached instances
    // go.
    pool.RemoveAllObject(false, false);
    Frame();
    EXPECT_EQ(Cached(pool), 0);
    ASSERT_NE(pool.root(), nullptr);
    EXPECT_EQ(pool.root()->childCount(), 0);
    EXPECT_NE(pool.Allocate(), nullptr);  // the template is kept

    pool.Recycle(out);
    // With both flags true the container and the template go as well, so the pool can build
    // nothing afterwards.
    pool.RemoveAllObject(true, true);
    Frame();
    EXPECT_EQ(pool.root(), nullptr);
    EXPECT_EQ(Cached(pool), 0);
    // Removing is silent. The one error counted below comes from allocating without a template.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(pool.Allocate(), nullptr);  // the template is gone too
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
}

TEST_F(SceneObjectPoolTest, AGroupRefusesDuplicateAndMissingNames) {
    LogRecorder log;
    Tessel::SceneObjectPoolGroup group(parent, nullptr);
    group.AddPool("ball", &BuildBall, 5, 2);
    // The name is taken, so this template, limit and count are dropped: the pool keeps 5 as its
    // maximum and 2 cached instances.
    group.AddPool("ball", [] { return GameObject::Create("other"); }, 1, 4);
    EXPECT_EQ(log.Messages(engine::LogType::Warning), std::vector<std::string>{"SceneObjectPool Already Init:ball"});
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(group.GetPool("ball")->maxCount(), 5);
    EXPECT_EQ(group.GetPool("ball")->cacheCount(), 2);

    EXPECT_EQ(group.Allocate("cube"), nullptr);
    GameObject* ball = group.Allocate("ball");
    ASSERT_NE(ball, nullptr);
    // Detached first, so that a recycle under an unknown name would show if it still moved the
    // object.
    ball->transform()->SetParent(nullptr, true);
    group.Recycle("cube", ball);
    EXPECT_EQ(ball->transform()->parent(), nullptr);  // untouched
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{"Allocate Not Find Pool:cube", "Recycle Not Find Pool:cube"}));
    group.Recycle("ball", ball);
    // A successful recycle puts the object back under the container of its pool.
    EXPECT_EQ(ball->transform()->parent(), group.GetPool("ball")->root());

    group.AddPool("cube", &BuildBall, 5, 1);
    // Taken before the removal, because the pool can no longer be asked for its root afterwards.
    Ref<engine::Transform> cubeRoot(group.GetPool("cube")->root());
    group.RemovePool("cube", false);
    Frame();
    EXPECT_FALSE(cubeRoot);
    EXPECT_EQ(group.GetPool("cube"), nullptr);
    // Removes the remaining "ball" pool with its container, which leaves the parent without
    // children.
    group.RemoveAllPool(true);
    Frame();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(group.GetPool("ball"), nullptr);
}

TEST_F(SceneObjectPoolTest, TheManagerLivesOnToolsPoolMgrAndRecyclesByName) {
    Tessel::SceneObjectPoolMgr* mgr = Tessel::SceneObjectPoolMgr::S();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(GameObject::Find("[Tools]/PoolMgr"), mgr->gameObject());
    EXPECT_EQ(mgr->transform()->parent()->gameObject()->name(), "[Tools]");

    mgr->AddPool("coin", &BuildBall, 0, 1);
    GameObject* coin = mgr->Allocate("coin");
    ASSERT_NE(coin, nullptr);
    // Instances carry the name of their pool. The recycle below depends on it, since it is given
    // no pool name.
    EXPECT_EQ(coin->name(), "coin");
    coin->transform()->SetParent(nullptr, true);
    mgr->Recycle(coin);  // by its name
    EXPECT_EQ(coin->transform()->parent()->gameObject()->name(), "coin");
    // The chain runs from the instance to the container "coin" and on to the manager.
    EXPECT_EQ(coin->transform()->parent()->parent(), mgr->transform());
    mgr->Recycle("coin", mgr->Allocate("coin"));
    // One initial instance went out and came back twice, so the count is 1 again.
    EXPECT_EQ(mgr->group()->GetPool("coin")->cacheCount(), 1);

    // Groups and single pools made through the manager also hang their containers right under it.
    auto group = mgr->CreatePoolGroup(nullptr);
    group->AddPool("gem", &BuildBall, 3, 1);
    EXPECT_EQ(group->GetPool("gem")->root()->parent(), mgr->transform());
    auto alone = mgr->CreatePool("star", &BuildBall, 3, 2, nullptr);
    EXPECT_EQ(alone->root()->parent(), mgr->transform());
    EXPECT_EQ(alone->cacheCount(), 2);

    mgr->RemovePool("coin", false);
    mgr->RemoveAllPool(false);
    EXPECT_EQ(mgr->group()->GetPool("coin"), nullptr);
}

// Something counted that is not a pool.
class Counter : public Tessel::CountObserverAble {
public:
    // The observer reads its numbers through this call, so the test can change n without involving
    // a pool.
    int currentCount() const override { return n; }
    int n = 0;
};

// The least a class needs to go through ObjectPool: it stores the flag it is given and returns it
// unchanged.
class Pooled : public Tessel::ICacheAble {
public:
    void OnCacheReset() override {}
    bool cacheFlag() const override { return m_flag; }
    void set_cacheFlag(bool f) override { m_flag = f; }

private:
    bool m_flag = false;
};

TEST_F(SceneObjectPoolTest, TheObserverReadsTheCountsAgainOnUpdate) {
    auto& pool = Tessel::ObjectPool<Pooled>::S();
    // This pool is shared by the whole process and may hold objects from earlier tests, so the
    // count is compared with this value and not with 0.
    const int before = pool.currentCount();
    Counter counter;
    counter.n = 7;
    auto* observer = GameObject::Create("observer")->AddComponent<Tessel::ObjectPoolObserver>();
    observer->AddObserverObject("Pooled", &pool);
    observer->AddObserverObject("counter", &counter);
    // The two arrays run in parallel: a name and its count share an index, in the order of adding.
    EXPECT_EQ(observer->m_PoolTypeArray, (std::vector<std::string>{"Pooled", "counter"}));
    EXPECT_EQ(observer->m_PoolCount, (std::vector<int>{before, 7}));

    Pooled* a = pool.Allocate();
    Pooled* b = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(b);
    counter.n = 2;
    EXPECT_EQ(observer->m_PoolCount, (std::vector<int>{before, 7}));  // only on update
    // Copies the present counts into the array. The check above shows that it kept the old numbers
    // until now.
    observer->UpdateState();
    EXPECT_EQ(observer->m_PoolCount, (std::vector<int>{pool.currentCount(), 2}));
    // The two objects just recycled are there, whatever the pool held before.
    EXPECT_GE(pool.currentCount(), 2);
}

}  // namespace
