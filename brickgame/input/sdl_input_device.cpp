#include "brickgame/input/sdl_input_device.h"

#include "platform/keys.h"

namespace glendrix {

namespace {
constexpr int kAxisDeadZone = 8000;
}

SdlInputDevice::SdlInputDevice() = default;

SdlInputDevice::~SdlInputDevice() { SetJoystickEnabled(false); }

void SdlInputDevice::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int vk = platform::VirtualKeyFromSdlKey(e.key.keysym.sym);
      SetKey(vk, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      dx_ += e.motion.xrel;
      dy_ += e.motion.yrel;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      for (int b = 0; b < 2; ++b) {
        if (e.button.button != (b == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT)) continue;
        mouseButton_[b] = e.type == SDL_MOUSEBUTTONDOWN;
        if (mouseButton_[b]) mousePressed_[b] = true;
      }
      break;
    case SDL_JOYAXISMOTION:
      if (e.jaxis.axis == 0) axisX_ = e.jaxis.value;
      if (e.jaxis.axis == 1) axisY_ = e.jaxis.value;
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (e.jbutton.button < 32) joyButtons_[e.jbutton.button] = e.type == SDL_JOYBUTTONDOWN;
      break;
    default:
      break;
  }
}

bool SdlInputDevice::KeyHeld(int vk) const { return vk > 0 && vk < 256 && held_[static_cast<size_t>(vk)]; }

gp::TDXInputStates SdlInputDevice::Update(int& mouseDx, int& mouseDy) {
  gp::TDXInputStates s;
  if (keyboard_) {
    for (int state = 0; state < kInputStateCount; ++state)
      for (int32_t key : keys_[state])
        if (KeyHeld(key) || (key > 0 && key < 256 && pressed_[static_cast<size_t>(key)])) s.set(static_cast<size_t>(state));
  }
  pressed_.reset();
  mouseDx = mouse_ ? dx_ : 0;
  mouseDy = mouse_ ? dy_ : 0;
  dx_ = dy_ = 0;
  if (mouse_) {
    if (mouseButton_[0] || mousePressed_[0]) s.set(Button(1));
    if (mouseButton_[1] || mousePressed_[1]) s.set(Button(2));
  }
  mousePressed_[0] = mousePressed_[1] = false;
  if (joystick_ != nullptr) {
    if (axisX_ < -kAxisDeadZone) s.set(kStateLeft);
    if (axisX_ > kAxisDeadZone) s.set(kStateRight);
    if (axisY_ < -kAxisDeadZone) s.set(kStateUp);
    if (axisY_ > kAxisDeadZone) s.set(kStateDown);
    for (int b = 0; b < 32; ++b)
      if (joyButtons_[b]) s.set(static_cast<size_t>(Button(b + 1)));
  }
  return s;
}

void SdlInputDevice::SetMouseEnabled(bool on) {
  mouse_ = on;
  if (!on) mouseButton_[0] = mouseButton_[1] = mousePressed_[0] = mousePressed_[1] = false;
}

bool SdlInputDevice::SetJoystickEnabled(bool on) {
  if (!on) {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    axisX_ = axisY_ = 0;
    joyButtons_.reset();
    return true;
  }
  if (joystick_ != nullptr) return true;
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 || SDL_NumJoysticks() < 1) return false;
  joystick_ = SDL_JoystickOpen(0);
  return joystick_ != nullptr;
}

void SdlInputDevice::ReleaseAll() {
  held_.reset();
  pressed_.reset();
  mouseButton_[0] = mouseButton_[1] = mousePressed_[0] = mousePressed_[1] = false;
  joyButtons_.reset();
  axisX_ = axisY_ = 0;
}

}  // namespace glendrix
