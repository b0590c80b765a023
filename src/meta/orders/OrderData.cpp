/*
 * Turns an order into playable puzzles through its handler, and answers what it costs and whether
 * it can deliver. A missing handler gives no puzzles and no delivery, and a room group, when set,
 * takes the place of the authored price.
 */
#include "meta/orders/OrderData.h"

#include <algorithm>

#include "data/items/ItemGroupDefinition.h"
#include "engine/log/Log.h"
#include "meta/orders/OrderHandler.h"

std::vector<PuzzleDefinition> OrderData::GetPuzzles(int count) const {
    if (handler == nullptr) {
        engine::Log::Error("The order " + id + " has no handler; it brings no boxes");
        return {};
    }
    std::vector<PuzzleDefinition> puzzles = handler->Create(*this, count);
    const auto playable = std::remove_if(puzzles.begin(), puzzles.end(),
                                         [](const PuzzleDefinition& p) { return p.IsEmpty(); });
    if (playable != puzzles.end()) {
        // The count must be taken before the erase, which invalidates `playable`. Of three puzzles
        // with one empty, this logs 1 and two are returned.
        engine::Log::Warning("The order " + id + " left out " +
                             std::to_string(std::distance(playable, puzzles.end())) +
                             " puzzle(s) without a box or a part");
        puzzles.erase(playable, puzzles.end());
    }
    if (puzzles.empty())
        engine::Log::Warning("The order " + id + " has nothing to deliver");
    return puzzles;
}

int OrderData::GetPrice() const {
    return roomGroup != nullptr ? roomGroup->GetPackPrice() : price;
}

bool OrderData::CanDeliver() const {
    return handler != nullptr && handler->CanDeliver(*this);
}

bool OrderData::Delivers(const std::vector<PuzzleDefinition>& puzzles) {
    return std::any_of(puzzles.begin(), puzzles.end(),
                       [](const PuzzleDefinition& p) { return !p.IsEmpty(); });
}
