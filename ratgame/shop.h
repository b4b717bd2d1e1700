#pragma once
// The ammunition shop between the phases: one bullet costs one real; holding an arrow buys or
// sells one bullet per tick of the shop's 10 ms timer.
namespace quirapo {

class Shop {
 public:
  static constexpr int kTickMs = 10;

  Shop(long money, long ammo) : money_(money), balance_(money), ammo_(ammo) {}

  // Mouse-down on an arrow: +1 the up arrow, -1 the down arrow. Mouse-up on either releases.
  void Press(int arrow) { arrowState_ = arrow > 0 ? 1 : (arrow < 0 ? -1 : 0); }
  void Release() { arrowState_ = 0; }

  // One tick of the shop's timer; true when a bullet was bought or sold.
  bool Tick();

  long bought() const { return bought_; }
  long price() const { return bought_; }
  long balance() const { return balance_; }
  long ammo() const { return ammo_; }
  int arrowState() const { return arrowState_; }

 private:
  long money_;
  long balance_;
  long ammo_;
  long bought_ = 0;
  int arrowState_ = 0;
};

}  // namespace quirapo
