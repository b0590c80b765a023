#pragma once
// The tuning asset; it also holds the databases and the puzzle generator.

#include <memory>

#include "data/db/BoxDB.h"
#include "data/db/ItemDB.h"
#include "meta/orders/PuzzleGenerator.h"

class Variables {
public:
    std::shared_ptr<BoxDB> boxDB = std::make_shared<BoxDB>();
    std::shared_ptr<ItemDB> itemDB = std::make_shared<ItemDB>();
    std::shared_ptr<PuzzleGenerator> puzzleGenerator = std::make_shared<PuzzleGenerator>();
};
