#include <gtest/gtest.h>

#include "engine/core/game_data.h"

namespace gp {
namespace {

struct Holder : TGPFieldHolder {
  TGPField* field = nullptr;
  void ForgetField(TGPField* f) override {
    if (field == f) field = nullptr;
  }
};

TEST(GameData, IntegerBooleanAndFloat) {
  TGPField i(TGPFieldType::ftInteger);
  EXPECT_EQ(std::get<int32_t>(i.GetValue()), 0);
  EXPECT_FALSE(i.Changed());
  i.SetValue(int32_t{42});
  EXPECT_TRUE(i.Changed());
  EXPECT_EQ(i.AsText(), "42");
  EXPECT_EQ(std::get<int32_t>(i.GetValue()), 42);
  EXPECT_FALSE(i.Changed());
  i.SetValue(2.5);  // reals become integers half to even
  EXPECT_EQ(std::get<int32_t>(i.GetValue()), 2);

  TGPField b(TGPFieldType::ftBoolean);
  b.SetValue(int32_t{256});  // the low byte is 0
  EXPECT_FALSE(std::get<bool>(b.GetValue()));
  EXPECT_EQ(b.AsText(), "false");
  b.SetValue(true);
  EXPECT_EQ(b.AsText(), "true");

  TGPField f(TGPFieldType::ftFloat);
  f.SetValue(59.5);
  EXPECT_EQ(f.AsText(), "59.5");
  f.SetValue(int32_t{60});
  EXPECT_EQ(f.AsText(), "60");
  EXPECT_EQ(f.Size(), 8);

  TGPField s(TGPFieldType::ftString);
  std::string text = "kept";
  s.SetValue(int32_t{5});
  s.AsText(text);
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(std::holds_alternative<int32_t>(s.GetValue()));  // nothing written: integer 0
}

TEST(GameData, ArraysAndMembers) {
  TGPField a(TGPFieldType::ftArray);
  a.SetValue(int32_t{5});
  a.SetValue(int32_t{300});
  a.SetValue(int32_t{7});
  EXPECT_EQ(a.GetCount(), 3);
  EXPECT_EQ(std::get<int32_t>(a.GetValue()), 5);
  EXPECT_EQ(std::get<int32_t>(a.GetElement(2)), 7);
  EXPECT_EQ(std::get<int32_t>(a.GetElement(3)), -1);
  EXPECT_EQ(std::get<int32_t>(a.GetElement(-1)), -1);
  EXPECT_TRUE(a.Members().test(5));
  EXPECT_TRUE(a.Members().test(7));
  EXPECT_EQ(a.Members().count(), 2u);
  a.ClearList();
  EXPECT_EQ(a.GetCount(), 0);
  EXPECT_TRUE(a.Members().none());

  TGPField i(TGPFieldType::ftInteger);
  i.SetValue(int32_t{3});
  i.ClearList();
  EXPECT_EQ(std::get<int32_t>(i.GetValue()), 3);
}

TEST(GameData, NilSafeForms) {
  EXPECT_FALSE(TrySetValue(nullptr, int32_t{1}));
  EXPECT_EQ(std::get<int32_t>(TryGetValue(nullptr)), -1);
  EXPECT_EQ(TryGetCount(nullptr), -1);
  TryClearList(nullptr);
  EXPECT_TRUE(TryGetMembers(nullptr).none());
  TGPField f(TGPFieldType::ftInteger);
  EXPECT_TRUE(TrySetValue(&f, int32_t{9}));
  EXPECT_EQ(std::get<int32_t>(TryGetValue(&f)), 9);
}

TEST(GameData, ClearingUnbindsWidgetsAndForgetsReferences) {
  TGPData data;
  Holder h1, h2;
  h1.field = data.AddField(&h1, TGPFieldType::ftInteger);
  TGPField* out = nullptr;
  EXPECT_EQ(data.AddField(&h2, TGPFieldType::ftArray, out), 0);
  h2.field = out;
  data.refs.fd_Count = h1.field;
  EXPECT_EQ(data.Count(), 2);
  EXPECT_EQ(data.GetItem(1), out);
  EXPECT_ANY_THROW(data.GetItem(2));
  data.Clear();
  EXPECT_EQ(h1.field, nullptr);
  EXPECT_EQ(h2.field, nullptr);
  EXPECT_EQ(data.refs.fd_Count, nullptr);
  EXPECT_EQ(data.Count(), 0);
}

}  // namespace
}  // namespace gp
