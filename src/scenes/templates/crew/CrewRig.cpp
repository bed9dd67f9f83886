/*
 * Puts together the tree of bones and sprites of a crew member, and fills in the member's sockets,
 * skin parts and props along the way. A short-lived builder does the work: first it makes room for
 * the skin parts, then it goes through legs, body, arms and head. The animations find these
 * objects by name, so renaming one here cuts it off from its tracks. Other pieces of the template
 * are hung on the sockets, so the rig has to be built before them.
 */
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewSkins.hpp"
#include "data/player/UserData.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/templates/crew/CrewParts.hpp"

namespace driftshot {
namespace {

/// A skin's sprites, in their order.
enum Part { Back, LegLeft, LegRight, Torso, ArmLeft, ArmRight, Head, EyeLeft, EyeRight, Mouth, Hat, PartCount };
// Indexed by Part, so a new part needs an entry at the same place in both. A higher number is
// nearer the viewer: the head at 10 covers both arms, at 7 and 8, and these cover the torso at 3.
constexpr std::array<int, PartCount> kDrawOrders = {0, 2, 1, 3, 8, 7, 10, 12, 12, 11, 14};
constexpr int kAxeOrder = 16;

// Shared by the member's own face and the moods, so that the features stay put when the face
// changes. The middle between the eyes is at about 0.06, right above the mouth.
constexpr Vec2 kLeftEye{-0.02f, -0.01f};
constexpr Vec2 kRightEye{0.135f, -0.01f};
constexpr Vec2 kMouth{0.06f, -0.125f};
// Where both the weapon's socket and the pickaxe sit on the arm.
constexpr Vec2 kFist{0.16f, 0.f};

/// The spine's x points up, and its unit is this long.
constexpr float kSpineUnit = 0.1f;
constexpr float kSpineAngle = 90.f;

/// Makes the weapon big enough to be told apart from afar.
constexpr float kWeaponScale = 1.15f;

Builder Picture(std::string name, Sprite sprite, int order) {
  return Build(std::move(name))
      .With<SpriteRenderer>({.sprite = sprite, .sortingLayer = SortingLayers::Player, .order = order});
}

// Holds references into the member, and is used for a single rig.
class RigBuilder {
 public:
  explicit RigBuilder(CrewMember& member) : m_Member(member), m_Sockets(member._sockets) {
    // Has to come first, since Skin stores each part by its index; the hat alone needs index 10.
    member.SkinParts.resize(PartCount);
  }

  Builder Whole() {
    const Builder body = Upright("Body", Torso).Child(Skin("Back", Back));
    // The spine turns and shrinks its children's positions: the body's (-3.1, 0) ends up at (0,
    // -0.31), the same height as the legs, and the left arm's (-1.45, 1.05) at (-0.105, -0.145).
    return Build("Rig").Children({
        Skin("LegLeft", LegLeft).At(-0.06f, -0.31f),
        Skin("LegRight", LegRight).At(0.06f, -0.31f),
        Build("Spine")
            .Angle(kSpineAngle)
            .Scale(kSpineUnit)
            .Children({
                Build("BodyBone").At(-3.1f, 0.f).Into(m_Sockets.BodyBone).Child(body),
                Build("LeftArm").At(-1.45f, 1.05f).Into(m_Sockets.LeftArm).Child(Upright("ShoulderLeft", ArmLeft)),
                Build("RightArm").At(-1.45f, -1.15f).Into(m_Sockets.RightArm).Child(WeaponArm()),
                Build("HeadBone").At(-0.8f, 0.f).Into(m_Sockets.HeadBone).Child(HeadAndFaces()),
            }),
    });
  }

 private:
  // One index serves the sprite, the draw order and the member's list, so a part is found at the
  // same place in all three. A skin with too few sprites makes at() throw.
  Builder Skin(std::string name, Part part) {
    return Picture(std::move(name), m_Skin.at(part), kDrawOrders[part]).Into(m_Member.SkinParts[part]);
  }

  /// A child of one of the spine's bones, turned back to upright world units.
  Builder Upright(std::string name, Part part) {
    // Undoes the spine for what hangs below: 90 - 90 degrees is 0, and 0.1 times 10 is 1.
    return Skin(std::move(name), part).Angle(-kSpineAngle).Scale(1.f / kSpineUnit);
  }

  // Collects the renderers that are there now, so the prop must be complete when it is passed in.
  // Props start hidden and are not part of the skin.
  Builder Prop(Builder prop) {
    prop.Object()->ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& sprite) { m_Member.Props.push_back(sprite); });
    return prop.Hidden();
  }

  Builder WeaponArm() {
    // The wrist turns the socket 20 degrees up against the arm. The socket's scale also reaches
    // whatever is hung on it later, such as the aiming guides.
    return Upright("ShoulderRight", ArmRight)
        .Child(Build("handR_socket").At(kFist).Angle(kWristAngle).Scale(kWeaponScale).Into(m_Sockets.handR_socket))
        .Child(
            Prop(Picture("PickAxe", "SpriteBase/Crew/Axe", kAxeOrder)).At(kFist).Angle(-40.f).Into(m_Member.PickAxe));
  }

  Builder HeadAndFaces() {
    const Builder ownFace = Build("OwnFace").Children({
        Skin("LeftEye_socket", EyeLeft).At(kLeftEye).Into(m_Sockets.LeftEye_socket),
        Skin("RightEye_socket", EyeRight).At(kRightEye).Into(m_Sockets.RightEye_socket),
        Skin("mouth_socket", Mouth).At(kMouth).Into(m_Sockets.mouth_socket),
    });
    // The order must follow the moods of the animations, which switch these children by index.
    // Only the member's own face is visible at first.
    const Builder faces =
        Build("Faces").Children({ownFace, Prop(Face("Scared")), Prop(Face("KnockedOut")), Prop(Face("Cheer"))});
    return Upright("Head", Head)
        .Child(Skin("Hat", Hat))
        .Child(Build("head_socket").At(0.f, 0.22f).Into(m_Sockets.head_socket).Child(faces));
  }

  CrewMember& m_Member;
  CrewMember::Sockets& m_Sockets;
  const std::vector<Sprite> m_Skin = CrewSkinSprites(kDefaultAvatar);
};

}  // namespace

// "Scared" gives the sprites ScaredEye, used for both eyes, and ScaredMouth.
Builder Face(const std::string& mood) {
  const Sprite eye = "SpriteBase/Crew/" + mood + "Eye";
  return Build(mood + "Face")
      .Child(Picture("LeftEye", eye, kDrawOrders[EyeLeft]).At(kLeftEye))
      .Child(Picture("RightEye", eye, kDrawOrders[EyeRight]).At(kRightEye))
      .Child(Picture("Mouth", "SpriteBase/Crew/" + mood + "Mouth", kDrawOrders[Mouth]).At(kMouth));
}

Builder CrewRig(CrewMember& member) { return RigBuilder(member).Whole(); }

}  // namespace driftshot
