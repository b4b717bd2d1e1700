#pragma once
// The widget classes interface descriptions may name, created with their parent (the kernel for
// top-level widgets) and the class id of described widgets.
#include <string>

#include "engine/interface/interfaces_stream.h"

namespace gp {

class TGPKernel;

class TWidgetFactory : public IWidgetFactory {
 public:
  explicit TWidgetFactory(TGPKernel& kernel) : kernel_(kernel) {}
  // TGPForm, TGPLabel, TGPButton, TGPCheckBox, TGPTrackBar, TGPCustomGrid, TGPEdit, TGPImage,
  // TGPRollImage, TGPSlideShow (exact letters); nullptr for any other name.
  reflect::Reflected* CreateWidget(const std::string& className, reflect::Reflected* parent) override;

 private:
  TGPKernel& kernel_;
};

}  // namespace gp
