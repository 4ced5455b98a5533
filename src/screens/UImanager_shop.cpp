// The shop: the four upgrades and three consumables, the main menu's hoverboard popup, and
// the head start offered at the start of a run. Every purchase is one save of the store.
#include <string>

#include "chase/Perencamera.h"
#include "economy/PriceFlash.h"
#include "economy/managerdata.h"
#include "economy/shop_rules.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

// How long ClicOnFly refuses another tap after a head start; GetFlyItem does the waiting.
constexpr float kHeadStartRearmSeconds = 1;
// The coin trail begins this far in front of the runner: a runner at z 100 gets it from 140.
constexpr float kHeadStartTrailAhead = 40;

// A label that is not set in the scene is skipped, so the callers can write their counters without
// testing each one.
void Write(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Null when the card carries no Animator; setanimation tests for that before using the result.
Animator* CardMoves(Image& card) { return card.gameObject().GetComponent<Animator>(); }

// The refused card blinks its price; the store is not touched.
void Deny(const Ref<Image>& card) {
    if (card) DenyPurchase(card->gameObject());
}

}  // namespace

void UImanager::ShopBalances() {
    const managerdata& data = *managerdata::manager;
    Write(txtkeyinshop, std::to_string(data.getkey()));
    Write(txtcoininshop, std::to_string(data.Getcoin()));
}

void UImanager::ShowBalances() {
    const managerdata& data = *managerdata::manager;
    Write(showvan, std::to_string(data.getvan()));
    Write(showvan1, std::to_string(data.getvan()));
    Write(showcoin, std::to_string(data.Getcoin()));
    Write(showkey, std::to_string(data.getkey()));
    ShopBalances();
}

void UImanager::onpenshop() {
    // The cards are filled while the panel is still being prepared, so levels and prices already
    // match the store when it is shown.
    loaditem();
    shoppanel->SetActive(true);
    panel_main_shop->SetActive(true);
    panel_Earm_Coin->SetActive(false);
    ShopBalances();
    const managerdata& data = *managerdata::manager;
    Write(counHoverboard, "You have " + std::to_string(data.getvan()));
    Write(showyouhaveHeadstar, "You have" + std::to_string(data.GetFly()));
}

void UImanager::onpenshopEarm() {
    Write(showtextog_facebook, managerdata::SignInCoinsGiven(engine()) ? "You got" : "Login to get coins");
    loaditem();
    shoppanel->SetActive(true);
    panel_main_shop->SetActive(false);
    panel_Earm_Coin->SetActive(true);
    ShopBalances();
    const managerdata& data = *managerdata::manager;
    Write(counHoverboard, "You have " + std::to_string(data.getvan()));
    Write(showyouhaveHeadstar, "You have" + std::to_string(data.GetFly()));
}

void UImanager::CloseShop() {
    shoppanel->SetActive(false);
    ShowBalances();
}

// Fills one upgrade card from its level and the price of the next one. The parts are looked up by
// child name, so renaming "Slider", "txtseo", "buy" or "max" in the scene breaks the link.
// jetpackslider and gettx are members shared between the cards, pointed at the current card's
// parts before they are written.
void UImanager::loadatherimg(Image& img, int valuelv, int valueprice) {
    GameObject& card = img.gameObject();
    if (GameObject* bar = card.FindChild("Slider")) jetpackslider = bar->GetComponent<Slider>();
    if (GameObject* price = card.FindChild("txtseo")) gettx = price->GetComponent<Text>();
    if (jetpackslider) jetpackslider->value = float(valuelv);
    Write(gettx, std::to_string(valueprice));
    // Past the last level the card says so instead of offering a level for nothing.
    const bool forSale = valueprice > 0;
    // The buy button and price show together and the "max" mark is their opposite: a price of 500
    // shows the first two, a price of 0 only the mark.
    if (GameObject* buy = card.FindChild("buy")) buy->SetActive(forSale);
    if (gettx) gettx->gameObject().SetActive(forSale);
    if (GameObject* top = card.FindChild("max")) top->SetActive(!forSale);
    ShopBalances();
}

void UImanager::loaditem() {
    const managerdata& data = *managerdata::manager;
    struct Upgrade {
        Ref<Image> UImanager::*card;
        int (managerdata::*level)() const;
    };
    // Each row ties a card to the getter of its own level through member pointers, so one loop
    // serves the four upgrades. A new upgrade needs a row here and a matching BuyUpgrade call.
    const Upgrade upgrades[] = {{&UImanager::imgjetpack, &managerdata::GetDataItemFly},
                                {&UImanager::imgSuperSneakers, &managerdata::GetDataItemGiay},
                                {&UImanager::imgSuperMagnet, &managerdata::GetDataItemMagnet},
                                {&UImanager::imgX2Coin, &managerdata::GetDataItemX2}};
    for (const Upgrade& u : upgrades) {
        const int level = (data.*u.level)();
        // The current level is also the index of the price: a card at level 2 shows Getprice(2),
        // the cost of reaching level 3. An unset card is passed over.
        if (Image* card = (this->*u.card).get()) loadatherimg(*card, level, data.Getprice(level));
    }
}

// Keeps one card unfolded at a time: layoutamin remembers the last one opened, which is folded
// before the new one unfolds. Tapping the card that is already open sets its flags to closed and
// straight back to open, so it ends open.
void UImanager::setanimation(Image& animation) {
    if (Animator* open = layoutamin.get()) {
        open->SetBool("close", true);
        open->SetBool("open", false);
    }
    // Replaced even when the new card has no Animator; the next call then finds nothing to fold.
    layoutamin = CardMoves(animation);
    if (Animator* next = layoutamin.get()) {
        next->SetBool("open", true);
        next->SetBool("close", false);
    }
}

void UImanager::ClicItemJetpack() { setanimation(*imgjetpack); }
void UImanager::ClicItemSuperSneakers() { setanimation(*imgSuperSneakers); }
void UImanager::ClicItemSuperMagnet() { setanimation(*imgSuperMagnet); }
void UImanager::ClicItemX2() { setanimation(*imgX2Coin); }
void UImanager::OpenBigMenuHoverboard() { setanimation(*imgHoverboard); }
void UImanager::OpenBigMenuMysteryBox() { setanimation(*MysteryBox); }
void UImanager::OpenBigMenuHeadstart() { setanimation(*imgheadstart); }

// No level past the last one: a level without a price is not for sale.
void UImanager::BuyUpgrade(int (managerdata::*level)() const, void (managerdata::*add)(int),
                           const Ref<Image>& card) {
    managerdata& data = *managerdata::manager;
    const int now = (data.*level)();
    if (!data.TryBuy(data.Getprice(now), [&] { (data.*add)(1); })) return Deny(card);
    if (card) loadatherimg(*card, now + 1, data.Getprice(now + 1));
    ShowBalances();
}

void UImanager::BuyitemJetpack() { BuyUpgrade(&managerdata::GetDataItemFly, &managerdata::SaveDataItemFly, imgjetpack); }
void UImanager::BuyitemSuperSneakers() {
    BuyUpgrade(&managerdata::GetDataItemGiay, &managerdata::SaveDataItemGiay, imgSuperSneakers);
}
void UImanager::BuyitemSuperMagnet() {
    BuyUpgrade(&managerdata::GetDataItemMagnet, &managerdata::SaveDataItemMagnet, imgSuperMagnet);
}
void UImanager::BuyitemX2() { BuyUpgrade(&managerdata::GetDataItemX2, &managerdata::SaveDataItemX2, imgX2Coin); }

void UImanager::ClicBuyHoverboardInShop() {
    managerdata& data = *managerdata::manager;
    if (!data.TryBuy(kHoverboardPrice, [&] { data.savevan(1); })) return Deny(imgHoverboard);
    ShowBalances();
    Write(counHoverboard, "You have : " + std::to_string(data.getvan()));
}

void UImanager::ClicBuyMysteryBox() {
    managerdata& data = *managerdata::manager;
    // Paid together with the box it buys: a game ended before the tap opens it next time.
    if (!data.TryBuy(kMysteryBoxPrice, [&] { data.saveboxpending(1); })) return Deny(MysteryBox);
    ShowBalances();
    buyitemboxintheshop = true;
    openbox();
}

void UImanager::ClicBuyHesdstart() {
    managerdata& data = *managerdata::manager;
    if (!data.TryBuy(kHeadStartPrice, [&] { data.SaveFly(1); })) return Deny(imgheadstart);
    ShowBalances();
    Write(showyouhaveHeadstar, "You have : " + std::to_string(data.GetFly()));
}

void UImanager::openbuyvan() { showbuyvaninthemain->SetActive(true); }

void UImanager::clicthebtnbuyvan() {
    managerdata& data = *managerdata::manager;
    if (!data.TryBuy(kHoverboardPrice, [&] { data.savevan(1); })) {
        if (showbuyvaninthemain) DenyPurchase(*showbuyvaninthemain);
        return;
    }
    ShowBalances();
}

void UImanager::closebuyvan() { showbuyvaninthemain->SetActive(false); }

// A head start needs one in stock and no long flight already under way; the last one used
// takes the button away.
void UImanager::ClicOnFly() {
    // Refuses a tap during the short re-arm time or when no run is live, which keeps a double tap
    // from spending two.
    if (!delayforgetitemfly || !Playermuving::isplay) return;
    managerdata& data = *managerdata::manager;
    if (data.GetFly() < 1 || Manageritem::baylongcoin) return;
    if (Perencamera* rig = Perencamera::managerscen.get())
        if (GameObject* lines = rig->EffctsFly.get()) lines->SetActive(true);
    // Cleared before GetFlyItem starts, since that routine is what sets it again after its wait.
    delayforgetitemfly = false;
    StartRoutine(GetFlyItem());
    Manageritem::usingbayitembuy = true;
    Playermuving& runner = *Playermuving::player;
    // The trail routine is started on the track and the flight's routine on the runner, so each
    // belongs to the object it works on rather than to this screen.
    if (Makesupway* track = Makesupway::makemap.get())
        track->StartRoutine(track->createcoinforitemflylong(runner.transform().position().z + kHeadStartTrailAhead));
    // OnOpenFlyAgain sets "clic" back to false for a new run.
    if (panelshowitem)
        if (Animator* a = panelshowitem->GetComponent<Animator>()) a->SetBool("clic", true);
    // SaveFly takes a change, not a total. It has to come before the two reads below: with one in
    // stock the counter then shows 0 and the button is hidden.
    data.SaveFly(-1);
    runner.StartRoutine(runner.delaydestroiitemlong());
    Write(CountItemFly, std::to_string(data.GetFly()));
    if (data.GetFly() < 1 && btnitemfly) btnitemfly->gameObject().SetActive(false);
}

// Runs beside the flight and only lifts the tap lock; the flight's length does not depend on it.
Routine UImanager::GetFlyItem() {
    co_await Wait(kHeadStartRearmSeconds);
    delayforgetitemfly = true;
}

void UImanager::OnOpenFlyAgain() {
    // With no head start left the animator keeps its state, so the offer is not brought back for a
    // run that cannot use it.
    if (managerdata::manager->GetFly() < 1 || !panelshowitem) return;
    if (Animator* a = panelshowitem->GetComponent<Animator>()) a->SetBool("clic", false);
}

}  // namespace sb
