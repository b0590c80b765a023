/*
 * Fetches the tuning through the running Main on each call, caching nothing.
 */
#include "data/tuning/CurrentVariables.h"

#include "gameplay/startup/Main.h"

Variables* CurrentVariables() {
    Main* main = Main::Instance();
    return main != nullptr ? main->GetVariables() : nullptr;
}
