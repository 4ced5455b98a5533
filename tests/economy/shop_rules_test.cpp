// The shop's small rules: the check point's reach, the action button's text, upgrades for sale.
#include <gtest/gtest.h>

#include "economy/shop_rules.h"

namespace sb {
namespace {

TEST(CheckPoint, CloserThanTwoTenthsIsCurrentAndExactlyTwoTenthsIsNot) {
    struct Case {
        float distance;
        bool current;
    };
    for (const Case& c : {Case{0, true}, Case{0.1f, true}, Case{0.1999f, true}, Case{0.2f, false}, Case{0.2001f, false},
                          Case{1.7f, false}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(AtCheckPoint(c.distance), c.current);
    }
}

// Ownership decides first: while an item is not owned the button shows its price, and selection
// picks between the other two texts once it is.
TEST(ItemButton, PriceUntilOwnedThenSelectThenSelected) {
    struct Case {
        const char* name;
        ShopTab tab;
        bool owned, selected;
        const char* text;
    };
    const Case cases[] = {
        {"nvchinh", ShopTab::Characters, false, false, "95000"}, {"nvgirl", ShopTab::Characters, false, false, "75000"},
        {"nvgau", ShopTab::Characters, false, false, "66000"},   {"vanchinh", ShopTab::Boards, false, false, "55000"},
        {"vantron", ShopTab::Boards, false, false, "47000"},     {"vancamap", ShopTab::Boards, false, false, "99000"},
        {"nvgau", ShopTab::Characters, true, false, "SELECT"},   {"vantron", ShopTab::Boards, true, true, "SELECTED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopItem* item = FindShopItem(c.name, c.tab);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(ItemButtonText(*item, c.owned, c.selected), c.text);
    }
}

// A lookup matches name and tab together and gives null otherwise, so callers must test the result
// before using it.
TEST(ItemButton, EachTabSellsOnlyItsOwnItems) {
    EXPECT_EQ(FindShopItem("nvgirl", ShopTab::Boards), nullptr);
    EXPECT_EQ(FindShopItem("vanchinh", ShopTab::Characters), nullptr);
    EXPECT_EQ(FindShopItem("", ShopTab::Characters), nullptr);
    EXPECT_EQ(FindShopItem("SELECT", ShopTab::Boards), nullptr);
}

// Comparing coins with the price is not enough: with a price of 0 it would hold even for 0 coins.
// A price of 0 has to be refused first, as it marks a level that has no upgrade.
TEST(UpgradeForSale, NeedsAPriceAndTheCoins) {
    EXPECT_TRUE(CanBuyUpgrade(500, 500));
    EXPECT_FALSE(CanBuyUpgrade(499, 500));
    EXPECT_FALSE(CanBuyUpgrade(1000000, 0)) << "past the last level";
    EXPECT_FALSE(CanBuyUpgrade(0, 0));
}

}  // namespace
}  // namespace sb
