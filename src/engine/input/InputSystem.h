#pragma once
// The touch input of a World: the fingers of this frame, built at the start
// of every frame from the touches the device reports (or that tests and the
// built-in player inject as scripted fingers), and the static Input facade
// that game code reads.
//
// Frame by frame: a touch that appears gives a finger that is Down; it stays
// set while the touch lasts; the frame after the touch ends the finger is Up
// (still listed, with `tap` decided), and the frame after that it is gone.
// A scripted finger plays one injected step per frame, so
// InjectDragStart/Move/Move/End lasts four frames whatever the caller does in
// between; a tap is down for one frame and lifted the next.

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Finger.h"
#include "engine/math/Types.h"

namespace engine {

struct InputSettings {
    float tapThreshold = 0.2f;     // unscaled seconds a touch may last and still be a tap
    float swipeThreshold = 50.0f;  // scaled pixels a touch may travel and still be a tap
    // Scaled pixels are pixels of a screen at referenceDpi; the factor is
    // referenceDpi / screenDpi (1 while the density is unknown, 0).
    float referenceDpi = 200.0f;
    float screenDpi = 0.0f;
    // The app runs inside the engine's tools rather than on a device; the game
    // picks its editor tuning then.
    bool runsInEditor = false;
};

class InputSystem : public WorldSystem {
  public:
    explicit InputSystem(World& world) : world_(&world) {}

    InputSettings settings;

    // This frame's fingers in the order they went down; valid until the next
    // frame starts.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    const Finger* FindFinger(int index) const;
    // The first finger lifted as a tap this frame, or null.
    const Finger* FirstTap() const;
    float ScalingFactor() const;

    // --- the device: touches as they stand, read at the start of the next frame
    void SetTouch(int id, const Vector2& screen);
    void ReleaseTouch(int id);

    // --- scripted fingers (tests, the built-in player); each returns or takes
    // the finger's index
    void InjectTap(const Vector2& screen);
    int InjectDragStart(const Vector2& screen);
    // Refused with a warning for a finger that is not scripted or already ended.
    void InjectDragMove(int finger, const Vector2& screen);
    void InjectDragEnd(int finger);
    // Keeps the finger where it is for `frames` frames.
    void InjectHold(int finger, int frames);
    // Down at `from`, `frames` even steps to `to` (at least one), then lifted.
    int InjectDrag(const Vector2& from, const Vector2& to, int frames);
    // Some scripted finger is still touching or has steps to play (a drag
    // that was started and not ended counts until it is ended).
    bool HasPendingInjections() const { return !scripts_.empty(); }

    // Whether the UI lies under a screen point: the UI's own hit test unless
    // another one is installed (a windowed driver with a UI of its own).
    using UiHitTest = std::function<bool(const Vector2&)>;
    void SetUiHitTest(UiHitTest test) { uiHitTest_ = std::move(test); }
    bool PointOverGui(const Vector2& screen) const;

    void EarlyFrame() override;

  private:
    struct Step {
        enum class Kind { Touch, Hold, Release } kind = Kind::Touch;
        Vector2 screen{0.0f, 0.0f};
    };
    struct Script {
        std::deque<Step> steps;
        bool ended = false;  // a release is queued
    };

    int NewScriptedFinger();
    Script* FindOpenScript(int finger, const char* what);
    void PlayScripts();

    World* world_;
    std::vector<Finger> fingers_;
    std::map<int, Vector2> touches_;
    std::map<int, Script> scripts_;
    int nextScriptId_ = 1;
    UiHitTest uiHitTest_;
};

// Static reads of the current World's input, as game code expects them.
// Without a World the fingers are empty and injections do nothing.
class Input {
  public:
    Input() = delete;

    static const std::vector<Finger>& Fingers();
    static const Finger* FindFinger(int index);
    static const Finger* FirstTap();
    static float ScalingFactor();
    static bool PointOverGui(const Vector2& screen);
    static bool RunsInEditor();

    static void InjectTap(const Vector2& screen);
    static int InjectDragStart(const Vector2& screen);
    static void InjectDragMove(int finger, const Vector2& screen);
    static void InjectDragEnd(int finger);
    static void InjectHold(int finger, int frames);
    static int InjectDrag(const Vector2& from, const Vector2& to, int frames);
    static bool HasPendingInjections();

    // Null without a current World.
    static InputSystem* System();
};

}  // namespace engine
