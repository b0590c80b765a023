/*
 * Derives a challenge's state from the save and the level, with a stored final result taking
 * precedence over the level comparison.
 */
#include "data/db/ChallengeDB.h"

#include "data/save/SaveGameManager.h"

ChallengeData::State ChallengeDB::GetChallengeState(int index, int levelNr) const {
    if (const SaveGameManager* save = SaveGameManager::Instance()) {
        const ChallengeData::State stored = save->GetTimeChallengeState(index);
        // Any other stored state is ignored and worked out afresh from the level below.
        if (stored == ChallengeData::State::Failed || stored == ChallengeData::State::Completed)
            return stored;
    }
    if (index < 0 || index >= GetChallengeCount())
        return ChallengeData::State::Unknown;
    // A challenge with level 10 is Closed at level 9 and Open at level 10.
    return levelNr < challenges[static_cast<std::size_t>(index)].level
               ? ChallengeData::State::Closed
               : ChallengeData::State::Open;
}

int ChallengeDB::GetOpenCount() const {
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        return 0;
    int open = 0;
    for (int i = 0; i < GetChallengeCount(); ++i) {
        if (GetChallengeState(i, save->Level()) == ChallengeData::State::Open)
            ++open;
    }
    return open;
}

bool ChallengeDB::AnyChallengesOpen(int levelNr) const {
    // Looking at the first entry alone is enough only while the list is sorted by level. Stored
    // results play no part, so this stays true after every challenge is completed.
    return !challenges.empty() && levelNr >= challenges.front().level;
}
