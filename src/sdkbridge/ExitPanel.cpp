#include "sdkbridge/ExitPanel.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Zg {

void ExitPanel::SureClick() {
    gameObject().world().Quit();
}

void ExitPanel::CancleClick() {
    gameObject().SetActive(false);
}

}  // namespace Zg
