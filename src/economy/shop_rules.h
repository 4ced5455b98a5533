#pragma once
// What the shop sells and the small rules it decides by: prices, the text on the character
// and board button, whether a picture stands at the strip's check point.
#include <string>
#include <string_view>

namespace sb {

enum class ShopTab { Characters, Boards };

struct ShopItem {
    std::string_view name;  // the picture's name and the store key of "owned"
    ShopTab tab;
    int price;
    std::string_view priceText;
};

inline constexpr ShopItem kShopItems[] = {
    {"nvchinh", ShopTab::Characters, 95000, "95000"}, {"nvgirl", ShopTab::Characters, 75000, "75000"},
    {"nvgau", ShopTab::Characters, 66000, "66000"},   {"vanchinh", ShopTab::Boards, 55000, "55000"},
    {"vantron", ShopTab::Boards, 47000, "47000"},     {"vancamap", ShopTab::Boards, 99000, "99000"},
};

inline constexpr int kHoverboardPrice = 300;
inline constexpr int kMysteryBoxPrice = 500;
inline constexpr int kHeadStartPrice = 2000;

// The item of that tab by name; null for a name the tab does not sell.
const ShopItem* FindShopItem(std::string_view name, ShopTab tab);

inline constexpr std::string_view kSelectText = "SELECT";
inline constexpr std::string_view kSelectedText = "SELECTED";
// The action button's text: the price until owned, then "SELECT", or "SELECTED" for the one in use.
std::string ItemButtonText(const ShopItem& item, bool owned, bool selected);

// An upgrade level is for sale only while it has a price (past the last level it has none).
bool CanBuyUpgrade(int coins, int price);

// A picture is the current one while it stands closer than this to the check point
// (strip units: canvas pixels / kStripPixelsPerUnit).
inline constexpr float kCheckPointReach = 0.2f;
inline constexpr float kStripPixelsPerUnit = 100;
bool AtCheckPoint(float distance);

}  // namespace sb
