#pragma once
// Holds the runner's power-up flags (sneakers, double coins, magnet, jetpacks, board, box).
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Manageritem : public Behaviour {
public:
    inline static Ref<Manageritem> mngitem;
    inline static bool giay = false;  // super sneakers
    inline static bool x2coin = false;  // double coins
    inline static bool hutcoin = false;  // coin magnet
    inline static bool baycoin = false;  // jetpack flight, until landed
    inline static bool van = false;  // hoverboard
    inline static bool baylongcoin = false;  // long jetpack flight
    inline static bool box = false;  // a mystery box was picked up this run
    inline static bool usingbayitembuy = false;  // the long flight came from a bought head start

    void Awake() override { DeleteAllItemWendie(); }
    void Start() override { mngitem = this; }

    // Every flag but the box: a box picked up is still opened after the run.
    void DeleteAllItemWendie() {
        giay = x2coin = hutcoin = baycoin = van = baylongcoin = usingbayitembuy = false;
    }
};

}  // namespace sb
