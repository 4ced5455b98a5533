#include "economy/Canvatbuyshop.h"

#include <algorithm>
#include <cmath>

#include "economy/PriceFlash.h"
#include "economy/managerdata.h"
#include "economy/rotaychilditem.h"
#include "economy/shop_rules.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

constexpr float kCurrentScale = 1.5f;
constexpr float kSnapRate = 12;          // share of the gap closed a second, roughly
constexpr float kSnapFromSpeed = 40;     // canvas pixels a second: the strip has nearly stopped

// Middle of the object's widget on the canvas: a rect at x 100 with width 40 gives 120. An object
// without a widget yields (0, 0).
Vec2 Centre(const GameObject& object) {
    const Widget* w = object.GetComponent<Widget>();
    if (!w) return {};
    const UiRect r = w->CanvasRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// The store keeps the chosen character and the chosen board apart, so the item's own tab decides
// which one to compare.
bool Selected(const managerdata& data, const ShopItem& item) {
    const std::string now = item.tab == ShopTab::Characters ? data.Getnowcharacter() : data.Getvanuser();
    return now == item.name;
}

// A name that matches no preview hides them all.
void ShowOnly(const std::vector<Ref<GameObject>>& previews, const std::string& name) {
    for (const Ref<GameObject>& p : previews)
        if (p) p->SetActive(p->name == name);
}

}  // namespace

void Canvatbuyshop::Start() {
    openshopcharacter = true;
    // The lists are emptied first so that a repeated Start does not collect the same children
    // twice.
    img.clear();
    imgcharacter.clear();
    item.clear();
    itemcharacter.clear();
    // Leaves out children named "m" and children without an Image; the check and the snap see only
    // what is collected here.
    auto pictures = [](const Ref<GameObject>& parent, std::vector<Ref<Image>>& out) {
        if (!parent) return;
        for (Transform* c : parent->transform().children())
            if (c->gameObject().name != "m")
                if (Image* picture = c->gameObject().GetComponent<Image>()) out.push_back(picture);
    };
    auto previews = [](const Ref<GameObject>& parent, std::vector<Ref<GameObject>>& out) {
        if (!parent) return;
        for (Transform* c : parent->transform().children()) out.push_back(&c->gameObject());
    };
    pictures(tranformlist, img);
    previews(playeritem, item);
    pictures(tranformlistcharacter, imgcharacter);
    previews(playeritemCharacter, itemcharacter);
    showcointext();
    // Comes last because it runs CheckiteminTheList, which needs the lists filled above.
    BTNbuyCharacter();
}

void Canvatbuyshop::Update() {
    // The strip moves first, so the check works with this frame's position.
    SnapStrip();
    CheckiteminTheList();
}

// A tab switch forgets the other tab's current item, so nothing of it can be bought or
// selected from the new tab; the new tab's current item is found at once.
void Canvatbuyshop::BTNbuyCharacter() {
    openshopcharacter = true;
    // Both pages scroll through the same strip, so its content has to be swapped along with the
    // visible page.
    if (ScrollStrip* strip = panebuyall ? panebuyall->GetComponent<ScrollStrip>() : nullptr)
        strip->content = panebuycharacter;
    if (panebuycharacter) panebuycharacter->SetActive(true);
    if (panebuyvan) panebuyvan->SetActive(false);
    if (playeritemCharacter) playeritemCharacter->SetActive(true);
    if (playeritem) playeritem->SetActive(false);
    bettent = nullptr;
    // A pending target is an x for the other page's content and means nothing on this one.
    snapTarget_ = false;
    CheckiteminTheList();
}

// Mirrors BTNbuyCharacter and must switch the same objects, or parts of both pages would show
// together.
void Canvatbuyshop::BTNbuyvan() {
    openshopcharacter = false;
    if (ScrollStrip* strip = panebuyall ? panebuyall->GetComponent<ScrollStrip>() : nullptr)
        strip->content = panebuyvan;
    if (panebuycharacter) panebuycharacter->SetActive(false);
    if (panebuyvan) panebuyvan->SetActive(true);
    if (playeritemCharacter) playeritemCharacter->SetActive(false);
    if (playeritem) playeritem->SetActive(true);
    bettent = nullptr;
    snapTarget_ = false;
    CheckiteminTheList();
}

const std::vector<Ref<Image>>& Canvatbuyshop::Pictures() const { return openshopcharacter ? imgcharacter : img; }

GameObject* Canvatbuyshop::ActiveContent() const {
    return (openshopcharacter ? panebuycharacter : panebuyvan).get();
}

void Canvatbuyshop::CheckiteminTheList() {
    if (!Objectcheck) return;
    const Vec2 check = Centre(*Objectcheck);
    // Between two pictures nothing is current, so the button never acts on one that has left.
    bettent = nullptr;
    for (const Ref<Image>& picture : Pictures()) {
        if (!picture) continue;
        GameObject& object = picture->gameObject();
        const Vec2 at = Centre(object);
        // Turns canvas pixels into the units AtCheckPoint works in.
        const float d = std::hypot(at.x - check.x, at.y - check.y) / kStripPixelsPerUnit;
        rotaychilditem* spin = object.GetComponent<rotaychilditem>();
        if (!AtCheckPoint(d)) {
            if (spin) spin->istrue = false;
            object.transform().SetLocalScale({1, 1, 1});
            continue;
        }
        // If two pictures pass the test, the later one in the list ends up current, and its
        // preview and text replace the earlier one's.
        bettent = &object;
        if (spin) spin->istrue = true;
        object.transform().SetLocalScale({kCurrentScale, kCurrentScale, kCurrentScale});
        if (openshopcharacter) {
            ShowCharacter(object.name);
            showCostCharacter(object.name);
        } else {
            Showiteminplayer(object.name);
            GetCost(object.name);
        }
    }
}

// The tapped picture becomes the one the button acts on: the strip brings it to the check
// point, so what the button shows and what it buys are the same item.
void Canvatbuyshop::GetCharacTerOnClic(GameObject& namecharacter) {
    const ShopTab tab = openshopcharacter ? ShopTab::Characters : ShopTab::Boards;
    // A name that is not in the shown tab's table is dropped before the button, preview or strip
    // changes.
    if (!FindShopItem(namecharacter.name, tab)) return;
    if (openshopcharacter) {
        showCostCharacter(namecharacter.name);
        ShowCharacter(namecharacter.name);
    } else {
        GetCost(namecharacter.name);
        Showiteminplayer(namecharacter.name);
    }
    // Measured once, at the tap; SnapStrip then glides there unless a drag cancels it.
    snapToX_ = ContentXFor(namecharacter);
    snapTarget_ = true;
}

const ShopItem* Canvatbuyshop::CurrentItem() const {
    if (!bettent) return nullptr;
    const ShopItem* it = FindShopItem(bettent->name, openshopcharacter ? ShopTab::Characters : ShopTab::Boards);
    // A picture that has left the check point (or a hidden tab's) is no longer current.
    if (!it || !bettent->activeInHierarchy()) return nullptr;
    return it;
}

// Acts on the current item with its own state and price from the store and the item table;
// the button's text is only what the player reads.
void Canvatbuyshop::ClicBuyvan() {
    const ShopItem* it = CurrentItem();
    if (!it) return;
    managerdata& data = *managerdata::manager;
    if (data.Owns(it->name)) {
        if (!Selected(data, *it)) Select(*it);
    } else if (!data.TryBuy(it->price, [&] {
                   Select(*it);
                   data.MarkOwned(it->name);
               })) {
        if (cost) DenyPurchase(cost->gameObject());
    }
    WriteState(*it);
    showcointext();
    if (UImanager* ui = UImanager::uimanager.get()) ui->ShowBalances();
    if (Playermuving* runner = Playermuving::player.get()) {
        // The one now chosen stands where the menu shows the runner.
        if (it->tab == ShopTab::Characters) {
            runner->setTranformitem();
            runner->playagainanimation();
        } else {
            runner->loaddatavan();
        }
    }
}

void Canvatbuyshop::Select(const ShopItem& it) {
    managerdata& data = *managerdata::manager;
    if (it.tab == ShopTab::Characters) data.Setnowcharacter(std::string(it.name));
    else data.Savevanuser(std::string(it.name));
}

void Canvatbuyshop::WriteState(const ShopItem& it) {
    const managerdata& data = *managerdata::manager;
    if (cost) cost->text = ItemButtonText(it, data.Owns(it.name), Selected(data, it));
}

void Canvatbuyshop::showcointext() {
    const managerdata& data = *managerdata::manager;
    if (cointxt) cointxt->text = std::to_string(data.Getcoin());
    if (keytxt) keytxt->text = std::to_string(data.getkey());
}

void Canvatbuyshop::ShowCharacter(const std::string& nameitem) { ShowOnly(itemcharacter, nameitem); }

void Canvatbuyshop::Showiteminplayer(const std::string& nameitem) { ShowOnly(item, nameitem); }

void Canvatbuyshop::showCostCharacter(const std::string& namecharacter) {
    // A name from the other tab is not found and leaves the button as it was.
    if (const ShopItem* it = FindShopItem(namecharacter, ShopTab::Characters)) WriteState(*it);
}

void Canvatbuyshop::GetCost(const std::string& nameitem) {
    if (const ShopItem* it = FindShopItem(nameitem, ShopTab::Boards)) WriteState(*it);
}

// Shifting the content moves the picture by the same amount. With the content at -300, the check
// point at 400 and the picture at 550, the result is -300 + (400 - 550) = -450. It is 0 when there
// is nothing to measure.
float Canvatbuyshop::ContentXFor(GameObject& picture) const {
    GameObject* content = ActiveContent();
    const Widget* w = content ? content->GetComponent<Widget>() : nullptr;
    if (!w || !Objectcheck) return 0;
    return w->anchoredPosition.x + (Centre(*Objectcheck).x - Centre(picture).x);
}

// Once the strip has nearly stopped, it settles with the nearest picture on the check point
// (or the tapped one), so a picture always ends up current.
void Canvatbuyshop::SnapStrip() {
    ScrollStrip* strip = panebuyall ? panebuyall->GetComponent<ScrollStrip>() : nullptr;
    GameObject* content = ActiveContent();
    Widget* w = content ? content->GetComponent<Widget>() : nullptr;
    if (!strip || !w || !Objectcheck) return;
    // The player's finger wins: a drag drops the tapped target and stops the settling for this
    // frame.
    if (strip->isDragging()) {
        snapTarget_ = false;
        return;
    }
    float target = snapToX_;
    if (!snapTarget_) {
        // Without a tapped target the strip is left to coast until it is slow enough.
        if (std::abs(strip->velocity()) > kSnapFromSpeed) return;
        float best = 1e9f;
        const Vec2 check = Centre(*Objectcheck);
        for (const Ref<Image>& picture : Pictures()) {
            if (!picture) continue;
            const float gap = std::abs(Centre(picture->gameObject()).x - check.x);
            if (gap < best) {
                best = gap;
                target = ContentXFor(picture->gameObject());
            }
        }
        // Still near the starting value, so no picture was found to settle on.
        if (best > 1e8f) return;
    }
    // minX and maxX may come in either order, while std::clamp needs the lower bound first. A
    // picture near the end of the strip may therefore stop short of the check point.
    target = std::clamp(target, std::min(strip->minX, strip->maxX), std::max(strip->minX, strip->maxX));
    const float gap = target - w->anchoredPosition.x;
    // A 0.02 s frame closes 24% of the gap; the cap at 1 keeps a long frame from overshooting.
    const float step = std::min(1.0f, engine().time().deltaTime() * kSnapRate);
    // Easing by a share only creeps toward the target, so the last half pixel is jumped.
    w->anchoredPosition.x = std::abs(gap) < 0.5f ? target : w->anchoredPosition.x + gap * step;
    // The exact comparison holds because the jump above assigns the target itself.
    if (snapTarget_ && w->anchoredPosition.x == target) snapTarget_ = false;
}

}  // namespace sb
