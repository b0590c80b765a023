#pragma once
// One box of the backlog as the save keeps it: box id and part id as plain text.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "meta/orders/PuzzleDefinition.h"

class PuzzleDefSave {
  public:
    // Both empty.
    PuzzleDefSave() = default;
    explicit PuzzleDefSave(const PuzzleDefinition& definition);

    PuzzleDefinition ToDefinition() const;

    friend bool operator==(const PuzzleDefSave&, const PuzzleDefSave&) = default;

  private:
    friend void to_json(nlohmann::json& out, const PuzzleDefSave& entry);
    friend void from_json(const nlohmann::json& in, PuzzleDefSave& entry);

    std::string box;
    std::string part;
};
