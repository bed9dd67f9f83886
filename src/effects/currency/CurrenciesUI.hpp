#pragma once

#include <string_view>

#include "effects/Configured.hpp"

namespace driftshot {

class Button;
class CanvasGroup;
class Label;

struct CurrenciesUISettings {
  Ref<Button> ExpButton;
  Ref<Button> ScButton;
  Ref<Button> HcButton;
  Ref<Label> ExpText;
  Ref<Label> ScText;
  Ref<Label> HcText;
  Ref<CanvasGroup> group;
};

/// The block of counters for experience, soft currency and hard currency.
class CurrenciesUI : public Configured<CurrenciesUISettings> {
 public:
  using Configured::Configured;

  void InitializeTexts(std::string_view exp, std::string_view sc, std::string_view hc);
  /// Bounces the block onto its anchor.
  void TweenToAchorZero(float tweenDur);
};

}  // namespace driftshot
