#include <gtest/gtest.h>

#include "engine/core/structure.h"
#include "engine/kernel/handles.h"

namespace gp {
namespace {

struct Derived : TGPStructure {
  Derived() : TGPStructure(nullptr, 7) {}
};

TEST(Handles, TypedHandlesAndSlotReuse) {
  THandle<Derived> empty;
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_TRUE(empty.IsEmpty());
  const size_t live = THandleTable::Instance().LiveCount();
  auto* d = new Derived;
  THandle<Derived> h = d;
  THandle<TGPStructure> base = d;
  EXPECT_EQ(h.Get(), d);
  EXPECT_EQ(base.Get(), d);
  TGPStructure plain(nullptr, 0);
  THandle<Derived> wrongType(plain.Handle());
  EXPECT_EQ(wrongType.Get(), nullptr);  // a structure of another class reads as nil
  EXPECT_EQ(THandleTable::Instance().LiveCount(), live + 2);
  delete d;
  EXPECT_EQ(h.Get(), nullptr);
  // Many structures come and go through the same slots; the old handle never matches again.
  for (int i = 0; i < 1000; ++i) {
    Derived again;
    EXPECT_EQ(h.Get(), nullptr);
  }
  EXPECT_EQ(THandleTable::Instance().LiveCount(), live + 1);
}

}  // namespace
}  // namespace gp
