#include "engine/widgets/widget_factory.h"

#include <functional>
#include <map>

#include "engine/kernel/kernel.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit.h"
#include "engine/widgets/form.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace gp {
namespace {

using TMaker = std::function<TGPStructure*(TGPStructure* owner)>;

template <typename T>
TMaker Make() {
  return [](TGPStructure* owner) -> TGPStructure* { return new T(owner, kDescribedWidgetClass); };
}

const std::map<std::string, TMaker>& Makers() {
  static const std::map<std::string, TMaker> makers = {
      {"TGPForm", Make<TGPForm>()},           {"TGPLabel", Make<TGPLabel>()},
      {"TGPButton", Make<TGPButton>()},       {"TGPCheckBox", Make<TGPCheckBox>()},
      {"TGPTrackBar", Make<TGPTrackBar>()},   {"TGPCustomGrid", Make<TGPCustomGrid>()},
      {"TGPEdit", Make<TGPEdit>()},           {"TGPImage", Make<TGPImage>()},
      {"TGPRollImage", Make<TGPRollImage>()}, {"TGPSlideShow", Make<TGPSlideShow>()},
  };
  return makers;
}

}  // namespace

reflect::Reflected* TWidgetFactory::CreateWidget(const std::string& className, reflect::Reflected* parent) {
  auto it = Makers().find(className);
  if (it == Makers().end()) return nullptr;
  TGPStructure* owner = parent != nullptr ? dynamic_cast<TGPStructure*>(parent) : &kernel_;
  if (owner == nullptr) return nullptr;
  // The widget belongs to its owner (the kernel or the owner widget) from its constructor on.
  return it->second(owner);
}

}  // namespace gp
