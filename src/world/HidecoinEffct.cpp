#include "world/HidecoinEffct.h"

#include "platform/game_object.h"
#include "platform/physics_components.h"

namespace sb {

void HidecoinEffct::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("hidecoin")) other.gameObject().SetActive(false);
}

}  // namespace sb
