/*
 * Wraps Bullet's dynamic bounding-volume tree so that callers address boxes by integer id. The id
 * indexes a table of leaf pointers, and each leaf carries its id back, which is how a traversal
 * turns leaves into results. Stored boxes and overlap queries are both widened, so the results are
 * candidates that can include near misses.
 */
#include "engine/physics/QueryTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::shapes {

namespace {

btVector3 ToBt(const Vec& v) {
    return btVector3(static_cast<btScalar>(v.x), static_cast<btScalar>(v.y),
                     static_cast<btScalar>(v.z));
}

// Widened by far more than float rounding of the coordinates involved, and
// by the touch tolerance: the exact tests decide, this box only must not miss.
btDbvtVolume Widened(const Vec& min, const Vec& max) {
    const double magnitude = std::max({std::fabs(min.x), std::fabs(min.y), std::fabs(min.z),
                                       std::fabs(max.x), std::fabs(max.y), std::fabs(max.z)});
    // The slack grows with the coordinates as float rounding does: at 1000 it is 0.01 plus four
    // tolerances, while rounding there is about 0.00003.
    const Vec slack(4.0 * kTouchTolerance + 1e-5 * magnitude);
    return btDbvtVolume::FromMM(ToBt(min - slack), ToBt(max + slack));
}

struct Collect : btDbvt::ICollide {
    explicit Collect(std::vector<int>& into) : out(into) {}
    void Process(const btDbvtNode* leaf) override { out.push_back(leaf->dataAsInt); }
    std::vector<int>& out;
};

}  // namespace

struct QueryTree::Impl {
    btDbvt tree;
    std::vector<btDbvtNode*> leaves;  // by id; the tree owns the nodes
};

QueryTree::QueryTree() : impl_(std::make_unique<Impl>()) {}

QueryTree::~QueryTree() = default;

void QueryTree::Set(int id, const Vec& min, const Vec& max) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= impl_->leaves.size())
        impl_->leaves.resize(index + 1, nullptr);
    btDbvtVolume volume = Widened(min, max);
    // Taken after the resize, which may move the elements; assigning through this reference stores
    // the new node in the table.
    btDbvtNode*& leaf = impl_->leaves[index];
    if (leaf == nullptr) {
        leaf = impl_->tree.insert(volume, nullptr);
        leaf->dataAsInt = id;
    } else {
        impl_->tree.update(leaf, volume);
    }
}

void QueryTree::Remove(int id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= impl_->leaves.size() || impl_->leaves[index] == nullptr)
        return;
    impl_->tree.remove(impl_->leaves[index]);
    // The removed node must not be used again; with null here, a later Set inserts a fresh leaf.
    impl_->leaves[index] = nullptr;
}

void QueryTree::Overlap(const Vec& min, const Vec& max, std::vector<int>& out) const {
    if (impl_->tree.m_root == nullptr)
        return;
    Collect collect(out);
    impl_->tree.collideTV(impl_->tree.m_root, Widened(min, max), collect);
}

void QueryTree::Segment(const Vec& from, const Vec& to, std::vector<int>& out) const {
    if (impl_->tree.m_root == nullptr)
        return;
    Collect collect(out);
    // The segment itself is not widened; only the stored boxes carry slack here.
    btDbvt::rayTest(impl_->tree.m_root, ToBt(from), ToBt(to), collect);
}

double QueryTree::Reach(const Vec& origin) const {
    const btDbvtNode* root = impl_->tree.m_root;
    if (root == nullptr)
        return 0.0;
    const btVector3 lo = root->volume.Mins();
    const btVector3 hi = root->volume.Maxs();
    // Takes the farther face on each axis: with origin.x 2 and a box from -1 to 4, the larger of 3
    // and 2 is 3.
    const Vec far(std::max(std::fabs(lo.x() - origin.x), std::fabs(hi.x() - origin.x)),
                  std::max(std::fabs(lo.y() - origin.y), std::fabs(hi.y() - origin.y)),
                  std::max(std::fabs(lo.z() - origin.z), std::fabs(hi.z() - origin.z)));
    return glm::length(far);
}

}  // namespace engine::shapes
