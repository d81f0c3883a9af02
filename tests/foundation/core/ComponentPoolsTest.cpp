// The two pool components of the global namespace: one template, and one pool per template index.
// (This file sees the global ::ObjectPool only; the typed Tessel pool is tested beside the heap.)
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/CoreTestSupport.h"
#include "foundation/core/GlobalObjectPool.h"
#include "foundation/core/ObjectPools.h"

namespace {

using coretest::CoreTest;
using engine::GameObject;
using engine::Ref;

// Template used by the pool tests. The object is returned inactive, so an active one later on was
// activated by the pool or by the test.
GameObject* BuildShell(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

class ComponentPoolsTest : public CoreTest {
protected:
    // A component set up as a template would: fields first, then the object wakes.
    template <class T, class F>
    static T* Make(F setFields) {
        GameObject* host = GameObject::Create("pool");
        // The host is inactive before AddComponent, so the component does not wake until setFields
        // has filled in capacity and template. The Tick below then lets Start run, and callers can
        // read a stocked pool straight away.
        host->SetActive(false);
        T* pool = host->AddComponent<T>();
        setFields(pool);
        host->SetActive(true);
        engine::PlayerLoop::Tick(kDt);  // Start
        return pool;
    }
};

TEST_F(ComponentPoolsTest, ObjectPoolKeepsInactiveInstancesAndMakesMoreWhenEmpty) {
    ObjectPool* pool = Make<ObjectPool>([](ObjectPool* p) {
        p->capacity = 3;
        p->prefab = [] { return BuildShell("shell"); };
    });
    // ASSERT rather than EXPECT, because pool[0] and back() below need a pool that is not empty.
    ASSERT_EQ(pool->pool.size(), 3u);
    for (auto& r : pool->pool) {
        EXPECT_FALSE(r->activeSelf());
        EXPECT_EQ(r->transform()->parent(), nullptr);  // made without a parent
    }
    EXPECT_TRUE(pool->HasObject());
    // Objects leave from the back, so the last one stored is the next one handed out.
    GameObject* last = pool->pool.back().get();
    EXPECT_EQ(pool->GetObject(), last);
    EXPECT_FALSE(last->activeSelf());  // handed out inactive
    pool->GetObject();
    pool->GetObject();
    EXPECT_FALSE(pool->HasObject());
    // Three takes have used up the capacity of 3. An empty pool does not answer null here; it
    // builds a further object from the template.
    GameObject* made = pool->GetObject();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->activeSelf());

    // Activated first, so the check below shows that PutObject itself switches the object off.
    made->SetActive(true);
    pool->PutObject(made);
    pool->PutObject(made);  // already pooled
    pool->PutObject(nullptr);
    EXPECT_FALSE(made->activeSelf());
    // Three calls leave one entry: the repeat and the null are ignored. Were the repeat stored,
    // the next two GetObject calls would give the same object to two owners.
    ASSERT_EQ(pool->pool.size(), 1u);
    EXPECT_EQ(pool->GetObject(), made);
    EXPECT_NE(pool->GetObject(), made);  // one owner each
}

TEST_F(ComponentPoolsTest, ObjectPoolSkipsDestroyedObjectsAndDriesOnDestroy) {
    ObjectPool* pool = Make<ObjectPool>([](ObjectPool* p) {
        p->capacity = 2;
        p->prefab = [] { return BuildShell("shell"); };
    });
    GameObject* first = pool->pool[0].get();
    // This is the entry at the back, the one due next. GetObject has to pass over it and return
    // first, and the dead entry must not make HasObject answer true afterwards.
    engine::Destroy(pool->pool[1].get());
    EXPECT_EQ(pool->GetObject(), first);
    EXPECT_FALSE(pool->HasObject());

    pool->PutObject(first);
    // The Ref turns false once its object is destroyed, so it can be tested after the pool is gone
    // where a raw pointer could not.
    Ref<GameObject> pooled(first);
    engine::Destroy(pool->gameObject());
    engine::PlayerLoop::Tick(kDt);
    EXPECT_FALSE(pooled);
}

TEST_F(ComponentPoolsTest, ANegativeCapacityOrNoTemplateMakesNothing) {
    ObjectPool* negative = Make<ObjectPool>([](ObjectPool* p) {
        p->capacity = -4;
        p->prefab = [] { return BuildShell("shell"); };
    });
    EXPECT_TRUE(negative->pool.empty());
    // With no template set, the capacity of 2 has no effect and GetObject answers null instead of
    // building something.
    ObjectPool* none = Make<ObjectPool>([](ObjectPool* p) { p->capacity = 2; });
    EXPECT_TRUE(none->pool.empty());
    EXPECT_EQ(none->GetObject(), nullptr);
    // Drying a pool that never held anything must simply return.
    none->DryPool();
}

TEST_F(ComponentPoolsTest, ObjectPoolsKeepOnePoolPerTemplateAndHandOutActiveObjects) {
    ObjectPools* pools = Make<ObjectPools>([](ObjectPools* p) {
        // Capacities and templates are matched by index. The third capacity is negative: its pool
        // starts empty but keeps its place, so GetObject(2) can still build a "green".
        p->capacities = {2, 1, -3};
        p->prefabs = {[] { return BuildShell("red"); }, [] { return BuildShell("blue"); },
                      [] { return BuildShell("green"); }};
    });
    ASSERT_EQ(pools->pools.size(), 3u);
    EXPECT_EQ(pools->pools[0].size(), 2u);
    EXPECT_EQ(pools->pools[1].size(), 1u);
    EXPECT_TRUE(pools->pools[2].empty());
    for (auto& r : pools->pools[0]) EXPECT_FALSE(r->activeSelf());

    GameObject* blue = pools->GetObject(1);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->name(), "blue");
    // Unlike ObjectPool, this component hands its objects out active.
    EXPECT_TRUE(blue->activeSelf());
    EXPECT_FALSE(pools->HasObject(1));
    GameObject* more = pools->GetObject(1);
    EXPECT_TRUE(more && more != blue && more->activeSelf());
    EXPECT_EQ(pools->GetObject(2)->name(), "green");

    // The index given by the caller picks the pool, not the template the object came from: a
    // "blue" is accepted into pool 0, which grows from 2 to 3.
    pools->PutObject(blue, 0);
    EXPECT_FALSE(blue->activeSelf());
    EXPECT_EQ(pools->pools[0].size(), 3u);
    pools->PutObject(blue, 1);  // pooled already, in another pool
    EXPECT_EQ(pools->pools[1].size(), 0u);
    // Last in, first out: blue went in last and comes back first, leaving the two original "red"
    // objects.
    EXPECT_EQ(pools->GetObject(0), blue);
    EXPECT_TRUE(pools->HasObject(0));

    pools->DryPools();
    for (auto& p : pools->pools) EXPECT_TRUE(p.empty());
}

TEST_F(ComponentPoolsTest, AnIndexOutsideThePoolsChangesNothing) {
    ObjectPools* pools = Make<ObjectPools>([](ObjectPools* p) {
        p->capacities = {1};
        p->prefabs = {[] { return BuildShell("red"); }};
    });
    GameObject* loose = GameObject::Create("loose");
    // One index below the range, one just past the single pool, and one far outside.
    for (int index : {-1, 1, 99}) {
        EXPECT_FALSE(pools->HasObject(index));
        EXPECT_EQ(pools->GetObject(index), nullptr);
        pools->PutObject(loose, index);
        // A refused object must be left as it was; switching it off without storing it would hide
        // an object its owner still uses.
        EXPECT_TRUE(loose->activeSelf());
    }
    EXPECT_EQ(pools->pools.size(), 1u);
    EXPECT_EQ(pools->pools[0].size(), 1u);
}

}  // namespace
