#include <gtest/gtest.h>

#include <memory>

#include "engine/core/hash_collection.h"

namespace gp {
namespace {

TEST(HashName, KnownValues) {
  EXPECT_EQ(HashName("a"), 97);
  EXPECT_EQ(HashName("abc"), 34);
  EXPECT_EQ(HashName("ABC"), 2);
  EXPECT_EQ(HashName(""), 0);
}

TEST(HashCollection, FindsByNameInItsBucket) {
  THashCollection c;
  auto a = std::make_unique<THashCollectionItem>(&c);
  a->SetName("abc");
  EXPECT_EQ(c.IndexOf("abc"), 0);
  // "ABC" hashes into another bucket than "abc", so the case-insensitive match is never tried.
  EXPECT_EQ(c.IndexOf("ABC"), -1);
  EXPECT_EQ(c.IndexOf("missing"), -1);
}

TEST(HashCollection, NewestEqualNameWinsAndRemovalRelinks) {
  THashCollection c;
  auto first = std::make_unique<THashCollectionItem>(&c);
  first->SetName("ball");
  auto second = std::make_unique<THashCollectionItem>(&c);
  second->SetName("ball");
  EXPECT_EQ(c.Find("ball"), second.get());  // filed last, found first
  auto third = std::make_unique<THashCollectionItem>(&c);
  third->SetName("ball");
  EXPECT_EQ(c.Find("ball"), third.get());
  second.reset();  // the middle of the chain leaves
  EXPECT_EQ(c.Find("ball"), third.get());
  third.reset();   // the head leaves
  EXPECT_EQ(c.Find("ball"), first.get());
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(first->Index(), 0);
  // Renaming re-files the item.
  first->SetName("wall");
  EXPECT_EQ(c.Find("ball"), nullptr);
  EXPECT_EQ(c.Find("wall"), first.get());
}

TEST(HashCollection, ItemsOutliveTheirCollectionSafely) {
  auto c = std::make_unique<THashCollection>();
  auto item = std::make_unique<THashCollectionItem>(c.get());
  item->SetName("x");
  c.reset();
  item.reset();  // must not reach back into the freed collection
  SUCCEED();
}

}  // namespace
}  // namespace gp
