#include "data/db/SingleBoxDB.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

bool SingleBoxDB::TryGetBoxFab(int levelNr, Box*& box) const {
    box = nullptr;
    int index = -1;
    const auto listed = std::find(levels.begin(), levels.end(), levelNr);
    if (listed != levels.end()) {
        index = static_cast<int>(listed - levels.begin());
    } else {
        // Without a listed level there is no interval to count from.
        if (levels.empty()) {
            engine::Log::Warning("SingleBoxDB has no levels; level " + std::to_string(levelNr) +
                                 " gets no level-bound box. List at least one level.");
            return false;
        }
        const int last = levels.back();
        if (levelNr <= last || interval == 0 || (levelNr - last) % interval != 0)
            return false;
        index = static_cast<int>(levels.size()) + (levelNr - last) / interval - 1;
    }
    if (index < 0 || index >= static_cast<int>(boxes.size()))
        return false;
    box = boxes[static_cast<std::size_t>(index)].Get();
    return box != nullptr;
}

bool SingleBoxDB::UseSingleBox(int levelNr) const {
    Box* box = nullptr;
    return TryGetBoxFab(levelNr, box);
}
