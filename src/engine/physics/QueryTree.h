#pragma once
// The queries' broadphase: a dynamic tree of the colliders' world boxes, each
// widened a little so that rounding can never leave out a shape that the exact
// tests would meet. Internal to engine/physics.

#include <memory>
#include <vector>

#include "engine/physics/ConvexShape.h"

namespace engine::shapes {

class QueryTree {
  public:
    QueryTree();
    ~QueryTree();
    QueryTree(const QueryTree&) = delete;
    QueryTree& operator=(const QueryTree&) = delete;

    // Puts entry `id` (0 and up) at the box, or moves it there.
    void Set(int id, const Vec& min, const Vec& max);
    void Remove(int id);

    // The ids whose boxes meet min..max, appended in no particular order.
    void Overlap(const Vec& min, const Vec& max, std::vector<int>& out) const;
    // The ids whose boxes meet the segment from..to, appended in no order.
    void Segment(const Vec& from, const Vec& to, std::vector<int>& out) const;
    // How far from `origin` the farthest corner of the whole tree lies; 0 when empty.
    double Reach(const Vec& origin) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::shapes
