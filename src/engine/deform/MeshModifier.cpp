/*
 * Deforms meshes from a stored copy of their undeformed vertices, so results do not pile up from
 * one recompute to the next. Enabling or disabling a modifier only marks the host dirty;
 * LateUpdate then recomputes once, however many changes came before it.
 */
#include "engine/deform/MeshModifier.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

void MeshModifier::OnEnable() {
    if (auto* host = GetComponent<MeshModifierHost>())
        host->SetDirty();
}

void MeshModifier::OnDisable() {
    // The mesh goes back to what the remaining modifiers make of it.
    if (auto* host = GetComponent<MeshModifierHost>())
        host->SetDirty();
}

void MeshModifierHost::Awake() {
    MeshChanged();
}

void MeshModifierHost::Take(MeshFilter& filter) {
    // A filter already driven keeps its first copy, because its mesh may by now hold deformed
    // vertices.
    for (const Entry& e : entries_) {
        if (e.filter.Get() == &filter)
            return;
    }
    const std::shared_ptr<Mesh> mesh = filter.mesh();
    if (mesh == nullptr)
        return;
    entries_.push_back({Ref<MeshFilter>(&filter), mesh->vertices});
}

void MeshModifierHost::MeshChanged() {
    if (auto* own = GetComponent<MeshFilter>()) {
        // Without dropping the old entry, Take would find the filter already listed and keep the
        // old vertices. Entries of child meshes stay as they are.
        std::erase_if(entries_, [own](const Entry& e) { return e.filter.Get() == own; });
        Take(*own);
    }
    if (includeChildren_)
        AddChildMeshes();
    dirty_ = true;
}

void MeshModifierHost::AddChildMeshes() {
    includeChildren_ = true;
    for (MeshFilter* filter : gameObject().GetComponentsInChildren<MeshFilter>(true))
        Take(*filter);
    dirty_ = true;
}

void MeshModifierHost::LateUpdate() {
    bool everyFrame = false;
    for (const MeshModifier* m : gameObject().GetComponents<MeshModifier>())
        everyFrame = everyFrame || (m->isActiveAndEnabled() && m->updateEveryFrame);
    if (dirty_ || everyFrame)
        Recompute();
}

void MeshModifierHost::Recompute() {
    // Cleared before the work, so a SetDirty raised by a modifier during Prepare or Map still
    // leads to another recompute.
    dirty_ = false;
    std::vector<MeshModifier*> modifiers;
    for (MeshModifier* m : gameObject().GetComponents<MeshModifier>()) {
        if (m->isActiveAndEnabled())
            modifiers.push_back(m);
    }
    for (MeshModifier* m : modifiers)
        m->Prepare();
    const Transform& frame = transform();
    for (Entry& e : entries_) {
        MeshFilter* filter = e.filter.Get();
        if (filter == nullptr)
            continue;
        const std::shared_ptr<Mesh> mesh = filter->mesh();
        if (mesh == nullptr)
            continue;
        const Transform& own = filter->transform();
        const bool local = &own == &frame;
        mesh->vertices.resize(e.original.size());
        for (std::size_t i = 0; i < e.original.size(); ++i) {
            // Vertices of other objects go through world space into the host's space and back
            // again afterwards; the host's own mesh needs neither step.
            Vector3 p = local ? e.original[i]
                              : frame.InverseTransformPoint(own.TransformPoint(e.original[i]));
            // Each modifier receives the previous one's output, so their order affects the shape.
            for (MeshModifier* m : modifiers)
                p = m->Map(static_cast<int>(i), p);
            mesh->vertices[i] = local ? p : own.InverseTransformPoint(frame.TransformPoint(p));
        }
        mesh->RecalculateBounds();
    }
}

}  // namespace engine
