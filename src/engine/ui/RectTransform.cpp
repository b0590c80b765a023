/*
 * Derives each rectangle's size and reference point from its parent on every call, up to the root
 * canvas, so a change to one object shows at once in those below it. The anchored position is not
 * stored either: it is the Transform's local x and y minus the reference point. Setters that move
 * reference points therefore go through KeepAnchoredPositions, which reads the positions before
 * the change and writes them back after it. Bounds and hit tests build on the same size and pivot,
 * taken through the Transform and the root canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Descends through objects without a RectTransform too, so rectangles beneath a plain object are
// also collected.
void CollectRects(Object& object, std::vector<RectTransform*>& out) {
    for (Transform* child : object.transform().children()) {
        Object& o = child->gameObject();
        if (auto* rect = o.GetComponent<RectTransform>())
            out.push_back(rect);
        CollectRects(o, out);
    }
}

}  // namespace

namespace ui {

void KeepAnchoredPositions(Object& root, bool includeRoot, const std::function<void()>& change) {
    std::vector<RectTransform*> rects;
    if (includeRoot) {
        if (auto* own = root.GetComponent<RectTransform>())
            rects.push_back(own);
    }
    CollectRects(root, rects);
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    saved.reserve(rects.size());
    // Every position has to be read before change() runs, because afterwards the old reference
    // points can no longer be computed. The order of restoring is free, as reference points depend
    // on sizes, anchors and pivots, not on positions.
    for (RectTransform* rect : rects)
        saved.emplace_back(rect, rect->anchoredPosition());
    change();
    for (const auto& [rect, position] : saved)
        rect->SetAnchoredPosition(position);
}

}  // namespace ui

bool RectTransform::FrameOf(const Object& object, Frame& frame) {
    // The root canvas is tested first because its object may also carry a RectTransform, whose own
    // anchors and sizeDelta do not count there. On false, `frame` is left untouched, which
    // ParentFrame relies on for its default.
    if (const Canvas* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        frame = Frame{canvas->size(), {0.5f, 0.5f}};
        return true;
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        frame = Frame{rect->size(), rect->Pivot()};
        return true;
    }
    return false;
}

RectTransform::Frame RectTransform::ParentFrame() const {
    // Without a parent rectangle the frame has no extent, so the reference point is the parent's
    // origin and the size is sizeDelta alone.
    Frame frame{{0.0f, 0.0f}, {0.5f, 0.5f}};
    if (const Transform* parent = transform().parent())
        FrameOf(parent->gameObject(), frame);
    return frame;
}

Vector2 RectTransform::Pivot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas() ? Vector2{0.5f, 0.5f} : pivot_;
}

// The point in the parent's local space where anchored position zero lies: the own pivot picks it
// between the two anchors. In a parent 200 wide with pivot 0.5 and anchors 0.25 to 0.75, a pivot
// of 0 gives -100 + 200 * 0.25 = -50, and a pivot of 1 gives 50.
Vector2 RectTransform::AnchorReference(const Frame& parent) const {
    const Vector2 parentMin = -parent.pivot * parent.size;
    return parentMin + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    // This rectangle is included because its own reference point depends on its anchors and pivot.
    ui::KeepAnchoredPositions(gameObject(), true, [&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    ui::KeepAnchoredPositions(gameObject(), true, [&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    // sizeDelta is not part of the own reference point, so only the rectangles below need
    // restoring.
    ui::KeepAnchoredPositions(gameObject(), false, [&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::Stretch() {
    ui::KeepAnchoredPositions(gameObject(), false, [&] {
        anchorMin_ = {0.0f, 0.0f};
        anchorMax_ = {1.0f, 1.0f};
        sizeDelta_ = {0.0f, 0.0f};
    });
    // At zero the pivot sits at the same fraction of the parent as of this rectangle, so the edges
    // coincide.
    SetAnchoredPosition({0.0f, 0.0f});
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference(ParentFrame());
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector2 at = AnchorReference(ParentFrame()) + position;
    const Vector3& local = transform().localPosition();
    transform().SetLocalPosition({at.x, at.y, local.z});
}

Vector2 RectTransform::size() const {
    if (const Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->size();
    }
    // Recurses upwards through ParentFrame and FrameOf. In a parent 300 wide, anchors 0 to 1 with
    // a sizeDelta of -20 give 280.
    return ParentFrame().size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 extent = size();
    // A 100 x 40 rectangle with pivot (0, 0.5) spans x 0 to 100 and y -20 to 20.
    return Rect(-Pivot() * extent, extent);
}

// Keeps climbing after a match, so the outermost canvas wins over nested ones.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>())
            found = c;
    }
    return found;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {
        t.TransformPoint({r.XMin(), r.YMin(), 0.0f}), t.TransformPoint({r.XMin(), r.YMax(), 0.0f}),
        t.TransformPoint({r.XMax(), r.YMax(), 0.0f}), t.TransformPoint({r.XMax(), r.YMin(), 0.0f})};
}

namespace {

// Starts from the first corner rather than zero, which would stretch the bounds to the origin. A
// rotated rectangle yields its enclosing upright box.
template <class F>
Rect BoundsOf(const std::array<Vector3, 4>& corners, F toPlane) {
    Vector2 min = toPlane(corners[0]);
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 p = toPlane(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace

Rect RectTransform::CanvasRect() const {
    const Canvas* c = canvas();
    return BoundsOf(GetWorldCorners(), [c](const Vector3& world) {
        return c != nullptr ? c->WorldToCanvasPoint(world) : Vector2{world.x, world.y};
    });
}

Rect RectTransform::ScreenRect() const {
    const Canvas* c = canvas();
    return BoundsOf(GetWorldCorners(), [c](const Vector3& world) {
        return c != nullptr ? c->WorldToScreenPoint(world) : Vector2{world.x, world.y};
    });
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    const Canvas* c = canvas();
    // Without a camera the screen looks straight down +Z, so either side of
    // the line counts; through a camera only what lies ahead of it.
    const bool throughCamera = c != nullptr && c->camera() != nullptr;
    const Ray ray = c != nullptr ? c->ScreenPointToRay(screen)
                                 : Ray({screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f});
    const Transform& t = transform();
    const Vector3 normal = t.forward();
    const float facing = glm::dot(ray.Direction(), normal);
    // The ray runs almost parallel to the plane, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Distance along the ray to the plane through the pivot: from z 0 straight along +Z to a plane
    // at z 5 it is 5.
    const float distance = glm::dot(t.position() - ray.Origin(), normal) / facing;
    if (throughCamera && distance < 0.0f)
        return false;
    // Back in local space, rotation and scale are undone, so the point compares directly with
    // rect().
    const Vector3 hit = t.InverseTransformPoint(ray.GetPoint(distance));
    local = {hit.x, hit.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local{0.0f, 0.0f};
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace engine
