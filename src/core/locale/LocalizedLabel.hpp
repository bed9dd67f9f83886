#pragma once

#include <string>

#include "core/locale/Localization.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// Keeps the `Label` before it on the same object in the current language, also while that is hidden.
/// Once somebody has given the label another text, it is left alone.
class LocalizedLabel final : public Component {
 public:
  struct Settings {
    std::string key;
    TextArguments arguments;
    /// Shown for a key without a translation.
    std::string defaultText;
    std::string table{kUiTextTable};
  };

  explicit LocalizedLabel(Settings settings) : m_Settings(std::move(settings)) {}

  void Show(Settings settings);

 private:
  void OnAttached() override;
  void OnLanguageChanged();
  void Write();

  Settings m_Settings;
  std::string m_Written;
};

}  // namespace driftshot
