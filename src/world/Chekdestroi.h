#pragma once
// A pooled coin on the track: its spin, the coin magnet's pull, and the two trail end markers
// that end a jetpack flight once the runner has passed them.
#include <cstdint>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "world/spin_step.h"

namespace sb {

// What a pool object is to its per-frame step, read from its tag and name.
enum class CoinRole : uint8_t { NotACoin, Coin, ShortTrailEnd, LongTrailEnd };
CoinRole RoleOfCoin(std::string_view tag, std::string_view name);

class Chekdestroi : public Behaviour {
public:
    Ref<GameObject> coin;  // the spinning body "Coincon"
    bool rotaychidcoi = false;
    float speed = 10;  // magnet pull, units per second
    bool alow = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void checkalloject();
    void muvingcointoplayer();

    CoinRole role() const { return role_; }

private:
    Routine StartSpinning();
    // Names and tags change only while a coin lies in the pool, so its role is read each time
    // it comes out rather than compared as strings every frame.
    void ReadRole() { role_ = RoleOfCoin(gameObject().tag, gameObject().name); }

    CoinRole role_ = CoinRole::NotACoin;
    SpinStep spin_;
};

// A pool coin handed out again comes back whole: active, its body shown and its behaviour on,
// whatever a pickup or the culling did to it before.
void ShowPoolCoin(GameObject& coin);
// Back to the pool after a pickup or once passed: hidden whole, its behaviour off.
void HidePoolCoin(GameObject& coin);

}  // namespace sb
