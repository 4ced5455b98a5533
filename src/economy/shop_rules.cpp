/*
 * Searches the fixed item table and answers the shop's small questions without keeping any state.
 */
#include "economy/shop_rules.h"

namespace sb {

const ShopItem* FindShopItem(std::string_view name, ShopTab tab) {
    for (const ShopItem& item : kShopItems)
        if (item.tab == tab && item.name == name) return &item;
    return nullptr;
}

std::string ItemButtonText(const ShopItem& item, bool owned, bool selected) {
    if (!owned) return std::string(item.priceText);
    return std::string(selected ? kSelectedText : kSelectText);
}

// A price of 0 means nothing is for sale; without the first test it would pass as free.
bool CanBuyUpgrade(int coins, int price) { return price > 0 && coins >= price; }

bool AtCheckPoint(float distance) { return distance < kCheckPointReach; }

}  // namespace sb
