#include "publisher/GameTest.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Kz {

void GameTest::MySetActive(engine::Object* obj, bool vis) {
    if (obj == nullptr) {
        engine::Log::Error("====空空空");
        return;
    }
    if (obj->activeInHierarchy() != vis)
        obj->SetActive(vis);
}

}  // namespace Kz
