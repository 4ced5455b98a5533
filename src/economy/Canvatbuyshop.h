#pragma once
// The character and board shop: scrolls, sells and selects the playable characters and boards.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;
class Image;
class Text;
struct ShopItem;

class Canvatbuyshop : public Behaviour {
public:
    inline static bool openshopcharacter = false;  // the character page (else the board page) is shown

    Ref<GameObject> tranformlist;           // parent of the board pictures
    Ref<GameObject> tranformlistcharacter;  // parent of the character pictures
    std::vector<Ref<Image>> img;            // the board pictures
    std::vector<Ref<Image>> imgcharacter;   // the character pictures
    Ref<GameObject> playeritem;             // parent of the board previews
    Ref<GameObject> playeritemCharacter;    // parent of the character previews
    std::vector<Ref<GameObject>> item;      // the board previews
    std::vector<Ref<GameObject>> itemcharacter;  // the character previews
    Ref<GameObject> Objectcheck;            // the strip's check point
    Ref<GameObject> bettent;                // the picture of the current item
    Ref<Text> cost;                         // the action button: a price, "SELECT" or "SELECTED"
    Ref<Text> cointxt, keytxt;
    Ref<GameObject> panebuyall;             // the scrolling area, with its strip
    Ref<GameObject> panebuycharacter, panebuyvan;

    void Start() override;
    void Update() override;

    void BTNbuyCharacter();
    void BTNbuyvan();
    void CheckiteminTheList();
    void GetCharacTerOnClic(GameObject& namecharacter);
    void ClicBuyvan();
    void showcointext();
    void ShowCharacter(const std::string& nameitem);
    void Showiteminplayer(const std::string& nameitem);
    void showCostCharacter(const std::string& namecharacter);
    void GetCost(const std::string& nameitem);

private:
    const std::vector<Ref<Image>>& Pictures() const;
    GameObject* ActiveContent() const;
    // The shown tab's item behind `bettent`; null when it is none of that tab's.
    const ShopItem* CurrentItem() const;
    void WriteState(const ShopItem& item);
    void Select(const ShopItem& item);
    // Where the strip's content must stand for `picture` to sit on the check point.
    float ContentXFor(GameObject& picture) const;
    void SnapStrip();

    float snapToX_ = 0;
    bool snapTarget_ = false;  // a tapped picture is being brought to the check point
};

}  // namespace sb
