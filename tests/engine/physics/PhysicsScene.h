/*
 * Gives the physics tests a fixture that owns a World and a log capture, along with shorthands for
 * filling that world. Place creates an object, and the box and sphere helpers build on it and
 * return the new collider so a test can go on changing it. The mesh makers return a new mesh on
 * each call, and Names turns query results into lists that are easy to compare.
 */
#pragma once
// A World with helpers that put colliders where a test wants them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsScene : public ::testing::Test {
  protected:
    // The pose is set after parenting and in world space, so a child lands at the given position
    // wherever its parent is.
    Object* Place(const std::string& name, const Vector3& position,
                  const Quaternion& rotation = kQuaternionIdentity, Object* parent = nullptr,
                  int layer = 0) {
        Object* o = world.CreateObject(name, parent);
        o->transform().SetPosition(position);
        o->transform().SetRotation(rotation);
        o->SetLayer(layer);
        return o;
    }

    // The size is in full side lengths, not half extents. Here layer comes before parent, the
    // other way round from Place.
    BoxCollider* AddBox(const std::string& name, const Vector3& position,
                        const Vector3& size = kVector3One,
                        const Quaternion& rotation = kQuaternionIdentity, int layer = 0,
                        Object* parent = nullptr) {
        auto* box = Place(name, position, rotation, parent, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    SphereCollider* AddSphere(const std::string& name, const Vector3& position, float radius) {
        auto* sphere = Place(name, position)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

    // A closed cube of side 1 around the local origin, as a mesh.
    static std::shared_ptr<Mesh> CubeMesh() {
        auto mesh = std::make_shared<Mesh>();
        // The bits of i pick the signs of x, y and z: i = 5 has bits 1 and 4 set and gives (0.5,
        // -0.5, 0.5).
        for (int i = 0; i < 8; ++i) {
            mesh->vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                                        (i & 4) ? 0.5f : -0.5f);
        }
        // Two triangles for each of the six faces; the first six indices use vertices 0 to 3, the
        // face at z = -0.5.
        mesh->triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                           2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        mesh->RecalculateBounds();
        return mesh;
    }

    // A flat square of side 2 in the local XZ plane, two triangles.
    static std::shared_ptr<Mesh> QuadMesh() {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
        // Both triangles share the diagonal from vertex 0 to vertex 2, so the first covers x > z
        // and the second x < z.
        mesh->triangles = {0, 2, 1, 0, 3, 2};
        mesh->RecalculateBounds();
        return mesh;
    }

    // Keeps the order and the duplicates, so an object with two matching colliders appears twice.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (const Collider* c : colliders)
            out.push_back(c->name());
        return out;
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits)
            out.push_back(h.collider->name());
        return out;
    }

    World world;
    LogCapture log;
};

}  // namespace engine::test
