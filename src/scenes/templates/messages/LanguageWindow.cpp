/*
 * Builds the window for choosing a language, whose body is a grid that also acts as the toggle
 * group, and gives the component on its root the function that makes one toggle.
 */
#include "core/locale/MessageLanguageSelect.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/messages/MessageTemplates.hpp"

namespace driftshot {

namespace {

// Shared by the toggle and the grid's cell, which must agree. Two columns take 460 + 28 + 460 =
// 948 of the window's 1120.
constexpr Vec2 kToggleSize{460.f, 124.f};

Builder LanguageToggle() {
  return Kit::Tab("Language", Centre().Size(kToggleSize), Loc("English"), "SpriteBase/Countries/GB", Tone::Green,
                  Tone::Blue)
      .Rename("Icon", "Flag");
}

}  // namespace

Builder LanguageWindow() {
  const Kit::Window window("MessageLanguageSelect",
                           {.size = {1120.f, 770.f}, .title = Loc("GENERAL_Language"), .ribbon = Tone::Purple});
  window.body.With<ToggleGroup>().With<GridLayout>(
      {.cellSize = kToggleSize, .spacing = {28.f, 18.f}, .columns = 2, .alignment = ChildAlignment::MiddleCenter});

  return window.root.With<MessageLanguageSelect>([&](MessageLanguageSelect& select) {
    // The body is both container and group, so toggles added to the container lie directly under
    // their group.
    window.body.Into(select.Container).Into(select.group);
    select.LanguageButton = LanguageToggle;
    select.ExitButton = window.close;
    select.OverlayButton = window.overlay;
  });
}

}  // namespace driftshot
