/*
 * Reports start-up steps by writing one fixed info line for each.
 */
#include "publisher/MyGameTj.h"

#include "engine/log/Log.h"

namespace Kz {

void MyGameTj::LoadingShow() {
    engine::Log::Info("app_loading_show");
}

void MyGameTj::HomeShow() {
    engine::Log::Info("app_home_show");
}

}  // namespace Kz
