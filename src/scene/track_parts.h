#pragma once
// Small builders the track's blueprints share: child objects, meshes and colliders.
#include "platform/game_object.h"
#include "platform/math.h"

namespace sb {

class BoxCollider;

GameObject& AddChild(GameObject& parent, const char* name, Vec3 localPosition = {}, Quat localRotation = {});
// An inactive template object that copies are made from.
GameObject& AddTemplate(GameObject& holder, const char* name, Blueprint blueprint);
// A renderer of the registered mesh `meshName`.
void AddMesh(GameObject& object, const char* meshName, Color tint = {1, 1, 1, 1});
// A child holding one box collider, tagged and named so contacts can tell it apart.
BoxCollider& AddBoxChild(GameObject& parent, const char* name, const char* tag, Vec3 localCentre, Vec3 size,
                         Quat localRotation = {}, bool trigger = false);

}  // namespace sb
