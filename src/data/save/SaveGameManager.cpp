#include "data/save/SaveGameManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/config/TavrelConfig.h"
#include "data/save/SaveJson.h"
#include "data/save/SaveRead.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "meta/orders/OrderData.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string ZeroPadded(int value, int digits) {
    std::string text = std::to_string(value);
    if (value >= 0 && static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

// |amount| without the overflow of std::abs(INT_MIN).
long long Magnitude(int amount) {
    return amount < 0 ? -static_cast<long long>(amount) : amount;
}

// Counts stay within what a save may hold, whatever is added.
void AddCount(int& count, long long amount) {
    count = SaturatingAdd(count, amount, 0, SaveLimits::kMaxCount);
}

template <class Id>
std::vector<Id> ToIds(const std::vector<std::string>& list) {
    std::vector<Id> ids;
    ids.reserve(list.size());
    for (const auto& s : list)
        ids.emplace_back(s);
    return ids;
}

}  // namespace

std::shared_ptr<engine::KeyValueFile>& SaveGameManager::File() {
    static std::shared_ptr<engine::KeyValueFile> file;
    return file;
}

void SaveGameManager::OnAwake() {
    File() = std::make_shared<engine::KeyValueFile>(
        engine::KeyValueFile::Open(engine::DataFolder::File(std::string(kSaveFileName))));
    if (File()->State() == engine::KeyValueFile::OpenState::SetAside) {
        const std::filesystem::path& aside = File()->SetAsidePath();
        engine::Log::Error(
            aside.empty()
                ? "The save could not be read or moved aside; starting a new game that is not "
                  "saved, so the old file stays at " +
                      File()->Path().string()
                : "The save could not be read; starting a new game. The old file is at " +
                      aside.string());
    }
    saveData_ = ReadSaveRecord(*File(), limits);
    analytics_ = std::make_shared<Tavrel::Base::TavrelAnalyticsDummy>();

    slots_.clear();
    for (const SlotData& slot : saveData_.buildSlots)
        slots_.push_back(std::make_shared<SlotData>(slot));
    loaded_ = true;
}

// A duplicate that is destroying itself never loaded the save: it stays quiet.
void SaveGameManager::OnApplicationPause(bool paused) {
    if (paused && loaded_)
        SaveAndSync();
}

void SaveGameManager::OnApplicationQuit() {
    if (loaded_)
        SaveAndSync();
}

bool SaveGameManager::MayWrite() const {
    if (!loaded_) {
        engine::Log::Warning(
            "This SaveGameManager never loaded the save (it is not the instance); not writing "
            "its record over the player's progress");
    }
    return loaded_;
}

SaveData110 SaveGameManager::Snapshot() const {
    SaveData110 copy = saveData_;
    copy.buildSlots.clear();
    for (const auto& slot : slots_)
        copy.buildSlots.push_back(slot ? *slot : SlotData());
    return copy;
}

void SaveGameManager::StoreAndFlush() {
    beforeWrite.Invoke();
    Save(saveData100Tag, Snapshot());
    const auto& file = File();
    lastFlushFailed_ = !file || !file->Flush();
    ++flushCount_;
}

void SaveGameManager::SaveAndSync() {
    if (!MayWrite())
        return;
    engine::Log::Error("SaveAndSync");
    StoreAndFlush();
}

void SaveGameManager::GameSaveAndSync() {
    if (MayWrite())
        StoreAndFlush();
}

bool SaveGameManager::ItemToHouse() const {
    if (config)
        return config->itemToHouse;
    return TavrelConfig().itemToHouse;
}

void SaveGameManager::TrackDesignEvent(const std::string& name) const {
    if (analytics_)
        analytics_->TrackDesignEvent(name, 0.0f);
}

// ---------------------------------------------------------------- level and counters

void SaveGameManager::OnLevelStarted() {
    if (analytics_)
        analytics_->OnLevelStarted(saveData_.level);
}

void SaveGameManager::OnLevelDone() {
    if (analytics_)
        analytics_->OnLevelCompleted(saveData_.level);
    saveData_.level = SaturatingAdd(saveData_.level, 1, 1, SaveLimits::kMaxLevel);
}

void SaveGameManager::OnLevelFailed() {
    if (analytics_)
        analytics_->OnLevelFailed(saveData_.level);
}

void SaveGameManager::PuzzleSolved(const ArchetypeId& archetype) {
    AddCount(saveData_.archetypePuzzlesSolved[archetype.Id()], 1);
}

int SaveGameManager::GetBoxedSolvedByArchetype(const ArchetypeId& archetype) const {
    const auto it = saveData_.archetypePuzzlesSolved.find(archetype.Id());
    return it == saveData_.archetypePuzzlesSolved.end() ? 0 : it->second;
}

void SaveGameManager::OrderCompleted(const OrderData& data) {
    AddCount(saveData_.orderTypeCount[data.id], 1);
    AddCount(saveData_.orderCount, 1);
}

int SaveGameManager::GetOrderTypeCount(const OrderData& data) const {
    const auto it = saveData_.orderTypeCount.find(data.id);
    return it == saveData_.orderTypeCount.end() ? 0 : it->second;
}

// ---------------------------------------------------------------- currencies

void SaveGameManager::AddMoney(int amount) {
    AddCount(saveData_.money, Magnitude(amount));
}

void SaveGameManager::AddGems(int amount) {
    AddCount(saveData_.gems, Magnitude(amount));
}

void SaveGameManager::SpendMoney(int amount) {
    AddCount(saveData_.money, -Magnitude(amount));
    if (moneySpent)
        moneySpent->SetValue(saveData_.money);
}

void SaveGameManager::SpendGems(int amount) {
    AddCount(saveData_.gems, -Magnitude(amount));
    if (gemsSpent)
        gemsSpent->SetValue(saveData_.gems);
}

void SaveGameManager::AddTokens(int amount) {
    saveData_.tokens = SaturatingAdd(saveData_.tokens, Magnitude(amount), 0, TokensMax);
}

void SaveGameManager::SpendTokens(int amount) {
    saveData_.tokens = SaturatingAdd(saveData_.tokens, -Magnitude(amount), 0, TokensMax);
}

void SaveGameManager::SpendAllTokens() {
    saveData_.tokens = 0;
}

void SaveGameManager::AddWrench(int amount) {
    saveData_.firstWrenchReceived = true;
    // A negative award would leave a count the game cannot show; it stops at 0.
    AddCount(saveData_.wrenches, amount);
}

void SaveGameManager::SpendWrench() {
    AddCount(saveData_.wrenches, -1);
}

// ---------------------------------------------------------------- build slots

void SaveGameManager::OpenBuildSlot() {
    AddCount(saveData_.buildSlotsOpen, 1);
}

void SaveGameManager::SaveSlot(int slotIndex, std::shared_ptr<SlotData> slotData) {
    if (slotIndex < 0) {
        engine::Log::Error("SaveSlot: slot index " + std::to_string(slotIndex) + " is negative");
        return;
    }
    const auto index = static_cast<std::size_t>(slotIndex);
    while (slots_.size() <= index)
        slots_.push_back(std::make_shared<SlotData>());
    slots_[index] = slotData ? std::move(slotData) : std::make_shared<SlotData>();
}

bool SaveGameManager::TryGetSlotData(int slotIndex, std::shared_ptr<SlotData>& slotData) const {
    if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < slots_.size()) {
        slotData = slots_[static_cast<std::size_t>(slotIndex)];
        return true;
    }
    slotData.reset();
    return false;
}

std::vector<ItemId> SaveGameManager::GetRawItemsInBuildArea() const {
    std::vector<ItemId> items;
    for (const auto& slot : slots_)
        items.emplace_back(slot ? slot->itemId : std::string());
    return items;
}

std::shared_ptr<SlotData> SaveGameManager::GetBuildSlot(const ItemId& item) const {
    for (const auto& slot : slots_) {
        if (slot && slot->GetItemId() == item)
            return slot;
    }
    return nullptr;
}

std::vector<std::shared_ptr<SlotData>> SaveGameManager::GetAllBuildSlots(const ItemId& item) const {
    std::vector<std::shared_ptr<SlotData>> found;
    for (const auto& slot : slots_) {
        if (slot && slot->GetItemId() == item)
            found.push_back(slot);
    }
    return found;
}

bool SaveGameManager::NoItemsInBuildArea() const {
    return std::none_of(slots_.begin(), slots_.end(),
                        [](const auto& slot) { return slot && !slot->itemId.empty(); });
}

// ---------------------------------------------------------------- backlog

void SaveGameManager::EnqueuePartToBacklog(const PuzzleDefinition& definition) {
    saveData_.backlog.emplace_back(definition);
}

bool SaveGameManager::DequeueBoxFromBacklog(const BoxId& box) {
    if (saveData_.backlog.empty() || !(saveData_.backlog.front().ToDefinition().box == box)) {
        return false;
    }
    saveData_.backlog.erase(saveData_.backlog.begin());
    return true;
}

std::vector<PuzzleDefinition> SaveGameManager::GetBacklog() const {
    std::vector<PuzzleDefinition> list;
    for (const auto& entry : saveData_.backlog)
        list.push_back(entry.ToDefinition());
    return list;
}

// ---------------------------------------------------------------- rooms, items, pets

std::vector<RoomId> SaveGameManager::GetOpenRooms() const {
    return ToIds<RoomId>(saveData_.openRooms);
}

bool SaveGameManager::IsRoomOpen(const RoomId& room) const {
    return Contains(saveData_.openRooms, room.Id());
}

void SaveGameManager::AddRoom(const RoomId& room) {
    if (IsRoomOpen(room))
        return;
    saveData_.openRooms.push_back(room.Id());
    TrackDesignEvent("House:RoomOpen_" + ZeroPadded(OpenRoomCount(), 2));
}

void SaveGameManager::ClearOpenRooms(const RoomId& firstRoom) {
    saveData_.openRooms.clear();
    AddRoom(firstRoom);
}

std::vector<ItemId> SaveGameManager::GetOwnedItems() const {
    std::vector<ItemId> owned;
    for (const auto& s : saveData_.items) {
        if (!s.empty())
            owned.emplace_back(s);
    }
    return owned;
}

void SaveGameManager::AddItem(const ItemId& item) {
    if (HasItemInHouse(item))
        return;
    saveData_.items.push_back(item.Id());
    if (!ItemToHouse() && !Contains(saveData_.newItems, item.Id())) {
        saveData_.newItems.push_back(item.Id());
    }
    TrackDesignEvent("House:ItemComplete_" + ZeroPadded(OwnedItemCount(), 3));
}

void SaveGameManager::RemoveItem(const ItemId& item) {
    std::erase(saveData_.items, item.Id());
    std::erase(saveData_.newItems, item.Id());
}

bool SaveGameManager::HasItemInHouse(const ItemId& item) const {
    return Contains(saveData_.items, item.Id());
}

std::vector<ItemId> SaveGameManager::GetNewItems() const {
    return ToIds<ItemId>(saveData_.newItems);
}

void SaveGameManager::AddPet(const PetId& pet) {
    if (OwnsPet(pet))
        return;
    saveData_.pets.push_back(pet.Id());
    TrackDesignEvent("Pets:Unlocked:" + pet.Id());
}

bool SaveGameManager::OwnsPet(const PetId& pet) const {
    return Contains(saveData_.pets, pet.Id());
}

std::vector<PetId> SaveGameManager::GetPets() const {
    return ToIds<PetId>(saveData_.pets);
}

// ---------------------------------------------------------------- decorations and upgrades

RoomDecorationSaveData SaveGameManager::GetRoomDecorationData(const RoomId& room) const {
    for (const auto& entry : saveData_.roomDecorations) {
        if (entry.room == room)
            return entry;
    }
    return RoomDecorationSaveData(room);
}

void SaveGameManager::SaveRoomDecorationData(const RoomDecorationSaveData& data) {
    const RoomDecorationSaveData copy = data;
    std::erase_if(saveData_.roomDecorations,
                  [&](const RoomDecorationSaveData& entry) { return entry.room == copy.room; });
    if (!copy.room.IsEmpty())
        saveData_.roomDecorations.push_back(copy);
}

void SaveGameManager::SetCurrentRoomDecoration(const RoomId& room, int current) {
    RoomDecorationSaveData entry = GetRoomDecorationData(room);
    entry.current = current;
    if (std::find(entry.open.begin(), entry.open.end(), current) == entry.open.end()) {
        entry.open.push_back(current);
    }
    SaveRoomDecorationData(entry);
}

void SaveGameManager::AddOpenRoomDecoration(const RoomId& room, int toOpen) {
    RoomDecorationSaveData entry = GetRoomDecorationData(room);
    if (std::find(entry.open.begin(), entry.open.end(), toOpen) == entry.open.end()) {
        entry.open.push_back(toOpen);
    }
    SaveRoomDecorationData(entry);
}

int SaveGameManager::GetRoomUpgrade(const RoomId& room) const {
    const auto it = saveData_.roomUpgrades.find(room.Id());
    return it == saveData_.roomUpgrades.end() ? 0 : it->second;
}

void SaveGameManager::RoomUpgraded(const RoomId& room) {
    AddCount(saveData_.roomUpgrades[room.Id()], 1);
}

// ---------------------------------------------------------------- challenges

ChallengeData::State SaveGameManager::ChallengeIntToState(int i) {
    if (i == 1)
        return ChallengeData::State::Failed;
    if (i == 2)
        return ChallengeData::State::Completed;
    return ChallengeData::State::Unknown;
}

ChallengeData::State SaveGameManager::GetTimeChallengeState(int index) const {
    const auto it = saveData_.timeChallenges.find(index);
    return it == saveData_.timeChallenges.end() ? ChallengeData::State::Unknown
                                                : ChallengeIntToState(it->second);
}
