#pragma once
// All of the player's progress, loaded once at start, kept in memory for the run
// and written back whole. A fresh record is the state of a new player.

#include <map>
#include <string>
#include <vector>

#include "data/save/PuzzleDefSave.h"
#include "data/save/RoomDecorationSaveData.h"
#include "data/save/SlotData.h"

struct SaveData110 {
    friend bool operator==(const SaveData110&, const SaveData110&) = default;

    int level = 1;  // one higher after each freed part
    bool sound = true;
    bool haptic = true;
    bool reviewed = false;  // the rating prompt was answered
    int money = 0;
    int gems = 0;
    int tokens = 0;  // prize-machine tokens, never above 3
    int wrenches = 0;
    bool firstWrenchReceived = false;
    int buildSlotsOpen = 3;
    int orderCount = 0;
    std::map<std::string, int> archetypePuzzlesSolved;  // by archetype id
    std::map<std::string, int> orderTypeCount;          // by order id
    std::vector<SlotData> buildSlots;                   // position = build slot index
    std::string freePart;                // a freed part not yet in a slot; empty when none
    std::vector<PuzzleDefSave> backlog;  // oldest first
    std::vector<std::string> openRooms;  // room ids in opening order
    std::vector<std::string> items;      // placed item ids in order of completion
    std::vector<RoomDecorationSaveData> roomDecorations;  // at most one per room
    std::map<std::string, int> roomUpgrades;              // by room id
    int lastPetLevel = -1;                                // -1 while no pet box was solved
    std::vector<std::string> pets;
    std::vector<std::string> newItems;  // owned but not yet revealed in the house
    std::map<int, int> timeChallenges;  // by challenge index: 1 failed, 2 completed
    bool challengeIntro = false;
    bool autobuildIntro = false;
    bool roomUpgradeIntro = false;
    int lastStartOffer = -1;  // index in the list of all offers; -1 before the first
};
