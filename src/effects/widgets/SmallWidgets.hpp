#pragma once

#include <string_view>

#include "effects/Configured.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/ScrollView.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;

/// Makes sure that its object has a canvas group, for others to fade.
class UI_CanvasGroupFade : public Component {
 public:
  /// It has no fade of its own.
  void PlayFadeEffect() {}

  Ref<CanvasGroup> m_CanvasGroup;

 private:
  void OnEnable() override;
};

struct UI_SetupTemplateSettings {
  Ref<Label> ValueTextUI;
  Ref<Image> ImageIU;
};

/// Fills in a new row of a picture and a value. Given a pivot, it first settles on that.
class UI_SetupTemplate : public Configured<UI_SetupTemplateSettings> {
 public:
  using Configured::Configured;

  void SetupTemplateUI(std::string_view value);
  void SetupTemplateUI(const Sprite& sprite);
  void SetupTemplateUI(const Sprite& sprite, std::string_view value);

  template <class... Contents>
  void SetupTemplateUI(Ref<SceneObject> pivot, const Contents&... contents) {
    SettleOn(pivot);
    SetupTemplateUI(contents...);
  }

  /// A literal is a value, not the path of a sprite.
  void SetupTemplateUI(const char* value) { SetupTemplateUI(std::string_view(value)); }
  void SetupTemplateUI(const std::string& value) { SetupTemplateUI(std::string_view(value)); }

 private:
  void SettleOn(Ref<SceneObject> pivot);
};

/// A scroll view by another name: it drags like any other.
class NoDragScrollRect : public ScrollView {
 public:
  using ScrollView::ScrollView;
};

/// Marks a strip of flags.
class CountryFlagBar : public Component {};

/// Marks a text field.
class UIInputFieldController : public Component {};

/// Tells a tool that shows settings that one of them only matters while a switch is on. The game never reads it.
struct ConditionalHideAttribute {
  std::string ConditionalSourceField;
  /// Hides the setting, in place of greying it out.
  bool hide = false;
};

}  // namespace driftshot
