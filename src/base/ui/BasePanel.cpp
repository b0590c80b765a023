/*
 * Shows or hides a screen by switching its whole object's active state.
 */
#include "base/ui/BasePanel.h"

#include "engine/core/Object.h"

namespace Tavrel::Base {

void BasePanel::Show() {
    gameObject().SetActive(true);
}

void BasePanel::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tavrel::Base
