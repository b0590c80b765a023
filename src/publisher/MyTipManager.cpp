/*
 * Puts up a tip and starts a routine that hides it after mywait seconds; myCor holds the latest
 * such routine.
 */
#include "publisher/MyTipManager.h"

#include "publisher/GameTest.h"

namespace Kz {

void MyTipManager::ShowTip(const std::string& tip) {
    if (engine::Text* text = tipText.Get())
        text->text = tip;
    if (engine::Object* shown = tipGo.Get())
        GameTest::MySetActive(shown, true);
    // The earlier hide has to be stopped, or it would take the new tip down too soon.
    if (myCor.IsRunning())
        StopRoutine(myCor);
    if (gameObject().activeInHierarchy())
        myCor = StartRoutine(HideCo());
}

bool MyTipManager::IsTipShown() const {
    const engine::Object* shown = tipGo.Get();
    return shown != nullptr && shown->activeInHierarchy();
}

engine::Routine MyTipManager::HideCo() {
    co_await engine::WaitSeconds{mywait};
    if (engine::Object* shown = tipGo.Get())
        GameTest::MySetActive(shown, false);
}

}  // namespace Kz
