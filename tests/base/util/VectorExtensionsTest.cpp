// VectorExtensions and ColorExtensions.

#include "base/util/VectorExtensions.h"

#include <gtest/gtest.h>

#include "base/util/ColorExtensions.h"

namespace {

namespace Vectors = Tavrel::Base::VectorExtensions;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

TEST(VectorExtensions, GroundPlaneConversionsKeepXAndMapZToY) {
    const Vector3 world(3.0f, 7.0f, -4.0f);
    EXPECT_EQ(Vectors::Vector2XZ(world), Vector2(3.0f, -4.0f));
    // Going to the plane drops the height, so the way back needs it as an argument: (3, -4) with 7
    // gives (3, 7, -4).
    EXPECT_EQ(Vectors::Vector3XZ(Vectors::Vector2XZ(world), 7.0f), world);
    // The z of 100 is left out: sqrt(9 + 16) = 5.
    EXPECT_EQ(Vectors::MagnitudeXY(Vector3(3.0f, -4.0f, 100.0f)), 5.0f);
    EXPECT_EQ(Vectors::WithZ(Vectors::WithY(Vectors::WithX(world, 1.0f), 2.0f), 3.0f),
              Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vectors::WithY(Vector2(1.0f, 2.0f), 5.0f), Vector2(1.0f, 5.0f));
}

TEST(ColorExtensions, MixWithAlphaTakesOnlyTheAlpha) {
    const Color tint(0.1f, 0.2f, 0.3f, 1.0f);
    // The second colour gives its alpha of 0.25 and none of its 0.9 channels.
    EXPECT_EQ(Tavrel::Base::ColorExtensions::MixWithAlpha(tint, Color(0.9f, 0.9f, 0.9f, 0.25f)),
              Color(0.1f, 0.2f, 0.3f, 0.25f));
    // The alpha can also be passed as a plain number, and 0 is taken as a real value.
    EXPECT_EQ(Tavrel::Base::ColorExtensions::MixWithAlpha(tint, 0.0f),
              Color(0.1f, 0.2f, 0.3f, 0.0f));
}

}  // namespace
