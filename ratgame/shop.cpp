#include "ratgame/shop.h"

namespace quirapo {

bool Shop::Tick() {
  if (arrowState_ == 1) {
    if (bought_ + 1 > money_) return false;
    ++bought_;
    ++ammo_;
  } else if (arrowState_ == -1) {
    if (bought_ == 0) return false;
    --bought_;
    --ammo_;
  } else {
    return false;
  }
  balance_ = money_ - bought_;
  return true;
}

}  // namespace quirapo
