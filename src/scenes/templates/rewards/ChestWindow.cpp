/*
 * Builds the chest prize window and the clip that opens its chest. The window's component is
 * created first, and the parts built after it are stored in its fields. Near its end the clip
 * fires a cue that calls OnCompleteAnimation on that component. The prizes and the button
 * meanwhile wait at no size for the tweens filed under the component's ContainerTweenID.
 */
#include "engine/animation/Animator.hpp"
#include "engine/timing/Tween.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/rewards/RewardTemplates.hpp"
#include "windows/rewards/MessageChestAnimation.hpp"

namespace driftshot {
namespace {

// The clip's length and cue are offsets from this moment, but the Box keys are absolute times.
// Changing this value alone would put the lid swap out of step with the crouch at 1.1 and the
// stretch at 1.22.
constexpr float kOpensAt = 1.15f;

/// Keeps its object at no size until the tweens with that id are started.
class AwaitedGrowth final : public Component {
 public:
  using Settings = std::string;
  explicit AwaitedGrowth(std::string tweenId) : m_TweenId(std::move(tweenId)) {}

 private:
  // The prize place and the button pass the same id, so starting that id grows both together.
  void OnCreate() override { TweenScale(Object(), 1.f, 0.4f).From(0.f).Eased(Ease::OutBack).Id(m_TweenId).Pause(); }

  std::string m_TweenId;
};

/// The chest drops in, rattles, crouches and bursts open.
AnimationClip Opening() {
  // A near-instant step from 0 at 1.14 to 1 at 1.15. The handlers below compare it with 0.5, so
  // the swap falls at about 1.145.
  const Curve isOpen = Curve::Linear({{kOpensAt - 0.01f, 0.f}, {kOpensAt, 1.f}});
  const auto showWhenOpen = [](SceneObject& part, float open) { part.SetActive(open > 0.5f); };
  // The exact complement of the test above: with one curve driving both, Lid gives way to LidOpen
  // with no gap or overlap.
  const auto hideWhenOpen = [](SceneObject& part, float open) { part.SetActive(open <= 0.5f); };
  // The length comes to 1.4, the time of the last ScaleY key, and the cue falls at 1.35, inside
  // the clip. Tracks refer to parts by name, so these names must match the ones given in Chest().
  return {
      .length = kOpensAt + 0.25f,
      .tracks =
          {{"Box", Channel::Y, Curve::Linear({{0.f, 700.f}, {0.12f, 450.f}, {0.25f, 0.f}})},
           {"Box", Channel::Angle,
            Curve::Smooth(
                {{0.45f, 0.f}, {0.53f, 6.f}, {0.61f, -7.f}, {0.69f, 8.f}, {0.77f, -9.f}, {0.85f, 7.f}, {0.93f, 0.f}})},
           {"Box", Channel::ScaleY,
            Curve::Smooth({{0.24f, 0.f},
                           {0.31f, -0.22f},
                           {0.42f, 0.f},
                           {0.93f, 0.f},
                           {1.1f, -0.25f},
                           {1.22f, 0.18f},
                           {1.4f, 0.f}})}},
      .customTracks = {{"Lid", hideWhenOpen, isOpen},
                       {"LidOpen", showWhenOpen, isOpen},
                       {"Light", showWhenOpen, isOpen}},
      .cues = {{kOpensAt + 0.2f, "Opened"}}};
}

Builder Chest(Ref<MessageChestAnimation> window) {
  const Builder light = Kit::Box("Light").Hidden().Children(
      {Kit::Halo("Halo", Centre(0, 30).Size(1000)), Kit::StarBurst("Stars", Centre())});
  // The pivot near the foot makes the box squash and stretch from the ground instead of from its
  // middle.
  const Builder box = Kit::Box("Box", Stretch().Pivot(0.5f, 0.05f))
                          .Children({
                              Kit::Picture("LidOpen", Stretch(), "SpriteBase/Chest/LidOpen").Hidden(),
                              Kit::Picture("Base", Stretch(), "SpriteBase/Chest/Base"),
                              Kit::Picture("Lid", Stretch(), "SpriteBase/Chest/Lid"),
                          });
  return Kit::Box("Chest", Centre(0, -170).Size(420))
      .Hidden()
      .Children({light, box})
      .With<Animator>({Animator::Playing(Opening())})
      .Edit<Animator>([&](Animator& animator) {
        // The handler ignores the cue's name, so a second cue added to the clip would call
        // OnCompleteAnimation again.
        animator.onCue.Add(window, [window](const std::string&) { window->OnCompleteAnimation(); });
      });
}

}  // namespace

Builder ChestWindow() {
  const Builder root = Kit::WindowRoot("MessageChestAnimation").With<MessageChestAnimation>();
  MessageChestAnimation& chest = *root.Get<MessageChestAnimation>();
  return root.Children({
      Kit::Backdrop("Backdrop", kRewardBackdropDarkness),
      Chest(chest).Into(chest.ChestTemplate),
      Kit::Ribbon("Ribbon", Centre(0, 440).Size(940, 150), "", Tone::Gold).Link("Title", chest.TitleTextUI),
      // They grow from the chest's mouth.
      Kit::Box("PrizePlace", Centre(0, 190).Size(1800, 300).Pivot(0.5f, -0.6f))
          .With<AwaitedGrowth>(chest.ContainerTweenID)
          .Child(PrizeShelf("Prizes", Centre().Size(1800, 300)).Into(chest.m_PurchasedItemsContainer)),
      Kit::TextButton("NextButton", Centre(0, -450).Size(400, 130), Tone::Green, "")
          .Link("Text", chest.NextButtonText)
          .With<AwaitedGrowth>(chest.ContainerTweenID)
          .Into(chest.NextButton),
  });
}

}  // namespace driftshot
