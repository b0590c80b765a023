/*
 * Equips a finished box with its reactions to the player. A wrong move plays the side's feedback,
 * whose play event informs the box's shared controller and then triggers the side's own blink.
 * Hints are optional: they sit on child anchors of the hinged sides and reach the level through
 * the signals passed in.
 */
#include "content/BoxFeedback.h"

#include "engine/core/Object.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/storage/JsonRead.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/BoxSideBase.h"
#include "gameplay/box/TapTutorialPositionHint.h"
#include "gameplay/fx/BlinkFxColor.h"
#include "gameplay/fx/BlinkFxController.h"

namespace content {

namespace {

using engine::Object;
using engine::Ref;

// The side's wrong move plays its feedback, which blinks the side red.
void AddWrongBlink(BoxSideBase& side, BlinkFxController& controller) {
    Object& object = side.gameObject();
    auto* feedback = object.AddComponent<engine::FeedbackSequence>();
    side.wrongFeedback = Ref<engine::FeedbackSequence>(feedback);
    auto* blink = object.AddComponent<BlinkFxColor>();
    blink->target = Ref<Object>(&object);
    blink->clock.duration = 0.1f;
    blink->clock.loops = 3;
    blink->clock.looping = true;
    // The handler holds refs and looks up both components again at play time: without the blink it
    // does nothing, without the controller the side still blinks.
    const Ref<BlinkFxColor> blinkRef(blink);
    const Ref<BlinkFxController> controllerRef(&controller);
    feedback->onPlay.AddListener(engine::Handler<>(blink, [blinkRef, controllerRef] {
        BlinkFxColor* b = blinkRef.Get();
        if (b == nullptr)
            return;
        if (BlinkFxController* c = controllerRef.Get())
            c->OnBlinkTriggered(b);
        b->Trigger();
    }));
}

void AddHint(engine::World& world, BoxSide& side, float delay, const BoxPartSignals& signals) {
    // The anchor is a child of the side, moved to the centre of the mesh's bounds; for a side
    // without a mesh it stays where it was created.
    Object* anchor = world.CreateObject("TapHint", &side.gameObject());
    if (const engine::MeshRenderer* mesh = side.mesh.Get())
        anchor->transform().SetPosition(mesh->bounds().center);
    auto* hint = anchor->AddComponent<TapTutorialPositionHint>();
    hint->delay = delay;
    hint->showTutorial = signals.showTutorial;
    hint->hideTutorial = signals.hideTutorial;
    if (signals.foldStarted) {
        auto* listener = anchor->AddComponent<BoxPartEventListener>();
        listener->value = signals.foldStarted;
        listener->onValueChanged.AddListener(hint, &TapTutorialPositionHint::OnFoldStarted);
    }
}

}  // namespace

void AddBoxFeedback(engine::World& world, Box& box, const nlohmann::json& entry,
                    const BoxPartSignals& signals) {
    Object& root = box.gameObject();
    auto* controller = root.AddComponent<BlinkFxController>();
    for (BoxSideBase* side : root.GetComponentsInChildren<BoxSideBase>(true)) {
        // A side that already has a wrong-move feedback keeps it and gets no blink here.
        if (side->wrongFeedback.Get() == nullptr)
            AddWrongBlink(*side, *controller);
    }
    if (!entry.contains("hints"))
        return;
    // Stays in scope to the end of the function, so that problems found in the hints are placed
    // under this name.
    const engine::JsonPlace place = engine::JsonPlace::Member("hints");
    if (!engine::ExpectObject(entry["hints"]))
        return;
    float delay = 0.0f;
    engine::ReadMember(entry["hints"], "delay", delay);
    for (BoxSide* side : root.GetComponentsInChildren<BoxSide>(true))
        AddHint(world, *side, delay, signals);
}

}  // namespace content
