#include "data/db/BoxDB.h"

void BoxDB::Init() { initialised_ = true; }
