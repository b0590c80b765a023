#pragma once
// The contact query that decides what holds and glues a box part: which parts
// lie against one of its box colliders on layer BoxSide, how they face it and
// on which side of it they lie. Queries run only when a tap or a fold asks,
// into a fixed buffer of the caller.

#include <span>
#include <vector>

#include "base/util/Box.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

class BoxPart;

namespace BoxContacts {

inline constexpr float kShift = 0.05f;         // units against the collider's forward
inline constexpr float kDepthStretch = 1.2f;   // of the z half-extent
inline constexpr float kFacingSame = 0.98f;    // a holder faces the same way
inline constexpr float kHolderDepth = -0.01f;  // and lies on the outer side

// One part met by the query.
struct Contact {
    BoxPart* part = nullptr;  // valid for the call
    float facing = 0.0f;      // dot of the two colliders' forward axes
    float depth = 0.0f;       // the other collider object's pivot, z in the query collider's frame
};

// The collider's world box, moved kShift units against its forward axis and
// kDepthStretch times as deep along it.
Tavrel::Base::Box ContactBox(const engine::BoxCollider& collider);

// Fills `buffer` with the BoxSide colliders overlapping the contact box, in
// the physics' order, as many as it holds; returns how many.
int Query(const engine::BoxCollider& collider, std::span<engine::Collider*> buffer);

// The part of a found collider (the first on its object or above it), with
// facing and depth measured against `collider`; part is null when there is none.
Contact Read(const engine::BoxCollider& collider, const engine::Collider& found);

// Calls visit(const Contact&) for every collider found whose part exists and
// is not `self`. A part met through several colliders is visited once per collider.
template <class F>
void ForEach(const engine::BoxCollider& collider, std::span<engine::Collider*> buffer,
             const BoxPart* self, F&& visit) {
    const int count = Query(collider, buffer);
    for (int i = 0; i < count; ++i) {
        const engine::Collider* found = buffer[static_cast<std::size_t>(i)];
        if (found == nullptr)
            continue;
        const Contact contact = Read(collider, *found);
        if (contact.part == nullptr || contact.part == self)
            continue;
        visit(contact);
    }
}

// The parts met through `collider` for which keep(const Contact&) holds,
// appended to `out` (once per collider).
template <class F>
void Collect(const engine::BoxCollider& collider, std::span<engine::Collider*> buffer,
             const BoxPart* self, std::vector<BoxPart*>& out, F&& keep) {
    ForEach(collider, buffer, self, [&](const Contact& c) {
        if (keep(c))
            out.push_back(c.part);
    });
}

// How many contacts of `collider` keep(const Contact&) holds for.
template <class F>
int Count(const engine::BoxCollider& collider, std::span<engine::Collider*> buffer,
          const BoxPart* self, F&& keep) {
    int count = 0;
    ForEach(collider, buffer, self, [&](const Contact& c) {
        if (keep(c))
            ++count;
    });
    return count;
}

}  // namespace BoxContacts
