#pragma once
#include <string>

#include "kit/ui/IText.h"
#include "kit/ui/UIComponent.h"

namespace Oskavel::UI::Api {

// Wraps the UI text on the same object.
class TextBase : public UIComponent, public IText {
 public:
  static void Reflect(platform::TypeBuilder<TextBase>& t);

  Common::EventSource<const std::string&>& OnValueChangedEvent() override { return _onValueChangedEvent; }
  platform::Text* TextComponent() const override { return _text; }
  void SetText(const std::string& text) override;

  void Awake() override;

 protected:
  platform::Text* _text = nullptr;
  // Nothing raises it; kept for subclasses and callers that subscribe.
  Common::Event<const std::string&> _onValueChangedEvent;
};

}  // namespace Oskavel::UI::Api
