#pragma once
// A scene control that shows a full-screen ad when asked.
#include "platform/behaviour.h"

namespace sb {

class glInters : public Behaviour {
public:
    void Start() override;  // initialises the ad package
    void Cinters();         // shows an interstitial
};

}  // namespace sb
