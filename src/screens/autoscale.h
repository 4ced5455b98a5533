#pragma once
// Fills the HUD's score and coins with leading zeros, after the numbers are written.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Text;

class autoscale : public Behaviour {
public:
    inline static Ref<autoscale> atsc;

    Ref<Text> distance;      // the score text
    Ref<Text> valuecointxt;  // the coins text
    int valuescale = 0, valuescalecoin = 0;
    std::string str, strcoin;
    std::string stroooo, strcoin0;
    std::string strshow;

    void Start() override;
    // After the HUD has written its numbers this frame.
    void LateUpdate() override;

    void toscale();
};

}  // namespace sb
