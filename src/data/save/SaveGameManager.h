#pragma once
// Owns the one save record for the run: loads it when created, answers every
// question about progress, applies every change in memory, and writes the
// whole record only on pause, on quit and from the exit prompt.

#include <memory>
#include <string>
#include <vector>

#include "base/ads/TavrelAnalytics.h"
#include "base/util/Singleton.h"
#include "base/values/IntValue.h"
#include "data/db/ChallengeData.h"
#include "data/ids/GameIds.h"
#include "data/save/SaveData110.h"
#include "data/save/SaveRanges.h"
#include "data/save/SlotData.h"
#include "engine/event/Event.h"
#include "engine/storage/KeyValueFile.h"
#include "meta/orders/PuzzleDefinition.h"

class OrderData;
class TavrelConfig;

class SaveGameManager : public Tavrel::Base::Singleton<SaveGameManager> {
  public:
    static constexpr const char* saveData100Tag = "SaveData100";
    static constexpr int TokensMax = 3;

    // Editor-wired: receive the new balance after every spend.
    std::shared_ptr<Tavrel::Base::IntValue> moneySpent;
    std::shared_ptr<Tavrel::Base::IntValue> gemsSpent;
    // Editor-wired: the configuration asset (itemToHouse decides the new-item list).
    std::shared_ptr<const TavrelConfig> config;
    // Raised just before the record is written, so that what is still on its
    // way into it (rewards in flight) is not left out of the file.
    engine::Event<> beforeWrite;
    // Editor-wired: what a loaded record is checked against (the build area's slots).
    SaveLimits limits;

    // --- level and counters
    int Level() const { return saveData_.level; }
    void OnLevelStarted();
    void OnLevelDone();
    void OnLevelFailed();
    void PuzzleSolved(const ArchetypeId& archetype);
    int GetBoxedSolvedByArchetype(const ArchetypeId& archetype) const;
    void OrderCompleted(const OrderData& data);
    int GetOrderTypeCount(const OrderData& data) const;
    int OrderCount() const { return saveData_.orderCount; }

    // --- currencies: adds take the absolute amount, spends floor at 0
    int Money() const { return saveData_.money; }
    int Gems() const { return saveData_.gems; }
    int Tokens() const { return saveData_.tokens; }
    int Wrenches() const { return saveData_.wrenches; }
    void AddMoney(int amount);
    void AddGems(int amount);
    void SpendMoney(int amount);
    void SpendGems(int amount);
    void AddTokens(int amount);
    void SpendTokens(int amount);
    void SpendAllTokens();
    void AddWrench(int amount);
    void SpendWrench();
    bool HasReceivedFirstWrench() const { return saveData_.firstWrenchReceived; }

    // --- build slots: the stored slot records are shared with their users
    int BuildSlotsOpen() const { return saveData_.buildSlotsOpen; }
    void OpenBuildSlot();
    void SaveSlot(int slotIndex, std::shared_ptr<SlotData> slotData);
    bool TryGetSlotData(int slotIndex, std::shared_ptr<SlotData>& slotData) const;
    std::vector<ItemId> GetRawItemsInBuildArea() const;
    std::shared_ptr<SlotData> GetBuildSlot(const ItemId& item) const;
    std::vector<std::shared_ptr<SlotData>> GetAllBuildSlots(const ItemId& item) const;
    bool NoItemsInBuildArea() const;
    void SetFreePart(const std::string& partId) { saveData_.freePart = partId; }
    void ClearFreePart() { saveData_.freePart.clear(); }
    const std::string& GetFreePart() const { return saveData_.freePart; }

    // --- backlog, oldest first
    void EnqueuePartToBacklog(const PuzzleDefinition& definition);
    bool DequeueBoxFromBacklog(const BoxId& box);
    bool BacklogIsEmpty() const { return saveData_.backlog.empty(); }
    void ClearBacklog() { saveData_.backlog.clear(); }
    std::vector<PuzzleDefinition> GetBacklog() const;

    // --- rooms, items, pets
    int OpenRoomCount() const { return static_cast<int>(saveData_.openRooms.size()); }
    std::vector<RoomId> GetOpenRooms() const;
    bool IsRoomOpen(const RoomId& room) const;
    void AddRoom(const RoomId& room);
    void ClearOpenRooms(const RoomId& firstRoom);
    std::vector<ItemId> GetOwnedItems() const;
    void AddItem(const ItemId& item);
    // Takes an owned item back out of the house (and the new-item list).
    void RemoveItem(const ItemId& item);
    bool HasItemInHouse(const ItemId& item) const;
    int OwnedItemCount() const { return static_cast<int>(saveData_.items.size()); }
    bool HasItemsInHouse() const { return OwnedItemCount() > 0; }
    std::vector<ItemId> GetNewItems() const;
    void ClearNewItems() { saveData_.newItems.clear(); }
    int NewItemsCount() const { return static_cast<int>(saveData_.newItems.size()); }
    int LastPetLevel() const { return saveData_.lastPetLevel; }
    void OnPetBoxSolved() { saveData_.lastPetLevel = saveData_.level; }
    void AddPet(const PetId& pet);
    bool OwnsPet(const PetId& pet) const;
    bool OwnsAnyPet() const { return !saveData_.pets.empty(); }
    std::vector<PetId> GetPets() const;

    // --- room decorations and upgrades
    // A copy of the stored entry, or a new unsaved one; the setters below save.
    RoomDecorationSaveData GetRoomDecorationData(const RoomId& room) const;
    void SaveRoomDecorationData(const RoomDecorationSaveData& data);
    void SetCurrentRoomDecoration(const RoomId& room, int current);
    void AddOpenRoomDecoration(const RoomId& room, int toOpen);
    int GetRoomUpgrade(const RoomId& room) const;
    void RoomUpgraded(const RoomId& room);

    // --- challenges
    ChallengeData::State GetTimeChallengeState(int index) const;
    void TimeChallengeFailed(int index) { saveData_.timeChallenges[index] = 1; }
    void TimeChallengeCompleted(int index) { saveData_.timeChallenges[index] = 2; }
    static ChallengeData::State ChallengeIntToState(int i);

    // --- switches, introductions, offers
    bool Sound() const { return saveData_.sound; }
    void SetSound(bool on) { saveData_.sound = on; }
    bool Haptic() const { return saveData_.haptic; }
    void SetHaptic(bool on) { saveData_.haptic = on; }
    bool HasReviewed() const { return saveData_.reviewed; }
    void OnGameRated() { saveData_.reviewed = true; }
    bool HasShownChallengeIntro() const { return saveData_.challengeIntro; }
    void OnChallengeIntroShown() { saveData_.challengeIntro = true; }
    bool HasShownAutobuildIntro() const { return saveData_.autobuildIntro; }
    void OnAutobuildIntroShown() { saveData_.autobuildIntro = true; }
    bool HasShownRoomUpgradeIntro() const { return saveData_.roomUpgradeIntro; }
    void OnRoomUpgradeIntroShown() { saveData_.roomUpgradeIntro = true; }
    int LastStartOffer() const { return saveData_.lastStartOffer; }
    void SetLastStartOffer(int index) { saveData_.lastStartOffer = index; }

    // --- persistence
    template <class M>
    M Load(const std::string& tag, M defaultValue) const;
    template <class M>
    void Save(const std::string& tag, const M& value);
    // Pause and quit: logs "SaveAndSync", stores the record and flushes.
    void SaveAndSync();
    // The exit prompt: the same without the log line.
    void GameSaveAndSync();
    Tavrel::Base::TavrelAnalytics* Analytics() const { return analytics_.get(); }

    // The whole record as it will be written (slots included).
    SaveData110 Snapshot() const;
    // Number of flushes this run (pause, quit, exit prompt).
    int FlushCount() const { return flushCount_; }
    // The last write did not reach the file (full disk, read-only folder, ...).
    bool LastFlushFailed() const { return lastFlushFailed_; }

  protected:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    static std::shared_ptr<engine::KeyValueFile>& File();
    void StoreAndFlush();
    // Only the manager that loaded the save may write it.
    bool MayWrite() const;
    bool ItemToHouse() const;
    void TrackDesignEvent(const std::string& name) const;

    SaveData110 saveData_;
    std::vector<std::shared_ptr<SlotData>> slots_;  // the live build slot records
    std::shared_ptr<Tavrel::Base::TavrelAnalytics> analytics_;
    int flushCount_ = 0;
    bool lastFlushFailed_ = false;
    bool loaded_ = false;  // OnAwake ran: this is the instance and holds the save
};

template <class M>
M SaveGameManager::Load(const std::string& tag, M defaultValue) const {
    const auto& file = File();
    return file ? file->Load<M>(tag, std::move(defaultValue)) : defaultValue;
}

template <class M>
void SaveGameManager::Save(const std::string& tag, const M& value) {
    if (const auto& file = File())
        file->Save<M>(tag, value);
}
