/*
 * Links the sides of a box into a tree of parents and child flaps and answers the questions that
 * decide whether a side may open. On waking, a side caches its mesh data, collider and parent,
 * while its child list starts empty and is filled through AddChild. Contact questions go through
 * BoxContacts::ForEach on the side's box collider, and Holds or Glues judges each contact. CanFold
 * joins those answers with the state of the side and its direct children; other methods walk the
 * tree breadth-first. The contact queries of one side share overlapHits, so they must run one
 * after another, never nested.
 */
#include "gameplay/box/BoxSideBase.h"

#include <algorithm>
#include <deque>

#include "base/util/Layers.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/math/Vector.h"
#include "gameplay/box/BoxContacts.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/IgnorePartsBehaviour.h"
#include "gameplay/startup/Main.h"

using Tavrel::Base::Direction;

namespace {

// Glue limits, both exclusive. The facing limit is far looser than the one for holders: a glue
// part at facing 0 can still glue, while a plain part at facing 0 doesn't hold.
constexpr float kGlueDepth = 0.01f;
constexpr float kGlueFacing = -0.7f;

// Guards the division: a vector too short to have a direction becomes zero, so its dot products
// are 0 and fail every threshold test.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = engine::Magnitude(v);
    return length > 0.00001f ? v / length : engine::kVector3Zero;
}

bool Contains(const std::vector<BoxSideBase*>& list, const BoxSideBase* side) {
    return std::find(list.begin(), list.end(), side) != list.end();
}

}  // namespace

void BoxSideBase::Awake() {
    if (engine::MeshRenderer* renderer = mesh.Get()) {
        engine::MeshFilter* filter = renderer->GetComponent<engine::MeshFilter>();
        meshFilter = engine::Ref<engine::MeshFilter>(filter);
        // The bounds come from the shared mesh when there is one, else from the renderer, so the
        // edge positions still have a box to work with.
        meshBounds = filter != nullptr && filter->sharedMesh() != nullptr
                         ? filter->sharedMesh()->bounds
                         : renderer->LocalBounds();
        collider = engine::Ref<engine::BoxCollider>(renderer->GetComponent<engine::BoxCollider>());
    }
    // A copied side starts out with the child list of its source, whose entries belong to the
    // source's tree; they must go before flaps register here.
    children.clear();
    // The search starts one level up so that the side can't be found as its own parent. With
    // nothing above, the parent stays null and the side counts as a bottom.
    engine::Transform* above = transform().parent();
    parent = engine::Ref<BoxSideBase>(
        above != nullptr ? above->gameObject().GetComponentInParent<BoxSideBase>(true) : nullptr);
    overlapHits.fill(nullptr);
    // Without a running Main the pointer keeps what it had; when that is null, vars() and
    // gameplayVars() fall back to the defaults.
    if (const Main* main = Main::Instance())
        variables = main->variables;
}

engine::Ref<engine::MeshCollider> BoxSideBase::CreateTouchCollider() {
    engine::MeshRenderer* renderer = mesh.Get();
    if (renderer == nullptr)
        return {};
    engine::Object* touch =
        gameObject().world().CreateObject(gameObject().name() + "_touch", &renderer->gameObject());
    touch->SetLayer(Tavrel::Base::Layers::BoxPartTouch);
    // The zero offset and identity rotation lay the touch shape exactly over the mesh, since it is
    // a child of the mesh's own object.
    touch->transform().SetLocalPosition(engine::kVector3Zero);
    touch->transform().SetLocalRotation(engine::kQuaternionIdentity);
    auto* shape = touch->AddComponent<engine::MeshCollider>();
    shape->SetConvex(true);
    if (const engine::MeshFilter* filter = meshFilter.Get())
        shape->SetSharedMesh(filter->sharedMesh());
    return engine::Ref<engine::MeshCollider>(shape);
}

void BoxSideBase::SetTouchable(engine::Ref<engine::MeshCollider>& touch, bool interactable) {
    if (interactable) {
        // The new collider is stored through the reference, so later calls reuse it. Without a
        // mesh the reference stays null and the next call tries again.
        if (!touch)
            touch = CreateTouchCollider();
        CreateSelectable(true);
        SetSelectableEnabled(true);
    } else {
        if (engine::MeshCollider* shape = touch.Get())
            shape->SetEnabled(false);
        SetSelectableEnabled(false);
    }
}

engine::Bounds BoxSideBase::WorldBounds() const {
    const engine::MeshRenderer* renderer = mesh.Get();
    return renderer != nullptr ? renderer->bounds() : engine::Bounds();
}

engine::Bounds BoxSideBase::LocalBounds() const {
    const engine::MeshRenderer* renderer = mesh.Get();
    return renderer != nullptr ? renderer->LocalBounds() : engine::Bounds();
}

const BoxSideVars& BoxSideBase::vars() const {
    // One default record shared by all sides and built on first use, so the returned reference
    // stays valid after the call.
    static const BoxSideVars defaults;
    return variables != nullptr ? variables->boxSideVars : defaults;
}

const GameplayVars& BoxSideBase::gameplayVars() const {
    static const GameplayVars defaults;
    return variables != nullptr ? variables->gameplay : defaults;
}

void BoxSideBase::SetMaterials(ItemGroupDefinition& group) {
    if (engine::MeshRenderer* renderer = mesh.Get())
        BoxPart::SetMaterials(*renderer, group);
}

// Only direct children are looked at, so a box opens from its outer flaps inward. With one child
// Folded and another Standard, the test ends at HasActiveChildren and no contact query runs.
bool BoxSideBase::CanFold() {
    // The cheap tests first: the contact queries run only when they must.
    return state == State::Standard && !HasActiveChildren() && !HasHoldingSides() &&
           !HasGlueParts();
}

void BoxSideBase::AddChild(BoxSide* child) {
    if (child == nullptr)
        return;
    // Keeps the list a set: registering the same flap twice leaves one entry, so tree walks don't
    // meet it twice.
    for (const auto& existing : children) {
        if (existing.Get() == child)
            return;
    }
    children.emplace_back(child);
}

void BoxSideBase::RemoveChild(BoxSide* child) {
    // A flap that isn't listed changes nothing; passing null drops the entries whose reference
    // reads null.
    std::erase_if(children, [child](const engine::Ref<BoxSide>& c) { return c.Get() == child; });
}

bool BoxSideBase::ConnectsToBottom() const {
    const BoxSideBase* up = parent.Get();
    return up != nullptr && up->IsBottom();
}

bool BoxSideBase::HasActiveChildren() const {
    for (const auto& child : children) {
        if (const BoxSide* c = child.Get(); c != nullptr && c->state == State::Standard)
            return true;
    }
    return false;
}

// The parent is left out because it lies next to the side by construction and would otherwise
// block it. Facing 1 at depth -0.05 holds; facing 1 at depth 0.005 doesn't, as the part isn't on
// the outer side. Glue parts are left to Glues, so no part counts as both.
bool BoxSideBase::Holds(const BoxPart& part, float facing, float depth) const {
    return !part.glue && &part != parent.Get() && facing > BoxContacts::kFacingSame &&
           depth < BoxContacts::kHolderDepth;
}

bool BoxSideBase::Glues(const BoxPart& part, float facing, float depth) const {
    if (!part.glue || &part == parent.Get())
        return false;
    // A part that glues in all directions skips the depth and facing tests. For the others, depth
    // 0.005 with facing -0.5 glues, while the same depth with facing -0.9 doesn't.
    return part.allDirections ||
           (!part.OnlyGlues(*this) && depth < kGlueDepth && facing > kGlueFacing);
}

void BoxSideBase::GetHoldingParts(std::vector<BoxPart*>& holdingSides, BoxSideBase* /*hest*/) {
    // Cleared before the collider check, so a side without a collider yields an empty list and not
    // the caller's old entries.
    holdingSides.clear();
    const engine::BoxCollider* box = collider.Get();
    if (box == nullptr)
        return;
    BoxContacts::ForEach(*box, overlapHits, this, [&](const BoxContacts::Contact& c) {
        if (Holds(*c.part, c.facing, c.depth))
            holdingSides.push_back(c.part);
    });
}

// Applies the same rule as GetHoldingParts without building a list. A side without a collider
// gives 0 and so counts as not held.
int BoxSideBase::GetNrOfHoldingSides() {
    int count = 0;
    if (const engine::BoxCollider* box = collider.Get()) {
        BoxContacts::ForEach(*box, overlapHits, this, [&](const BoxContacts::Contact& c) {
            if (Holds(*c.part, c.facing, c.depth))
                ++count;
        });
    }
    return count;
}

int BoxSideBase::GetNrOfNotIgnoredHoldingSides(BoxPart* ignoringPart) {
    // With no part, or a part without an ignore list, nothing is ignored and the result equals
    // GetNrOfHoldingSides. With three holders, one of them on the list, it is 2.
    const IgnorePartsBehaviour* ignore =
        ignoringPart != nullptr ? ignoringPart->GetComponent<IgnorePartsBehaviour>() : nullptr;
    int count = 0;
    if (const engine::BoxCollider* box = collider.Get()) {
        BoxContacts::ForEach(*box, overlapHits, this, [&](const BoxContacts::Contact& c) {
            if (Holds(*c.part, c.facing, c.depth) &&
                (ignore == nullptr || !ignore->IgnoresPart(c.part)))
                ++count;
        });
    }
    return count;
}

void BoxSideBase::GetGlueParts(std::vector<BoxPart*>& glueSides) {
    glueSides.clear();
    const engine::BoxCollider* box = collider.Get();
    if (box == nullptr)
        return;
    // The callback only reads the contact and stores the part; starting another contact query on
    // this side here would overwrite the buffer in use.
    BoxContacts::ForEach(*box, overlapHits, this, [&](const BoxContacts::Contact& c) {
        if (Glues(*c.part, c.facing, c.depth))
            glueSides.push_back(c.part);
    });
}

int BoxSideBase::GetNrOfGlueParts() {
    int count = 0;
    if (const engine::BoxCollider* box = collider.Get()) {
        BoxContacts::ForEach(*box, overlapHits, this, [&](const BoxContacts::Contact& c) {
            if (Glues(*c.part, c.facing, c.depth))
                ++count;
        });
    }
    return count;
}

bool BoxSideBase::HasGluedChild() {
    // Walks down through all child flaps, folded ones included, and stops at the first glued side.
    // There is no visited list, so the child links must not form a loop. Each side visited costs
    // one contact query.
    std::deque<BoxSideBase*> queue{this};
    while (!queue.empty()) {
        BoxSideBase* side = queue.front();
        queue.pop_front();
        if (side->HasGlueParts())
            return true;
        for (const auto& child : side->children) {
            if (BoxSide* c = child.Get())
                queue.push_back(c);
        }
    }
    return false;
}

engine::Vector3 BoxSideBase::SideForward() const {
    const engine::BoxCollider* box = collider.Get();
    return box != nullptr ? box->transform().forward() : transform().forward();
}

Direction BoxSideBase::ChildDirection(const BoxSide& child) const {
    // The child's up axis is brought into this side's space, so the answer doesn't depend on how
    // the box is turned. A local up of (1, 0, 0) gives Right; anything not close to left or right
    // gives Up, and Down is never returned.
    const engine::Vector3 up =
        NormalizedOrZero(transform().InverseTransformDirection(child.transform().up()));
    if (engine::Dot(up, engine::kVector3Right) >= 0.98f)
        return Direction::Right;
    if (engine::Dot(up, engine::kVector3Left) >= 0.98f)
        return Direction::Left;
    return Direction::Up;
}

std::vector<BoxSideBase*> BoxSideBase::GetSidesOnSurface() {
    const engine::Vector3 forward = SideForward();
    // Each side is compared with the starting side, not with its neighbour, so small angles can't
    // add up. If three linked sides each turn 8 degrees further, the second passes (0.990) but the
    // third, 16 degrees off, fails (0.961). A side that fails also ends the walk in its direction.
    const auto onPlane = [&forward](const BoxSideBase& side) {
        return engine::Dot(side.SideForward(), forward) > BoxContacts::kFacingSame;
    };
    std::vector<BoxSideBase*> visited;
    std::deque<BoxSideBase*> queue{this};
    while (!queue.empty()) {
        BoxSideBase* side = queue.front();
        queue.pop_front();
        // Links are followed both up and down, so the visited list is what ends the walk. Sides
        // are marked when taken from the queue, and one queued twice is dropped here.
        if (Contains(visited, side))
            continue;
        visited.push_back(side);
        if (BoxSideBase* up = side->parent.Get();
            up != nullptr && !Contains(visited, up) && onPlane(*up))
            queue.push_back(up);
        for (const auto& child : side->children) {
            BoxSide* c = child.Get();
            if (c != nullptr && !Contains(visited, c) && onPlane(*c))
                queue.push_back(c);
        }
    }
    return visited;
}

void BoxSideBase::PlayWrongTapFeedback() {
    PlayWrongFeedback(wrongFeedback.Get());
}

void BoxSideBase::GetFreeDirections(std::vector<Direction>& directions) const {
    // Down isn't offered, as ChildDirection never returns it. One child on the right edge leaves
    // Left and Up.
    directions = {Direction::Left, Direction::Right, Direction::Up};
    for (const auto& child : children) {
        if (const BoxSide* c = child.Get()) {
            const Direction taken = ChildDirection(*c);
            std::erase(directions, taken);
        }
    }
}

// Height decides before the sides do: (-0.5, 0.5) is Left, but (-0.5, 1.0) is Up because its y is
// above 0.98.
Direction BoxSideBase::PositionToDirection(const engine::Vector3& p) {
    if (p.x < -0.4f && p.y < 0.98f)
        return Direction::Left;
    if (p.x > 0.4f && p.y < 0.98f)
        return Direction::Right;
    if (p.y > 0.98f)
        return Direction::Up;
    return Direction::Down;
}

// The points map back through PositionToDirection to the same direction; the zero vector for Down
// does too.
engine::Vector3 BoxSideBase::DirectionToPosition(Direction d) {
    switch (d) {
        case Direction::Up:
            return {0.0f, 1.0f, 0.0f};
        case Direction::Left:
            return {-0.5f, 0.5f, 0.0f};
        case Direction::Right:
            return {0.5f, 0.5f, 0.0f};
        case Direction::Down:
            break;
    }
    return engine::kVector3Zero;
}

// Gives points in the mesh's local space from the bounds cached in Awake. For x from -1 to 1 and y
// from 0 to 2, Right is (1, 1, 0) and Up is (0, 2, 0). Up uses x 0, not the centre of the bounds.
engine::Vector3 BoxSideBase::DirectionToMeshEdgePositions(Direction d) const {
    switch (d) {
        case Direction::Right:
            return {meshBounds.Max().x, meshBounds.center.y, 0.0f};
        case Direction::Left:
            return {meshBounds.Min().x, meshBounds.center.y, 0.0f};
        case Direction::Up:
            return {0.0f, meshBounds.Max().y, 0.0f};
        case Direction::Down:
            break;
    }
    return engine::kVector3Zero;
}

bool BoxSideBase::AreChildrenOnSameSide(const BoxSide& a, const BoxSide& b) const {
    return ChildDirection(a) == ChildDirection(b);
}

bool BoxSideBase::AreChildrenOnOppositeSide(const BoxSide& a, const BoxSide& b) const {
    return Tavrel::Base::DirectionHelper::IsOpposite(ChildDirection(a), ChildDirection(b));
}

// Answers as if the given flaps were already folded: with A Standard and B Folded, passing A gives
// true, passing nothing gives false. Children not given must be exactly Folded, which is stricter
// than CanFold, where only a Standard child blocks.
bool BoxSideBase::CanFoldIfChildrenFolded(const std::vector<BoxSide*>& sides) {
    if (HasHoldingSides() || HasGlueParts() || state != State::Standard)
        return false;
    for (const auto& child : children) {
        const BoxSide* c = child.Get();
        if (c == nullptr || std::find(sides.begin(), sides.end(), c) != sides.end())
            continue;
        if (c->state != State::Folded)
            return false;
    }
    return true;
}

bool BoxSideBase::IsInParentChainOfOther(const BoxPart& other) const {
    const auto* side = dynamic_cast<const BoxSideBase*>(&other);
    if (side == nullptr)
        return false;
    // Climbs from the other side's parent, so a side is not in its own chain, and a part that is
    // no side has no chain at all.
    for (const BoxSideBase* up = side->parent.Get(); up != nullptr; up = up->parent.Get()) {
        if (up == this)
            return true;
    }
    return false;
}
