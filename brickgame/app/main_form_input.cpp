// The kernel's per-step input over the main form: the device's states, the sprite cursor, the
// paddle's moves, fire and launch, the special-weapon gauge (fd_Count_1), the command keys and
// the focused form's keys.
#include "brickgame/app/main_form.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/game_data.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/weapons/weapon.h"

namespace glendrix {

class TDlg_Glendrix::TInputHost : public IKernelInputHost {
 public:
  explicit TInputHost(TDlg_Glendrix& form) : form_(form) {}

  TDXInputStates PollStates(int& mouseDx, int& mouseDy) override {
    form_.lastStates_ = form_.input_ ? form_.input_->Update(mouseDx, mouseDy) : TDXInputStates{};
    return form_.lastStates_;
  }
  // The sprite cursor follows the window's pointer where it stands (PointerMoved); moving it by
  // the same motion again would run it ahead of the pointer.
  void MoveCursorBy(int, int) override {}
  bool CursorPressedLeft() override { return false; }
  bool CursorPressedRight() override { return false; }
  uint8_t KernelState() override { return form_.kernel_ ? form_.kernel_->State() : static_cast<uint8_t>(gp::kStateFormsOnly); }
  bool GameRunning() override { return form_.game_ && form_.game_->Session().gameRunning; }
  bool PaddleInPlay() override {
    gp::TGPObject* paddle = Paddle();
    return paddle != nullptr && paddle->AnimationCondition() == kPaddleInPlay;
  }
  bool PaddleMovesVertically() override {
    gp::TGPObject* paddle = Paddle();
    return paddle != nullptr && paddle->HasKind(kMayLeaveBottomLine);
  }
  void SetPaddleOrder(int32_t a, int32_t b, int32_t c) override {
    if (gp::TGPObject* paddle = Paddle()) paddle->SetOrder(paddle->Ord_Default(), a, b, c, kSteeringTag);
  }
  // The paddle's current weapon of its description is the special one (class 8).
  bool SpecialWeaponReady() override {
    gp::TGPObject* paddle = Paddle();
    if (paddle == nullptr) return false;
    if (const gp::TGPGeneralObject* g = paddle->General(); g != nullptr && g->WeaponAt(g->CurrentWeapon) == kSpecialWeapon)
      return true;
    return paddle->Weapon() != nullptr && paddle->Weapon()->ClassId() == kSpecialWeapon;
  }
  // One volley of a class-8 weapon of the pool for the paddle; the weapon it carries stays.
  void FireSpecialWeapon() override {
    gp::TGPObject* paddle = Paddle();
    if (paddle == nullptr) return;
    gp::TGPKernel& kernel = *form_.kernel_;
    gp::TGPStructure* special = kernel.NewObject(gp::kPoolWeapon, paddle, kSpecialWeapon, false);
    auto* weapon = dynamic_cast<gp::TGPWeapon*>(special);
    if (weapon == nullptr) {
      if (special != nullptr) kernel.ReleaseObject(gp::kPoolWeapon, special);
      return;
    }
    try {
      weapon->Fire();
    } catch (...) {
      kernel.ReleaseObject(gp::kPoolWeapon, special);
      throw;
    }
    kernel.ReleaseObject(gp::kPoolWeapon, special);
    if (auto* own = dynamic_cast<gp::TGPWeapon*>(paddle->Weapon()); own != nullptr && own->Skin() == nullptr) own->CreateSkin();
    if (form_.game_) ++form_.game_->Session().stats.specialShotsThisLevel;
  }
  GaugeState Gauge() override {
    GaugeState gauge;
    if (form_.kernel_) gauge.value = gp::VariantToInt(gp::TryGetValue(form_.kernel_->Variables().refs.fd_Count_1));
    if (gauge.value < 0) gauge.value = 0;
    gauge.chargeAllowed = gp::BehaviourState().ballReturned;
    return gauge;
  }
  void SetGauge(const GaugeState& gauge) override {
    if (form_.kernel_) gp::TrySetValue(form_.kernel_->Variables().refs.fd_Count_1, gp::TVariant(int32_t{gauge.value}));
    gp::BehaviourState().ballReturned = gauge.chargeAllowed;
  }
  int GaugeMaximum() override { return form_.game_ ? form_.game_->Session().level.gaugeMax : 600; }
  void FireAndLaunch() override {
    if (gp::TGPObject* paddle = Paddle()) paddle->FireAndLaunch(true);
  }
  void LaunchOnly() override {
    if (gp::TGPObject* paddle = Paddle()) paddle->FireAndLaunch(false);
  }
  void CloseProgram() override { form_.Close(); }
  void TogglePause() override { form_.TogglePause(); }
  void TogglePanel(const std::string& name) override { form_.TogglePanelKind(name); }
  void AskReturnToMainMenu() override { form_.AskReturnToMainMenu(); }
  void PassToFocusedForm(TDXInputStates& commands) override {
    if (!form_.kernel_) return;
    gp::TGPStructure* focused = form_.kernel_->ActiveForm();
    if (focused != nullptr && focused->OnDXKeyDown) focused->OnDXKeyDown(focused, commands);
  }
  void TakeScreenShot() override { form_.TakeScreenShot(); }

 private:
  static constexpr int kPaddleInPlay = 4;
  static constexpr uint32_t kMayLeaveBottomLine = 1u << 2;
  static constexpr int32_t kSteeringTag = 128;
  static constexpr int kSpecialWeapon = 8;
  gp::TGPObject* Paddle() { return form_.kernel_ ? gp::KernelPaddle(form_.kernel_.get()) : nullptr; }

  TDlg_Glendrix& form_;
};

std::unique_ptr<IKernelInputHost> TDlg_Glendrix::MakeInputHost() { return std::make_unique<TInputHost>(*this); }

}  // namespace glendrix
