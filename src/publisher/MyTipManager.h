#pragma once
// Shows a short text tip for two seconds of game time. A tip shown while
// another is up replaces its text and stays two seconds from the latest call.
// The scene provides the text and the object shown while a tip is up; a bare
// manager made on first use has nothing to show.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "publisher/SingletonComponent.h"

namespace Kz {

class MyTipManager : public SingletonComponent<MyTipManager> {
  public:
    static constexpr const char* kObjectName = "MyTipManager";
    static constexpr float kTipSeconds = 2.0f;

    void ShowTip(const std::string& tip);
    bool IsTipShown() const;

    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Object> tipGo;
    engine::RoutineHandle myCor;
    float mywait = kTipSeconds;

  private:
    engine::Routine HideCo();
};

}  // namespace Kz
