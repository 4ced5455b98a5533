#pragma once
// The whole game past its loading screen, with the shop's texts and store values at hand.
#include <string>

#include "economy/managerdata.h"
#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "screens/UImanager.h"

namespace sb {

class ShopFixture : public GameFixture {
protected:
    // A fresh install (or the stored progress), then the stored values, then the menu.
    void Boot() {
        ResetSharedRunState();
        StartGame();
        RunSeconds(5.5f);
    }
    void SetKey(const std::string& key, const std::string& value) {
        ASSERT_EQ(managerdata::manager->WriteKey(key, value), "");
    }
    int Int(const std::string& key) { return int(store().GetInt(key, -999)); }
    GameObject& Object(const std::string& name) {
        GameObject* go = scene().FindAny(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    std::string TextOf(const std::string& name) { return TextIn(Object(name)); }
    static std::string TextIn(GameObject& go) {
        Text* t = go.GetComponent<Text>();
        return t ? t->text : "<no text>";
    }
    std::string CardPrice(const std::string& card) {
        GameObject* price = Object(card).FindChild("txtseo");
        return price ? TextIn(*price) : "<none>";
    }
    float CardLevel(const std::string& card) {
        GameObject* bar = Object(card).FindChild("Slider");
        return bar && bar->GetComponent<Slider>() ? bar->GetComponent<Slider>()->value : -1;
    }
    UImanager& ui() { return *UImanager::uimanager; }
};

}  // namespace sb
