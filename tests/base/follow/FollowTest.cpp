#include "base/follow/Follow.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/MathTestUtil.h"

namespace {

using engine::test::Near;
using Tavrel::Base::Follow;

struct FromEnd {
    float distance;
    engine::Vector3 expected;
};

class Trail : public ::testing::Test {
  protected:
    void Add(std::initializer_list<engine::Vector3> points) {
        for (const engine::Vector3& p : points)
            trail->AddPosition(p);
    }
    // Points 0, 1, 2, ... count - 1 along x, one unit apart.
    void AddAlongX(int count) {
        for (int i = 0; i < count; ++i)
            trail->AddPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    void ExpectFromEnd(std::initializer_list<FromEnd> cases) {
        for (const FromEnd& c : cases) {
            EXPECT_TRUE(Near(trail->GetPositionFromEnd(c.distance), c.expected, 1e-4f))
                << "distance " << c.distance;
        }
    }

    engine::World world;
    Follow* trail = world.CreateObject("trail")->AddComponent<Follow>();
};

TEST_F(Trail, WalksBackAlongTheBentPath) {
    Add({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    EXPECT_FLOAT_EQ(trail->GetLength(), 7.0f);
    ExpectFromEnd({
        {0.0f, {3, 4, 0}},
        {2.0f, {3, 2, 0}},
        {4.0f, {3, 0, 0}},
        {5.5f, {1.5f, 0, 0}},
        {7.0f, {0, 0, 0}},
        {100.0f, {0, 0, 0}},  // beyond the start: the oldest point
        {-5.0f, {3, 4, 0}},   // ahead of the end: the newest point
    });
}

TEST_F(Trail, RepeatedPointsAddNoLength) {
    Add({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    EXPECT_FLOAT_EQ(trail->GetLength(), 4.0f);
    ExpectFromEnd({{1.0f, {3, 0, 0}}, {2.0f, {2, 0, 0}}, {3.0f, {1, 0, 0}}});
}

TEST_F(Trail, ShortTrailsGiveWhatTheyHave) {
    EXPECT_EQ(trail->GetLength(), 0.0f);
    ExpectFromEnd({{0.0f, {0, 0, 0}}, {3.0f, {0, 0, 0}}});

    Add({{5, 5, 5}});
    EXPECT_EQ(trail->GetLength(), 0.0f);
    ExpectFromEnd({{0.0f, {5, 5, 5}}, {3.0f, {5, 5, 5}}});

    Add({{5, 5, 5}, {5, 5, 5}});  // no length at all
    ExpectFromEnd({{0.0f, {5, 5, 5}}, {3.0f, {5, 5, 5}}});
}

// The ring keeps the newest Capacity points; the oldest one kept is where a
// walk past the start ends.
TEST_F(Trail, KeepsTheNewestPointsOnceTheRingWraps) {
    ASSERT_EQ(trail->Capacity(), 1000);
    struct Case {
        int added;
        float oldestKept;
    };
    for (const Case c :
         {Case{1000, 0.0f}, Case{1001, 1.0f}, Case{1050, 50.0f}, Case{2500, 1500.0f}}) {
        SCOPED_TRACE(c.added);
        trail->Reset();
        AddAlongX(c.added);
        const float newest = static_cast<float>(c.added - 1);
        EXPECT_FLOAT_EQ(trail->GetLength(), newest);
        ExpectFromEnd({
            {0.0f, {newest, 0, 0}},
            {10.5f, {newest - 10.5f, 0, 0}},
            {newest - c.oldestKept, {c.oldestKept, 0, 0}},
            {1e6f, {c.oldestKept, 0, 0}},
        });
    }
}

TEST_F(Trail, InterpolatesAcrossTheSeamOfTheRing) {
    AddAlongX(1050);  // slot 999 holds x = 999, slot 0 holds x = 1000
    ExpectFromEnd({{49.5f, {999.5f, 0, 0}}, {50.0f, {999, 0, 0}}, {49.0f, {1000, 0, 0}}});
}

TEST_F(Trail, ResetStartsAFreshTrailOverTheOldPoints) {
    AddAlongX(1050);
    trail->Reset();
    EXPECT_EQ(trail->GetLength(), 0.0f);
    ExpectFromEnd({{0.0f, {0, 0, 0}}});

    // The slots after the newest point still hold the old trail's far points.
    Add({{10, 0, 0}});
    ExpectFromEnd({{0.0f, {10, 0, 0}}, {-5.0f, {10, 0, 0}}});
    Add({{10, 0, 2}});
    EXPECT_FLOAT_EQ(trail->GetLength(), 2.0f);
    ExpectFromEnd({{1.0f, {10, 0, 1}}, {100.0f, {10, 0, 0}}, {-5.0f, {10, 0, 2}}});
}

}  // namespace
