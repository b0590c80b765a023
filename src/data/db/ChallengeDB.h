#pragma once
// The timed challenges, ordered by the level from which each opens. A
// challenge's state comes from the save (failed and completed stay so) and
// the level. This form answers what the in-level panel asks.

#include <vector>

#include "data/db/ChallengeData.h"

class ChallengeDB {
  public:
    int GetChallengeCount() const { return static_cast<int>(challenges.size()); }
    ChallengeData::State GetChallengeState(int index, int levelNr) const;
    // Challenges open at the save's level.
    int GetOpenCount() const;
    // The first challenge is reached at levelNr; false without challenges.
    bool AnyChallengesOpen(int levelNr) const;

    std::vector<ChallengeData> challenges;  // authored
};
