#pragma once
// The identity of one pet.

#include <string>

#include "data/ids/GameIds.h"

class PetData {
  public:
    PetId id;
    std::string title;  // for the developer; the game names pets by id only
};
