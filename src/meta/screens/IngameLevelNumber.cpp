/*
 * Writes the level number into the label, if there is one.
 */
#include "meta/screens/IngameLevelNumber.h"

#include <string>

void IngameLevelNumber::SetLevel(int levelNr) {
    if (engine::Text* label = lvlText.Get())
        label->text = "关卡 " + std::to_string(levelNr);
}
