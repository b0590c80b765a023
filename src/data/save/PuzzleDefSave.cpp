#include "data/save/PuzzleDefSave.h"

PuzzleDefSave::PuzzleDefSave(const PuzzleDefinition& definition)
    : box(definition.box.Id()), part(definition.partId) {}

PuzzleDefinition PuzzleDefSave::ToDefinition() const {
    return PuzzleDefinition(BoxId(box), part);
}
