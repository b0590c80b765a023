/*
 * Builds the frame's finger list from a map of current touches, which both the device calls and
 * the scripted fingers write to. Injections only queue steps; EarlyFrame plays one step of each
 * script into the map, then matches the map against the fingers of the last frame to find moves,
 * lifts and new touches. Readers therefore see one unchanging list for the whole frame. The static
 * Input functions forward to the current World's system and fall back to neutral results without
 * one.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiInput.h"

namespace engine {

const Finger* InputSystem::FindFinger(int index) const {
    for (const Finger& f : fingers_) {
        if (f.index == index)
            return &f;
    }
    return nullptr;
}

const Finger* InputSystem::FirstTap() const {
    for (const Finger& f : fingers_) {
        if (f.tap)
            return &f;
    }
    return nullptr;
}

// With a reference of 200 and a screen of 400 the factor is 0.5, so 100 screen pixels count as 50
// scaled ones.
float InputSystem::ScalingFactor() const {
    if (settings.screenDpi <= 0.0f || settings.referenceDpi <= 0.0f)
        return 1.0f;
    return settings.referenceDpi / settings.screenDpi;
}

// Only the latest state is kept: several moves between two frames merge into one, and a touch set
// and released between them gives no finger.
void InputSystem::SetTouch(int id, const Vector2& screen) {
    touches_[id] = screen;
}

void InputSystem::ReleaseTouch(int id) {
    touches_.erase(id);
}

// An index must be free in all three places: device touches share the same map, and a lifted
// finger is still listed in its release frame although its script is already gone.
int InputSystem::NewScriptedFinger() {
    const auto inUse = [this](int id) {
        return touches_.contains(id) || scripts_.contains(id) || FindFinger(id) != nullptr;
    };
    while (inUse(nextScriptId_))
        ++nextScriptId_;
    return nextScriptId_++;
}

InputSystem::Script* InputSystem::FindOpenScript(int finger, const char* what) {
    auto it = scripts_.find(finger);
    // An ended script may still have steps to play, but nothing may be queued behind its release.
    if (it == scripts_.end() || it->second.ended) {
        Log::Warning(std::string("Input: ") + what + " ignored, finger " + std::to_string(finger) +
                     " is not a scripted finger that is still down");
        return nullptr;
    }
    return &it->second;
}

void InputSystem::InjectTap(const Vector2& screen) {
    Script& script = scripts_[NewScriptedFinger()];
    script.steps.push_back({Step::Kind::Touch, screen});
    script.steps.push_back({Step::Kind::Release, screen});
    // Closed at once, so later moves or holds cannot extend the tap.
    script.ended = true;
}

int InputSystem::InjectDragStart(const Vector2& screen) {
    const int id = NewScriptedFinger();
    scripts_[id].steps.push_back({Step::Kind::Touch, screen});
    return id;
}

void InputSystem::InjectDragMove(int finger, const Vector2& screen) {
    if (Script* script = FindOpenScript(finger, "drag move")) {
        script->steps.push_back({Step::Kind::Touch, screen});
    }
}

void InputSystem::InjectDragEnd(int finger) {
    if (Script* script = FindOpenScript(finger, "drag end")) {
        script->steps.push_back({Step::Kind::Release, {}});
        script->ended = true;
    }
}

// The steps queue behind those already waiting; a count of zero or less adds none.
void InputSystem::InjectHold(int finger, int frames) {
    if (Script* script = FindOpenScript(finger, "hold")) {
        for (int i = 0; i < frames; ++i)
            script->steps.push_back({Step::Kind::Hold, {}});
    }
}

// From (0, 0) to (100, 0) in 4 frames the moves land on 25, 50, 75 and 100; with the touch down
// and the release the script lasts six frames. A count below one jumps to the target in a single
// move.
int InputSystem::InjectDrag(const Vector2& from, const Vector2& to, int frames) {
    const int id = InjectDragStart(from);
    const int steps = std::max(1, frames);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        InjectDragMove(id, LerpUnclamped(from, to, t));
    }
    InjectDragEnd(id);
    return id;
}

bool InputSystem::PointOverGui(const Vector2& screen) const {
    // An installed test replaces the UI's own rather than adding to it.
    return uiHitTest_ ? uiHitTest_(screen) : ui::IsPointerOverUi(screen);
}

void InputSystem::PlayScripts() {
    for (auto it = scripts_.begin(); it != scripts_.end();) {
        Script& script = it->second;
        if (!script.steps.empty()) {
            const Step step = script.steps.front();
            script.steps.pop_front();
            switch (step.kind) {
                case Step::Kind::Touch:
                    touches_[it->first] = step.screen;
                    break;
                case Step::Kind::Hold:
                    break;
                case Step::Kind::Release:
                    touches_.erase(it->first);
                    break;
            }
        }
        // A finger whose release has played is done; one that waits for more
        // steps keeps touching where it is.
        if (script.steps.empty() && script.ended) {
            // erase returns the next entry, so the loop must not advance again here.
            it = scripts_.erase(it);
        } else {
            ++it;
        }
    }
}

// The order matters: drop the fingers lifted last frame, roll the current values into the last
// ones, play the scripts, then compare with the touches. For a tap, the first frame adds the
// finger, the second clears `set` and decides `tap`, and the third removes it.
void InputSystem::EarlyFrame() {
    std::erase_if(fingers_, [](const Finger& f) { return !f.set; });

    const float dt = world_->time().unscaledDeltaTime;
    const float factor = ScalingFactor();
    for (Finger& f : fingers_) {
        // Everything still listed was touching last frame, so this is true here, and clearing
        // `set` below makes the finger Up.
        f.lastSet = f.set;
        f.lastScreenPosition = f.screenPosition;
        f.tap = false;
        // Counted before the tap test, so the release frame's time is included.
        f.age += dt;
        f.scalingFactor = factor;
    }

    // Must come before the matching below, or a step would show up a frame late.
    PlayScripts();

    for (Finger& f : fingers_) {
        auto touch = touches_.find(f.index);
        if (touch != touches_.end()) {
            f.screenPosition = touch->second;
            continue;
        }
        f.set = false;
        // The position stays at the last touch. Only the straight distance from the start counts,
        // so a finger that wanders off and returns can still be a tap if it is quick enough.
        f.tap = f.age <= settings.tapThreshold &&
                Magnitude(f.SwipeScaledDelta()) <= settings.swipeThreshold;
    }
    // Comes after the lifts, so a finger added here is not aged or tested in its first frame.
    // Touches that begin together are added in ascending index order, as the map is sorted.
    for (const auto& [id, screen] : touches_) {
        if (FindFinger(id) != nullptr)
            continue;
        Finger f;
        f.index = id;
        f.set = true;
        f.lastSet = false;
        f.scalingFactor = factor;
        f.startScreenPosition = screen;
        // Equal to the current position, so the first frame's delta is zero.
        f.lastScreenPosition = screen;
        f.screenPosition = screen;
        // Decided once, at touch down; sliding on or off the UI later does not change it.
        f.startedOverGui = PointOverGui(screen);
        fingers_.push_back(f);
    }
}

// ---------------------------------------------------------------- Input

InputSystem* Input::System() {
    World* world = World::TryCurrent();
    return world != nullptr ? &world->GetSystem<InputSystem>() : nullptr;
}

const std::vector<Finger>& Input::Fingers() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Finger> kNone;
    const InputSystem* system = System();
    return system != nullptr ? system->Fingers() : kNone;
}

const Finger* Input::FindFinger(int index) {
    const InputSystem* system = System();
    return system != nullptr ? system->FindFinger(index) : nullptr;
}

const Finger* Input::FirstTap() {
    const InputSystem* system = System();
    return system != nullptr ? system->FirstTap() : nullptr;
}

float Input::ScalingFactor() {
    const InputSystem* system = System();
    return system != nullptr ? system->ScalingFactor() : 1.0f;
}

bool Input::PointOverGui(const Vector2& screen) {
    const InputSystem* system = System();
    return system != nullptr && system->PointOverGui(screen);
}

bool Input::RunsInEditor() {
    const InputSystem* system = System();
    return system != nullptr && system->settings.runsInEditor;
}

void Input::InjectTap(const Vector2& screen) {
    if (InputSystem* system = System())
        system->InjectTap(screen);
}

int Input::InjectDragStart(const Vector2& screen) {
    InputSystem* system = System();
    // Scripted indices count up from 1, so -1 matches none of them.
    return system != nullptr ? system->InjectDragStart(screen) : -1;
}

void Input::InjectDragMove(int finger, const Vector2& screen) {
    if (InputSystem* system = System())
        system->InjectDragMove(finger, screen);
}

void Input::InjectDragEnd(int finger) {
    if (InputSystem* system = System())
        system->InjectDragEnd(finger);
}

void Input::InjectHold(int finger, int frames) {
    if (InputSystem* system = System())
        system->InjectHold(finger, frames);
}

int Input::InjectDrag(const Vector2& from, const Vector2& to, int frames) {
    InputSystem* system = System();
    return system != nullptr ? system->InjectDrag(from, to, frames) : -1;
}

bool Input::HasPendingInjections() {
    const InputSystem* system = System();
    // False without a World, so a loop waiting for scripts to finish ends.
    return system != nullptr && system->HasPendingInjections();
}

}  // namespace engine
