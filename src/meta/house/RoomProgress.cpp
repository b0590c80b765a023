/*
 * Draws a bar of total - 1 segments followed by an award cell that stands for the last step.
 * SetProgress hides surplus segments, copies the first one when there are too few, then passes the
 * filled state and colours on. The parts list, rebuilt in Awake, keeps hidden segments so that a
 * longer bar can use them again. The counting methods read the result back from which objects are
 * active.
 */
#include "meta/house/RoomProgress.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

// False for a null component, so callers can pass an unset reference straight in.
bool ActiveSelf(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeSelf();
}

}  // namespace

void RoomProgressPart::SetState(bool completed, const engine::Color& fillColor,
                                const engine::Color& fillHighlighColor) {
    if (engine::Image* image = fill.Get()) {
        image->gameObject().SetActive(completed);
        image->color = fillColor;
    }
    if (engine::Image* image = fillHighlight.Get())
        image->color = fillHighlighColor;
}

void RoomProgressPart::SetOpenFxActive(bool active) {
    if (engine::Transform* hat = fxOpenHat.Get())
        hat->gameObject().SetActive(active);
}

bool RoomProgressPart::IsCompleted() const {
    return ActiveSelf(fill.Get());
}

bool RoomProgressPart::IsOpenFxActive() const {
    const engine::Transform* hat = fxOpenHat.Get();
    return hat != nullptr && hat->gameObject().activeSelf();
}

void RoomProgressAward::SetState(bool completed, const engine::Color& fillColor,
                                 const engine::Color& fillShadowColor) {
    if (engine::Image* image = fill.Get()) {
        image->gameObject().SetActive(completed);
        image->color = fillColor;
    }
    if (engine::Shadow* shadow = fillShadow.Get())
        shadow->effectColor = fillShadowColor;
    if (engine::Object* picture = prize.Get())
        picture->SetActive(!completed);
}

bool RoomProgressAward::IsCompleted() const {
    return ActiveSelf(fill.Get());
}

void RoomProgress::Awake() {
    parts.clear();
    for (RoomProgressPart* part : gameObject().GetComponentsInChildren<RoomProgressPart>(true))
        parts.emplace_back(part);
}

void RoomProgress::SetProgress(int current, int total, bool newProgress, const engine::Color& fill,
                               const engine::Color& fillShadow) {
    // The last step belongs to the award, so a total of 5 gives 4 segments. The floor of 0 keeps
    // the unsigned index below from wrapping when total is 0.
    const int segments = std::max(total - 1, 0);
    for (std::size_t i = static_cast<std::size_t>(segments); i < parts.size(); ++i) {
        if (RoomProgressPart* part = parts[i].Get())
            part->gameObject().SetActive(false);
    }
    while (static_cast<int>(parts.size()) < segments) {
        const RoomProgressPart* first = parts.empty() ? nullptr : parts.front().Get();
        if (first == nullptr) {
            engine::Log::Warning("RoomProgress: no segment to copy; the bar shows fewer steps");
            // Nothing was added to parts on this pass, so without the break the loop would never
            // end.
            break;
        }
        const engine::Transform& at = first->transform();
        engine::Object* copy = gameObject().world().Instantiate(
            first->gameObject(), at.parent() != nullptr ? &at.parent()->gameObject() : nullptr,
            at.position(), at.rotation());
        parts.emplace_back(copy->GetComponent<RoomProgressPart>());
    }

    const int shown = std::min(current, total);
    const int used = std::min(static_cast<int>(parts.size()), total);
    for (int i = 0; i < used; ++i) {
        RoomProgressPart* part = parts[static_cast<std::size_t>(i)].Get();
        if (part == nullptr)
            continue;
        // The copies stay on: a bar that shrank and grows again shows them.
        if (i < segments)
            part->gameObject().SetActive(true);
        // With current 3 and total 5, indices 0 to 2 are filled and index 3 is empty.
        part->SetState(i < shown, fill, fillShadow);
        if (!newProgress)
            part->SetOpenFxActive(false);
    }
    if (RoomProgressAward* cell = award.Get())
        cell->SetState(current >= total, fill, fillShadow);
    // With 3 of 5, shown - 1 is 2 and the third segment plays its effect. The test for shown > 0
    // keeps the index from going negative, and the size test covers a bar that could not grow.
    if (current < total && newProgress && shown > 0 && shown - 1 < static_cast<int>(parts.size())) {
        if (RoomProgressPart* part = parts[static_cast<std::size_t>(shown - 1)].Get())
            part->SetOpenFxActive(true);
    }
}

int RoomProgress::ShownSegmentCount() const {
    int count = 0;
    for (const auto& part : parts)
        count += ActiveSelf(part.Get()) ? 1 : 0;
    return count;
}

int RoomProgress::FilledSegmentCount() const {
    int count = 0;
    for (const auto& part : parts) {
        // ActiveSelf rejects null first, which makes the call on part valid. A hidden surplus
        // segment can still have its fill switched on, so it has to be active itself to count.
        if (ActiveSelf(part.Get()) && part->IsCompleted())
            count += 1;
    }
    return count;
}
