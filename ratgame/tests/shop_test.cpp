#include "ratgame/shop.h"

#include <gtest/gtest.h>

namespace quirapo {
namespace {

TEST(ShopTest, UpArrowBuysAtMostTheMoneyAndDownArrowStopsAtZero) {
  Shop shop(12, 40);
  shop.Press(+1);
  int changes = 0;
  for (int i = 0; i < 30; ++i) changes += shop.Tick();
  EXPECT_EQ(changes, 12);
  EXPECT_EQ(shop.bought(), 12);
  EXPECT_EQ(shop.price(), 12);
  EXPECT_EQ(shop.balance(), 0);
  EXPECT_EQ(shop.ammo(), 52);

  shop.Press(-1);
  for (int i = 0; i < 30; ++i) shop.Tick();
  EXPECT_EQ(shop.bought(), 0);
  EXPECT_EQ(shop.balance(), 12);
  EXPECT_EQ(shop.ammo(), 40);

  shop.Release();
  EXPECT_FALSE(shop.Tick());
  EXPECT_EQ(shop.arrowState(), 0);
}

TEST(ShopTest, NoMoneyBuysNothing) {
  Shop shop(0, 7);
  shop.Press(+1);
  EXPECT_FALSE(shop.Tick());
  EXPECT_EQ(shop.ammo(), 7);
  EXPECT_EQ(shop.balance(), 0);
}

}  // namespace
}  // namespace quirapo
