/*
 * Falls back to one static default object, so the reference is valid without Main or its config.
 */
#include "gameplay/startup/CurrentConfig.h"

#include "data/config/TavrelConfig.h"
#include "gameplay/startup/Main.h"

const TavrelConfig& CurrentConfig() {
    static const TavrelConfig defaults;
    const Main* main = Main::Find();
    if (main != nullptr && main->Config() != nullptr)
        return *main->Config();
    return defaults;
}
