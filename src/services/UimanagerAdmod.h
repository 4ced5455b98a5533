#pragma once
// The earn-coins buttons of the shop, held for the scene; no behaviour of its own.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Button;

class UimanagerAdmod : public Behaviour {
public:
    Ref<Button> btn_Getcoinvideo;            // coins for a video ad
    Ref<Button> btn_Getcoin_logto_facebook;  // coins for signing in
    Ref<Button> btn_Getcoin_Intall_App;      // coins for installing an app
};

}  // namespace sb
