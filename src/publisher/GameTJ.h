#pragma once
// Level start and finish for the publisher's statistics. This form logs each
// event and remembers the level; the hand-over to the native statistics
// manager comes with the bridge.

#include <string>

namespace Kz {

class GameTJ {
  public:
    static void Level_Enter(int id);
    static void Level_Enter(const std::string& leveName);
    // Finish of the level remembered at its start.
    static void Level_Succ();
    static void Level_Fail();
    static const std::string& CurrentLevelName() { return currLevelName; }

  private:
    static inline std::string currLevelName;
};

}  // namespace Kz
