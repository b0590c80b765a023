/*
 * Sorts the child stars by position once and spreads a rating over them. Set may run before Awake,
 * so both paths can collect the stars.
 */
#include "meta/screens/OrderButtonStars.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void OrderButtonStars::Awake() {
    CollectStars();
}

void OrderButtonStars::CollectStars() {
    // Emptied first, because Awake may collect again after an early Set and would otherwise list
    // each star twice.
    orderdStars_.clear();
    std::vector<OrderButtonStar*> stars =
        gameObject().GetComponentsInChildren<OrderButtonStar>(true);
    const bool ascending = readDirection == OrderButtonStar::Direction::LeftToRight;
    // Stars at the same x keep the order in which they were found.
    std::stable_sort(stars.begin(), stars.end(),
                     [ascending](const OrderButtonStar* a, const OrderButtonStar* b) {
                         const float ax = a->transform().localPosition().x;
                         const float bx = b->transform().localPosition().x;
                         return ascending ? ax < bx : ax > bx;
                     });
    for (OrderButtonStar* star : stars)
        orderdStars_.emplace_back(star);
    collected_ = true;
}

const std::vector<engine::Ref<OrderButtonStar>>& OrderButtonStars::OrderedStars() {
    // A row set up while inactive has not been woken yet.
    if (!collected_)
        CollectStars();
    return orderdStars_;
}

void OrderButtonStars::Set(float stars) {
    float left = stars;
    for (const engine::Ref<OrderButtonStar>& star : OrderedStars()) {
        if (OrderButtonStar* live = star.Get())
            live->Set(left, readDirection);
        // A rating of 3.5 passes 3.5, 2.5, 1.5, 0.5, then -0.5, which leaves a fifth star dark.
        left -= 1.0f;
    }
}
