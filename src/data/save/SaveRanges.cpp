/*
 * Brings the numbers and lists of a save record back within the bounds of SaveLimits, changing it
 * in place. KeepSaveInRange creates one RangeKeeper and passes members through it in turn; slots
 * and decorations go through helpers that share the same keeper. Corrections are logged as
 * warnings and counted, and the count is returned, so zero means the record was left as it came.
 * SaturatingAdd stands apart and limits a single sum.
 */
#include "data/save/SaveRanges.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/log/Log.h"

namespace {

// Applies the corrections and keeps their count. Changes must go through Report, or they are
// missing from both the log and the result.
class RangeKeeper {
  public:
    // Needs low <= high, since std::clamp is undefined otherwise. A value of -5 with bounds 0 to 3
    // becomes 0 and counts as one change; a value already inside is neither logged nor counted.
    void Clamp(const std::string& member, int& value, int low, int high) {
        const int kept = std::clamp(value, low, high);
        if (kept == value)
            return;
        Report(member, std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                           std::to_string(high) + "; using " + std::to_string(kept));
        value = kept;
    }

    template <typename Map>
    void ClampCounts(const std::string& member, Map& counts) {
        // Writes through the reference to the mapped value, so the map's keys and order stay
        // untouched during the loop.
        for (auto& [key, value] : counts)
            Clamp(member + "[" + KeyText(key) + "]", value, 0, SaveLimits::kMaxCount);
    }

    template <typename Map>
    void DropEmptyKeys(const std::string& member, Map& map) {
        if (map.erase(std::string()) > 0)
            Report(member, "an entry without an id is dropped");
    }

    // Each id once, in first-seen order.
    void Deduplicate(const std::string& member, std::vector<std::string>& ids) {
        std::set<std::string> seen;
        const auto before = ids.size();
        // insert().second is false for an id already seen, so [A, B, A] becomes [A, B]. However
        // many repeats go, the list adds a single change to the count.
        std::erase_if(ids, [&seen](const std::string& id) { return !seen.insert(id).second; });
        if (ids.size() != before)
            Report(member, std::to_string(before - ids.size()) + " repeated id(s) dropped");
    }

    template <typename T>
    void Cap(const std::string& member, std::vector<T>& list, std::size_t most) {
        if (list.size() <= most)
            return;
        Report(member, "holds " + std::to_string(list.size()) + " entries; keeping the first " +
                           std::to_string(most));
        // Cuts from the end, so a list kept oldest first, such as the backlog, loses its newest
        // entries.
        list.resize(most);
    }

    void Report(const std::string& member, const std::string& what) {
        engine::Log::Warning("Save record: " + member + ": " + what);
        ++changes_;
    }

    int Changes() const { return changes_; }

  private:
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }

    int changes_ = 0;
};

void KeepSlotsInRange(RangeKeeper& keeper, std::vector<SlotData>& slots, const SaveLimits& limits) {
    // A limit of zero or less means no cap. Capping comes first so that slots about to be cut are
    // not checked and reported. Slots are never removed from the middle, because a slot's position
    // is its index.
    if (limits.buildSlots > 0)
        keeper.Cap("buildSlots", slots, static_cast<std::size_t>(limits.buildSlots));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto& parts = slots[i].parts;
        const auto before = parts.size();
        std::erase_if(parts, [](int p) { return p < 0 || p > SaveLimits::kMaxPartIndex; });
        if (parts.size() != before) {
            keeper.Report("buildSlots[" + std::to_string(i) + "].parts",
                          "part positions outside 0 to " +
                              std::to_string(SaveLimits::kMaxPartIndex) + " dropped");
        }
    }
}

void KeepDecorationsInRange(RangeKeeper& keeper, std::vector<RoomDecorationSaveData>& rooms) {
    std::set<std::string> seen;
    const auto before = rooms.size();
    // The first entry for a room wins; later ones are dropped whole, not merged into it.
    std::erase_if(rooms, [&seen](const RoomDecorationSaveData& d) {
        return !seen.insert(d.room.Id()).second;
    });
    if (rooms.size() != before)
        keeper.Report("roomDecorations", "a second entry for a room is dropped");
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // The index is taken after repeated rooms were removed, so reports name the position in
        // the shortened list.
        const std::string member = "roomDecorations[" + std::to_string(i) + "]";
        auto& open = rooms[i].open;
        std::set<int> opened;
        const auto openBefore = open.size();
        // The range tests run first, so insert sees valid options alone. For example, [2, -1, 2,
        // 0] becomes [2, 0].
        std::erase_if(open, [&opened](int option) {
            return option < 0 || option > SaveLimits::kMaxCount || !opened.insert(option).second;
        });
        if (open.size() != openBefore)
            keeper.Report(member + ".open", "negative or repeated options dropped");
        keeper.Clamp(member + ".current", rooms[i].current, 0, SaveLimits::kMaxCount);
    }
}

}  // namespace

// Adds in long long, so two int-sized operands cannot overflow before the clamp: 2 + 5 with bounds
// 0 to 3 gives 3, and 2 - 5 gives 0. Needs low <= high.
int SaturatingAdd(int value, long long amount, int low, int high) {
    return static_cast<int>(std::clamp(static_cast<long long>(value) + amount,
                                       static_cast<long long>(low), static_cast<long long>(high)));
}

int KeepSaveInRange(SaveData110& save, const SaveLimits& limits) {
    RangeKeeper keeper;
    constexpr int kMaxCount = SaveLimits::kMaxCount;
    keeper.Clamp("level", save.level, 1, SaveLimits::kMaxLevel);
    keeper.Clamp("money", save.money, 0, kMaxCount);
    keeper.Clamp("gems", save.gems, 0, kMaxCount);
    keeper.Clamp("tokens", save.tokens, 0, SaveLimits::kMaxTokens);
    keeper.Clamp("wrenches", save.wrenches, 0, kMaxCount);
    // The game starts with three slots and only ever opens more.
    const int mostSlots = limits.buildSlots > 0 ? limits.buildSlots : kMaxCount;
    // The lower bound is the fresh record's slot count, reduced to the limit when that is smaller.
    // With a limit of 2 the range becomes 2 to 2 instead of an invalid 3 to 2.
    keeper.Clamp("buildSlotsOpen", save.buildSlotsOpen,
                 std::min(SaveData110().buildSlotsOpen, mostSlots), mostSlots);
    keeper.Clamp("orderCount", save.orderCount, 0, kMaxCount);
    // Empty keys go before the counts are clamped, so an entry about to be dropped is not also
    // reported for its value.
    keeper.DropEmptyKeys("archetypePuzzlesSolved", save.archetypePuzzlesSolved);
    keeper.ClampCounts("archetypePuzzlesSolved", save.archetypePuzzlesSolved);
    keeper.DropEmptyKeys("orderTypeCount", save.orderTypeCount);
    keeper.ClampCounts("orderTypeCount", save.orderTypeCount);
    KeepSlotsInRange(keeper, save.buildSlots, limits);
    keeper.Cap("backlog", save.backlog, static_cast<std::size_t>(SaveLimits::kMaxBacklog));
    keeper.Deduplicate("openRooms", save.openRooms);
    keeper.Deduplicate("items", save.items);
    KeepDecorationsInRange(keeper, save.roomDecorations);
    keeper.DropEmptyKeys("roomUpgrades", save.roomUpgrades);
    keeper.ClampCounts("roomUpgrades", save.roomUpgrades);
    // The lower bound is -1 here and for lastStartOffer, so a stored -1 survives, unlike in the
    // counts that stop at 0.
    keeper.Clamp("lastPetLevel", save.lastPetLevel, -1, SaveLimits::kMaxLevel);
    keeper.Deduplicate("pets", save.pets);
    keeper.Deduplicate("newItems", save.newItems);
    // Challenge states other than 1 and 2 read as unknown; they are kept as stored.
    keeper.Clamp("lastStartOffer", save.lastStartOffer, -1, kMaxCount);
    return keeper.Changes();
}
