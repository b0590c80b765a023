/*
 * Builds tweens for a Transform by joining a getter and a setter to a driver and handing the
 * result to the TweenSystem of the Transform's own World. A public function makes a local Access,
 * takes from it the pair for one property, and picks the driver: a property driver for a plain end
 * value, or an Euler, blendable or punch driver. Control then reaches Make, either directly or
 * through Property or AxisTween, so the target and the World are settled in one place. Nothing is
 * read or written here; that happens later, when the driver calls the closures.
 */
#include "engine/tween/TransformTweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// The Transform's properties as getter/setter pairs. Each holds the Transform
// by Ref, so a call after its destruction reads a default and writes nothing.
struct Access {
    // Copied into each closure below, so the closures stay valid after the Access, a local of the
    // calling function, has gone.
    Ref<Transform> ref;

    std::function<Vector3()> Position() const {
        return [r = ref] { return r ? r->position() : kVector3Zero; };
    }
    std::function<void(const Vector3&)> SetPosition() const {
        // The Ref is resolved at every call and not once at creation, because writes come many
        // steps later and the Transform may be destroyed between two of them.
        return [r = ref](const Vector3& v) {
            if (Transform* t = r.Get())
                t->SetPosition(v);
        };
    }
    std::function<Vector3()> LocalPosition() const {
        return [r = ref] { return r ? r->localPosition() : kVector3Zero; };
    }
    std::function<void(const Vector3&)> SetLocalPosition() const {
        return [r = ref](const Vector3& v) {
            if (Transform* t = r.Get())
                t->SetLocalPosition(v);
        };
    }
    std::function<Quaternion()> Rotation() const {
        // Identity and not four zeros: a zero quaternion is no rotation and cannot be normalised,
        // which would spoil any interpolation from it.
        return [r = ref] { return r ? r->rotation() : kQuaternionIdentity; };
    }
    std::function<void(const Quaternion&)> SetRotation() const {
        return [r = ref](const Quaternion& q) {
            if (Transform* t = r.Get())
                t->SetRotation(q);
        };
    }
    std::function<Quaternion()> LocalRotation() const {
        return [r = ref] { return r ? r->localRotation() : kQuaternionIdentity; };
    }
    std::function<void(const Quaternion&)> SetLocalRotation() const {
        return [r = ref](const Quaternion& q) {
            if (Transform* t = r.Get())
                t->SetLocalRotation(q);
        };
    }
    std::function<Vector3()> LocalScale() const {
        // The fallback is one, not zero, so a Transform that is gone reads as unscaled.
        return [r = ref] { return r ? r->localScale() : kVector3One; };
    }
    std::function<void(const Vector3&)> SetLocalScale() const {
        return [r = ref](const Vector3& v) {
            if (Transform* t = r.Get())
                t->SetLocalScale(v);
        };
    }
};

// Takes the World from the Transform's object, whereas TweenTo uses TweenSystem::Current(); a
// tween made while another World is current still belongs with its Transform. The driver's
// ownership passes to the system. The Ref makes the Transform the tween's target, which is what
// ties their lifetimes together.
Tween Make(Transform& transform, std::unique_ptr<TweenDriver> driver, float duration) {
    return transform.gameObject().world().GetSystem<TweenSystem>().Create(
        std::move(driver), duration, Ref<Entity>(&transform));
}

// One axis of a vector property, the others left as they stand at each step.
Tween AxisTween(Transform& transform, std::function<Vector3()> get,
                std::function<void(const Vector3&)> set, int axis, float end, float duration) {
    // get is copied here and not moved, since setAxis below needs it too.
    auto getAxis = [get, axis] { return get()[axis]; };
    // Reads the whole vector again before each write. With position (1, 2, 3), axis 1 and value 5
    // it writes (1, 5, 3); if other code then sets x to 9, the next write of 6 gives (9, 6, 3).
    // Separate x, y and z tweens can therefore run on one Transform together. A vector stored at
    // creation would undo the other axes' changes.
    auto setAxis = [get, set = std::move(set), axis](const float& value) {
        Vector3 v = get();
        v[axis] = value;
        set(v);
    };
    return Make(
        transform,
        std::make_unique<PropertyDriver<float>>(std::move(getAxis), std::move(setAxis), end),
        duration);
}

// T has to be named at the call, as it selects the PropertyDriver; G and S are deduced from the
// closures passed in.
template <class T, class G, class S>
Tween Property(Transform& transform, G get, S set, const T& end, float duration) {
    return Make(transform, std::make_unique<PropertyDriver<T>>(std::move(get), std::move(set), end),
                duration);
}

}  // namespace

// ---------------------------------------------------------------- moves

Tween TweenMove(Transform& transform, const Vector3& end, float duration) {
    const Access a{&transform};
    return Property<Vector3>(transform, a.Position(), a.SetPosition(), end, duration);
}
// The axis argument of AxisTween is 0 for x, 1 for y and 2 for z, here and in the local and scale
// forms.
Tween TweenMoveX(Transform& transform, float x, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.Position(), a.SetPosition(), 0, x, duration);
}
Tween TweenMoveY(Transform& transform, float y, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.Position(), a.SetPosition(), 1, y, duration);
}
Tween TweenMoveZ(Transform& transform, float z, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.Position(), a.SetPosition(), 2, z, duration);
}
// Only the pose relative to the parent is written, so a parent that moves meanwhile carries the
// object along. Under an unturned, unscaled parent at x = 10, a local end of x = 2 puts the object
// at world x = 12.
Tween TweenLocalMove(Transform& transform, const Vector3& end, float duration) {
    const Access a{&transform};
    return Property<Vector3>(transform, a.LocalPosition(), a.SetLocalPosition(), end, duration);
}
Tween TweenLocalMoveX(Transform& transform, float x, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.LocalPosition(), a.SetLocalPosition(), 0, x, duration);
}
Tween TweenLocalMoveY(Transform& transform, float y, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.LocalPosition(), a.SetLocalPosition(), 1, y, duration);
}
Tween TweenLocalMoveZ(Transform& transform, float z, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.LocalPosition(), a.SetLocalPosition(), 2, z, duration);
}

// ---------------------------------------------------------------- rotations

Tween TweenRotate(Transform& transform, const Vector3& endDegrees, float duration,
                  RotateMode mode) {
    // The end goes to the driver as degrees, not as a quaternion, so that mode still has something
    // to work on: as a rotation, 370 degrees is the same as 10, and the extra turn would be lost.
    const Access a{&transform};
    return Make(
        transform,
        std::make_unique<EulerRotationDriver>(a.Rotation(), a.SetRotation(), endDegrees, mode),
        duration);
}
Tween TweenLocalRotate(Transform& transform, const Vector3& endDegrees, float duration,
                       RotateMode mode) {
    const Access a{&transform};
    return Make(transform,
                std::make_unique<EulerRotationDriver>(a.LocalRotation(), a.SetLocalRotation(),
                                                      endDegrees, mode),
                duration);
}
Tween TweenRotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    // There is no RotateMode here because the end is a finished rotation without a count of turns.
    const Access a{&transform};
    return Property<Quaternion>(transform, a.Rotation(), a.SetRotation(), end, duration);
}
Tween TweenLocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    const Access a{&transform};
    return Property<Quaternion>(transform, a.LocalRotation(), a.SetLocalRotation(), end, duration);
}

// ---------------------------------------------------------------- scales

Tween TweenScale(Transform& transform, const Vector3& end, float duration) {
    // Access offers scale only in its local form, so the scale tweens all work relative to the
    // parent.
    const Access a{&transform};
    return Property<Vector3>(transform, a.LocalScale(), a.SetLocalScale(), end, duration);
}
Tween TweenScale(Transform& transform, float uniform, float duration) {
    // The same end applies to the three axes, so proportions are not kept: (1, 2, 1) scaled to 3
    // ends at (3, 3, 3), not (3, 6, 3).
    return TweenScale(transform, Vector3(uniform), duration);
}
Tween TweenScaleX(Transform& transform, float x, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.LocalScale(), a.SetLocalScale(), 0, x, duration);
}
Tween TweenScaleY(Transform& transform, float y, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.LocalScale(), a.SetLocalScale(), 1, y, duration);
}
Tween TweenScaleZ(Transform& transform, float z, float duration) {
    const Access a{&transform};
    return AxisTween(transform, a.LocalScale(), a.SetLocalScale(), 2, z, duration);
}

// ---------------------------------------------------------------- blendable

Tween TweenBlendableMoveBy(Transform& transform, const Vector3& by, float duration) {
    // by is a displacement, not a place. From the origin, one tween by (2, 0, 0) and another by
    // (0, 3, 0) running together arrive at (2, 3, 0), where two TweenMove calls would fight over
    // the position.
    const Access a{&transform};
    return Make(transform,
                std::make_unique<BlendableDriver<Vector3>>(a.Position(), a.SetPosition(), by),
                duration);
}
Tween TweenBlendableLocalMoveBy(Transform& transform, const Vector3& by, float duration) {
    const Access a{&transform};
    return Make(
        transform,
        std::make_unique<BlendableDriver<Vector3>>(a.LocalPosition(), a.SetLocalPosition(), by),
        duration);
}
Tween TweenBlendableRotateBy(Transform& transform, const Vector3& byDegrees, float duration) {
    // The property is a Quaternion, yet the amount stays a Vector3 of degrees; the driver takes
    // the two in different forms.
    const Access a{&transform};
    return Make(
        transform,
        std::make_unique<BlendableDriver<Quaternion>>(a.Rotation(), a.SetRotation(), byDegrees),
        duration);
}
Tween TweenBlendableLocalRotateBy(Transform& transform, const Vector3& byDegrees, float duration) {
    const Access a{&transform};
    return Make(transform,
                std::make_unique<BlendableDriver<Quaternion>>(a.LocalRotation(),
                                                              a.SetLocalRotation(), byDegrees),
                duration);
}
Tween TweenBlendableScaleBy(Transform& transform, const Vector3& by, float duration) {
    // Shares the Vector3 driver with the moves, so the amount is added and not multiplied: a scale
    // of 2 with by 1 ends at 3.
    const Access a{&transform};
    return Make(transform,
                std::make_unique<BlendableDriver<Vector3>>(a.LocalScale(), a.SetLocalScale(), by),
                duration);
}

// ---------------------------------------------------------------- punches

Tween TweenPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
    // Works on the local position, so an object punched while its parent moves still follows the
    // parent, and punch points along the parent's axes.
    const Access a{&transform};
    return Make(transform,
                std::make_unique<PunchDriver<Vector3>>(a.LocalPosition(), a.SetLocalPosition(),
                                                       punch, vibrato, elasticity),
                duration);
}
Tween TweenPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    // punch is an offset from the present scale, not a factor: at rest scale 1, a punch of 0.2
    // swings towards 1.2 and settles at 1 again.
    const Access a{&transform};
    return Make(transform,
                std::make_unique<PunchDriver<Vector3>>(a.LocalScale(), a.SetLocalScale(), punch,
                                                       vibrato, elasticity),
                duration);
}
Tween TweenPunchRotation(Transform& transform, const Vector3& punchDegrees, float duration,
                         int vibrato, float elasticity) {
    const Access a{&transform};
    return Make(transform,
                std::make_unique<PunchDriver<Quaternion>>(a.LocalRotation(), a.SetLocalRotation(),
                                                          punchDegrees, vibrato, elasticity),
                duration);
}

}  // namespace engine
