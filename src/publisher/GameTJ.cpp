/*
 * Logs level events; Level_Enter stores the name that later success and failure lines repeat, so
 * it must come first or they show none.
 */
#include "publisher/GameTJ.h"

#include "engine/log/Log.h"

namespace Kz {

void GameTJ::Level_Enter(int id) {
    Level_Enter(std::to_string(id));
}

void GameTJ::Level_Enter(const std::string& leveName) {
    currLevelName = leveName;
    engine::Log::Info("=======> Level_Enter " + currLevelName);
}

void GameTJ::Level_Succ() {
    engine::Log::Info("=======> Level_Succ " + currLevelName);
}

void GameTJ::Level_Fail() {
    engine::Log::Info("=======> Level_Fail " + currLevelName);
}

}  // namespace Kz
