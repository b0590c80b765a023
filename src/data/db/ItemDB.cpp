#include "data/db/ItemDB.h"

void ItemDB::Init() { initialised_ = true; }
