#include "scene/track_parts.h"

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"

namespace sb {

GameObject& AddChild(GameObject& parent, const char* name, Vec3 localPosition, Quat localRotation) {
    GameObject& child = parent.scene().CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    child.transform().SetLocalRotation(localRotation);
    return child;
}

GameObject& AddTemplate(GameObject& holder, const char* name, Blueprint blueprint) {
    GameObject& t = AddChild(holder, name);
    // Only the recipe is stored. It is not run here, so the template gets no model or colliders
    // from this call.
    t.blueprint = std::move(blueprint);
    return t;
}

void AddMesh(GameObject& object, const char* meshName, Color tint) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = object.engine().meshes().Find(meshName);
    renderer.tint = tint;
}

BoxCollider& AddBoxChild(GameObject& parent, const char* name, const char* tag, Vec3 localCentre, Vec3 size,
                         Quat localRotation, bool trigger) {
    GameObject& child = AddChild(parent, name, localCentre, localRotation);
    child.tag = tag;
    auto& box = child.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
}

}  // namespace sb
