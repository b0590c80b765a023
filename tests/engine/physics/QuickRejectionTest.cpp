// The queries turn most colliders down from a sphere worked out on the way
// down the scene tree before building any shape. That shortcut must never
// change an answer: here every result is compared with the plain way, every
// collider of the scene built from its transforms and tested exactly, in a
// scene made to be awkward for it (deep chains, uneven scales under turns,
// offset centres, far-away coordinates) and with queries placed right at the
// touching distance.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/random/SeededRandom.h"

namespace {

using engine::Collider;
using engine::Physics;
using engine::Quaternion;
using engine::Vector3;
namespace shapes = engine::shapes;

float Between(engine::SeededRandom& random, float min, float max) {
    return min + (max - min) * static_cast<float>(random.NextDouble());
}

Quaternion AnyTurn(engine::SeededRandom& random) {
    return engine::Euler(Between(random, -180, 180), Between(random, -180, 180),
                         Between(random, -180, 180));
}

class QuickRejectionTest : public engine::test::PhysicsScene {
  protected:
    // Every collider that meets the box, found the plain way, in scene order.
    std::vector<Collider*> Reference(const Vector3& center, const Vector3& half,
                                     const Quaternion& orientation) {
        const Quaternion q = engine::Normalize(orientation);
        const shapes::Convex query = shapes::MakeBox(
            shapes::ToVec(center),
            {shapes::ToVec(q * engine::kVector3Right), shapes::ToVec(q * engine::kVector3Up),
             shapes::ToVec(q * engine::kVector3Forward)},
            shapes::ToVec(half));
        shapes::Vec min(0.0);
        shapes::Vec max(0.0);
        query.Aabb(min, max);
        std::vector<Collider*> found;
        shapes::ColliderShape shape;
        for (engine::Object* o : world.AllSceneObjects(false)) {
            for (const auto& component : o->components()) {
                auto* collider = dynamic_cast<Collider*>(component.get());
                if (collider == nullptr || !collider->enabled())
                    continue;
                collider->BuildShape(shape);
                if (!shape.empty && shapes::AabbOverlap(min, max, shape.min, shape.max) &&
                    shapes::OverlapAgainst(shape, query)) {
                    found.push_back(collider);
                }
            }
        }
        return found;
    }

    // Chains of three to five objects, each turned and scaled unevenly, with
    // a collider of some kind at every level.
    void BuildScene(const Vector3& far, engine::SeededRandom& random) {
        for (int chain = 0; chain < 12; ++chain) {
            engine::Object* parent = nullptr;
            const int depth = 3 + chain % 3;
            for (int level = 0; level < depth; ++level) {
                const std::string name = "c" + std::to_string(chain) + "." + std::to_string(level);
                engine::Object* o = world.CreateObject(name, parent);
                const Vector3 offset(Between(random, -1, 1), Between(random, -1, 1),
                                     Between(random, -1, 1));
                o->transform().SetLocalPosition(parent == nullptr ? far + offset * 3.0f : offset);
                o->transform().SetLocalRotation(AnyTurn(random));
                o->transform().SetLocalScale({Between(random, 0.3f, 2.5f),
                                              Between(random, 0.3f, 2.5f),
                                              Between(random, 0.3f, 2.5f)});
                switch ((chain + level) % 3) {
                    case 0: {
                        auto* box = o->AddComponent<engine::BoxCollider>();
                        box->SetSize({Between(random, 0.02f, 1.0f), Between(random, 0.02f, 1.0f),
                                      Between(random, 0.02f, 1.0f)});
                        box->SetCenter({Between(random, -0.5f, 0.5f), 0, 0});
                        boxes.push_back(box);
                        break;
                    }
                    case 1: {
                        auto* sphere = o->AddComponent<engine::SphereCollider>();
                        sphere->SetRadius(Between(random, 0.05f, 0.5f));
                        // Half of them centred, where the rejection sphere is the shape.
                        if (chain % 2 == 0)
                            sphere->SetCenter({0, Between(random, -0.5f, 0.5f), 0});
                        spheres.push_back(sphere);
                        break;
                    }
                    default: {
                        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
                        capsule->SetRadius(Between(random, 0.05f, 0.3f));
                        capsule->SetHeight(Between(random, 0.1f, 1.5f));
                        capsule->SetDirection(level % 3);
                        capsule->SetCenter({0, 0, Between(random, -0.5f, 0.5f)});
                        break;
                    }
                }
                parent = o;
            }
        }
        // A far parent whose child steps all the way back: the rounding of
        // the big numbers lands on a small shape.
        engine::Object* away = Place("away", far + Vector3(1e5f, -2e5f, 3e5f), AnyTurn(random));
        engine::Object* back = world.CreateObject("back", away);
        back->transform().SetPosition(far + Vector3(0.5f, 0.25f, 0.0f));
        auto* small = back->AddComponent<engine::SphereCollider>();
        small->SetRadius(0.2f);
        spheres.push_back(small);

        auto* hull = Place("hull", far)->AddComponent<engine::MeshCollider>();
        hull->SetSharedMesh(CubeMesh());
        hull->SetConvex(true);
    }

    std::vector<engine::BoxCollider*> boxes;
    std::vector<engine::SphereCollider*> spheres;
};

TEST_F(QuickRejectionTest, OverlapsFindWhatTestingEveryColliderFinds) {
    engine::SeededRandom random(3);
    const Vector3 places[] = {{0, 0, 0}, {1000, -500, 2000}};
    for (const Vector3& far : places)
        BuildScene(far, random);

    int met = 0;
    for (const Vector3& far : places) {
        SCOPED_TRACE(testing::Message() << "around " << far.x << ", " << far.y << ", " << far.z);
        // Anywhere around the scene.
        for (int i = 0; i < 100; ++i) {
            const Vector3 center = far + Vector3(Between(random, -4, 4), Between(random, -4, 4),
                                                 Between(random, -4, 4));
            const Vector3 half(Between(random, 0.01f, 1.2f), Between(random, 0.01f, 1.2f),
                               Between(random, 0.01f, 1.2f));
            const Quaternion turn = AnyTurn(random);
            const std::vector<Collider*> expected = Reference(center, half, turn);
            met += static_cast<int>(expected.size());
            ASSERT_EQ(Physics::OverlapBox(center, half, turn), expected) << "query " << i;
        }
    }
    // Right against each box's face: a hair inside, touching, a hair outside.
    for (engine::BoxCollider* box : boxes) {
        const engine::Transform& t = box->transform();
        const Vector3 half = box->size() * t.lossyScale() * 0.5f;
        const Vector3 center = t.TransformPoint(box->center());
        const Vector3 axis = t.rotation() * engine::kVector3Right;
        for (const float gap : {-2e-5f, 0.0f, 5e-6f, 2e-5f, 1e-3f}) {
            const Vector3 against = center + axis * (2.0f * half.x + gap);
            const std::vector<Collider*> expected = Reference(against, half, t.rotation());
            met += static_cast<int>(expected.size());
            ASSERT_EQ(Physics::OverlapBox(against, half, t.rotation()), expected)
                << box->name() << ", gap " << gap;
        }
    }
    // Against each sphere, whose rejection sphere is the shape itself: a box
    // whose face lies a hair inside, on or a hair outside the surface.
    for (engine::SphereCollider* sphere : spheres) {
        const engine::Transform& t = sphere->transform();
        const Vector3 s = glm::abs(t.lossyScale());
        const float radius = sphere->radius() * std::max({s.x, s.y, s.z});
        const Vector3 center = t.TransformPoint(sphere->center());
        const Vector3 half(0.3f, 0.3f, 0.3f);
        for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, 1)}) {
            for (const float gap : {-2e-5f, 0.0f, 5e-6f, 2e-5f}) {
                const Vector3 against = center + direction * (radius + half.x + gap);
                const std::vector<Collider*> expected =
                    Reference(against, half, engine::kQuaternionIdentity);
                met += static_cast<int>(expected.size());
                ASSERT_EQ(Physics::OverlapBox(against, half), expected)
                    << sphere->name() << ", gap " << gap;
            }
        }
    }
    EXPECT_GT(met, 300) << "the queries meet something often enough to tell";
}

}  // namespace
