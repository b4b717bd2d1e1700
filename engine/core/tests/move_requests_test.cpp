#include <gtest/gtest.h>

#include "engine/core/move_requests.h"
#include "engine/kernel/fake_devices.h"

namespace gp {
namespace {

using fakes::TCallLog;
using fakes::TFakeObject;

TEST(MoveRequests, ABallHitsEveryStruckObjectButTheFirst) {
  TCallLog log;
  TFakeObject ball(log, nullptr, 62, "ball");
  TFakeObject b1(log, nullptr, 12, "b1"), b2(log, nullptr, 12, "b2"), b3(log, nullptr, 12, "b3");
  b1.bounds = {0, 0, 10, 10};
  b2.bounds = {10, 0, 20, 10};
  b3.bounds = {20, 0, 30, 10};
  TListAskMove requests;
  requests.PostMoveRequest(&ball, &b1, {}, {});
  requests.PostMoveRequest(&ball, &b2, {}, {});
  requests.PostMoveRequest(&ball, &b3, {}, {});
  ResolveMoveRequests(requests);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"hit b2 by ball", "hit b3 by ball", "move ball 1 [b1]"}));
  EXPECT_EQ(requests.InUse(), 0);
  EXPECT_EQ(requests.Capacity(), 3);
}

TEST(MoveRequests, OnlyBallsHitAndGoneObjectsDoNotCount) {
  TCallLog log;
  TFakeObject wanderer(log, nullptr, 3, "w");
  TFakeObject a(log, nullptr, 12, "a"), b(log, nullptr, 12, "b");
  auto gone = std::make_unique<TFakeObject>(log, nullptr, 12, "gone");
  TListAskMove requests;
  requests.PostMoveRequest(&wanderer, gone.get(), {}, {});
  requests.PostMoveRequest(&wanderer, &a, {}, {});
  requests.PostMoveRequest(&wanderer, &b, {}, {});
  gone->InvalidateHandles();  // went back to its pool during the step
  ResolveMoveRequests(requests);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"move w 1 [a]"}));
}

TEST(MoveRequests, PaddlePairsAreHandledOnce) {
  TCallLog log;
  TFakeObject paddle(log, nullptr, 1, "paddle");
  paddle.condition = 4;
  TFakeObject ball(log, nullptr, 62, "ball");
  ball.condition = 4;  // two objects that both count as the paddle and requested each other
  TListAskMove requests;
  requests.PostMoveRequest(&ball, &paddle, {}, {});
  requests.PostMoveRequest(&paddle, &ball, {}, {});
  requests.PostMoveRequest(&ball, &paddle, {}, {});
  ResolveMoveRequests(requests);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"move ball 1 [paddle]", "move paddle 1 [ball]"}));
  EXPECT_EQ(requests.InUse(), 0);
}

TEST(MoveRequests, RecordsAreReusedAfterAReset) {
  TListAskMove requests;
  TCallLog log;
  TFakeObject a(log, nullptr, 1, "a"), b(log, nullptr, 2, "b");
  requests.PostMoveRequest(&a, &b, {1, 2, 3, 4}, {});
  TAskMove* first = &requests.Item(0);
  requests.ResetRequests();
  EXPECT_EQ(first->mover.Get(), nullptr);
  EXPECT_EQ(&requests.NewRequest(), first);
}

}  // namespace
}  // namespace gp
