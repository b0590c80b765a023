/*
 * Shows and hides a rarity tag by scaling and switching the spawner's own object, with the tag as
 * its child. Show and Hide are gated by one on flag and share one tween, which is ended before
 * another starts. The tag is instantiated on the first show that has a rarity and a template, and
 * reused after that.
 */
#include "meta/house/RarityTagSpawn.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"

void RarityTagSpawn::Awake() {
    if (auto* placeholder = GetComponent<engine::MeshRenderer>())
        placeholder->SetEnabled(false);
    isOn_ = false;
}

void RarityTagSpawn::OnDestroy() {
    KillTween();
}

// The handle is emptied as well, so nothing later acts on a tween that has ended.
void RarityTagSpawn::KillTween() {
    if (spawnTween.IsActive())
        spawnTween.Kill();
    spawnTween = engine::Tween();
}

void RarityTagSpawn::Show(std::shared_ptr<ItemRarity> rarity, bool withTween, float localScale) {
    if (isOn_)
        return;
    if (rarity != nullptr) {
        KillTween();
        if (shownRarity == nullptr)
            shownRarity = rarity;
        if (!rarityTag) {
            if (const RarityTag* tagFab = fab.Get()) {
                engine::Object* copy = gameObject().world().Instantiate(
                    tagFab->gameObject(), &gameObject(), transform().position(),
                    transform().rotation());
                rarityTag = engine::Ref<RarityTag>(copy->GetComponent<RarityTag>());
                if (RarityTag* tag = rarityTag.Get())
                    tag->Set(rarity);
            } else {
                engine::Log::Warning("RarityTagSpawn on '" + gameObject().name() +
                                     "' has no tag template; no tag shows");
            }
        }
        gameObject().SetActive(true);
        const engine::Transform* parent = transform().parent();
        float parentScale = parent != nullptr ? parent->localScale().x : 1.0f;
        if (parentScale == 0.0f)
            parentScale = 1.0f;
        // A local scale of 1 under a parent scaled by 2 becomes 0.5, which the parent brings back
        // to 1. Only the direct parent's x is read, so the size holds for evenly scaled parents.
        const float scale = localScale / parentScale;
        if (withTween) {
            // The scale restarts from zero because an interrupted hide can leave it anywhere in
            // between.
            transform().SetLocalScale(engine::kVector3Zero);
            spawnTween = engine::TweenScale(transform(), scale, kShowSeconds)
                             .SetEase(engine::Ease::OutElastic);
        } else {
            transform().SetLocalScale({scale, scale, scale});
        }
    }
    isOn_ = true;
}

void RarityTagSpawn::Hide(bool withTween) {
    if (!isOn_)
        return;
    KillTween();
    if (withTween) {
        // The callback holds a reference to the object instead of this, so it does nothing if the
        // object is gone when the shrink completes.
        const engine::Ref<engine::Object> object(&gameObject());
        spawnTween = engine::TweenScale(transform(), 0.0f, kHideSeconds)
                         .SetEase(engine::Ease::OutQuad)
                         .OnComplete([object] {
                             if (engine::Object* spawner = object.Get())
                                 spawner->SetActive(false);
                         });
    } else {
        gameObject().SetActive(false);
    }
    // The flag drops at once, while the shrink may still be running, so a new Show is accepted
    // during it and replaces the tween.
    isOn_ = false;
}
