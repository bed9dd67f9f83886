/*
 * Edits a string at a caret counted in characters and mirrors it in a label. While editing, Update
 * feeds key input to TakeKeys, whose changes pass through SetText, so listeners hear of each one.
 * ShowCaret runs every frame to blink the caret and place it by the label's layout.
 */
#include "engine/ui/TextField.hpp"

#include <limits>

#include "engine/input/Input.hpp"
#include "engine/text/Font.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/timing/Time.hpp"
#include "engine/ui/Ui.hpp"

namespace driftshot {
namespace {

constexpr float kCaretWidth = 3.f;
constexpr float kBlinkSeconds = 1.f;
constexpr int kAnyLength = std::numeric_limits<int>::max();

// Works out a byte range, since one UTF-8 character may take several bytes.
void EraseCharacter(std::string& text, int character) {
  const std::size_t start = ByteOfCharacter(text, character);
  text.erase(start, ByteOfCharacter(text, character + 1) - start);
}

}  // namespace

void TextField::SetText(std::string text) {
  if (text == m_Text) return;
  SetTextWithoutNotify(std::move(text));
  // Listeners get a copy, so one that sets the text again does not alter the argument under the
  // others.
  onValueChanged.Invoke(std::string(m_Text));
}

void TextField::SetTextWithoutNotify(std::string text) {
  m_Text = std::move(text);
  // A shorter text may end before the caret.
  m_CaretIndex = std::min(m_CaretIndex, CountCharacters(m_Text));
  ShowText();
}

void TextField::BeginEditing() {
  if (!Responds()) return;
  m_Editing = true;
  MoveCaret(CountCharacters(m_Text));
}

void TextField::EndEditing() {
  if (!std::exchange(m_Editing, false)) return;
  ShowCaret();
}

void TextField::OnPointerClick(const PointerEvent& event) {
  // This puts the caret at the end, so it must precede the placing by pointer below.
  BeginEditing();
  const TextLayout& layout = m_Settings.label->Layout();
  const float x = m_Settings.label->Object().ToLocal(event.worldPosition).x;
  int character = 0;
  // The caret goes to the nearer side of a character: with caret positions 0, 10 and 30, an x of
  // 12 passes the middle at 5 but not the one at 20, giving index 1.
  while (character < layout.CharacterCount() &&
         x > (layout.CaretAt(character).min.x + layout.CaretAt(character + 1).min.x) * 0.5f) {
    ++character;
  }
  MoveCaret(character);
}

void TextField::OnAttached() {
  Control::OnAttached();
  Label& label = *m_Settings.label;
  TextStyle style = label.Style();
  style.richText = style.wrap = false;
  label.SetStyle(style);
  // The caret is a child of the label so that it can be placed from the label's layout, and it
  // lets the pointer through.
  Ui("Caret").With<Image>({.color = style.color, .stopsPointer = false}).Hidden().Into(m_Caret).Spawn({label.Object()});
  ShowText();
}

void TextField::OnDisable() {
  Control::OnDisable();
  m_Editing = false;
}

void TextField::Update() {
  if (m_Editing) {
    // Keys are taken before the checks for ending, so text typed in the same frame as Enter is
    // kept.
    TakeKeys();
    const bool pressedElsewhere = Input::PointerDown() && State() != ControlState::Pressed;
    if (pressedElsewhere || Input::KeyDown(Key::Enter) || Input::BackPressed() || !Responds()) EndEditing();
  }
  ShowCaret();
}

void TextField::TakeKeys() {
  if (!Input::TypedText().empty()) Insert(Input::TypedText());
  if (Input::KeyDown(Key::Left)) MoveCaret(m_CaretIndex - 1);
  if (Input::KeyDown(Key::Right)) MoveCaret(m_CaretIndex + 1);
  if (Input::KeyDown(Key::Home)) MoveCaret(0);
  if (Input::KeyDown(Key::End)) MoveCaret(CountCharacters(m_Text));

  // Backspace is a step left followed by a delete: in "abc" with the caret at 2, it moves to 1 and
  // erases "b". The test is stored because the move changes the index.
  const bool backspace = Input::KeyDown(Key::Backspace) && m_CaretIndex > 0;
  if (backspace) MoveCaret(m_CaretIndex - 1);
  if (backspace || Input::KeyDown(Key::Delete)) {
    std::string text = m_Text;
    EraseCharacter(text, m_CaretIndex);
    SetText(std::move(text));
  }
}

void TextField::Insert(std::string typed) {
  // With a limit of 10 and 8 characters present, 2 more fit.
  const int room = m_Settings.characterLimit > 0 ? m_Settings.characterLimit - CountCharacters(m_Text) : kAnyLength;
  typed = Font::Of(m_Settings.label->Style().weight).TypeableText(typed, room);

  std::string text = m_Text;
  text.insert(ByteOfCharacter(text, m_CaretIndex), typed);
  // Moved before SetText, so that if a listener shortens the text, the caret is clamped last and
  // stays inside it.
  m_CaretIndex += CountCharacters(typed);
  m_BlinkStart = Time::UnscaledNow();
  SetText(std::move(text));
}

void TextField::MoveCaret(int character) {
  // Callers may step one past either end and rely on this clamp.
  m_CaretIndex = std::clamp(character, 0, CountCharacters(m_Text));
  // Restarting the blink keeps the caret lit just after it moves.
  m_BlinkStart = Time::UnscaledNow();
}

void TextField::ShowText() const {
  m_Settings.label->SetText(m_Text);
  if (m_Settings.placeholder) m_Settings.placeholder->SetActive(m_Text.empty());
}

void TextField::ShowCaret() const {
  // Lit for the first half of each period.
  const bool lit = m_Editing && Repeat(Time::UnscaledNow() - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds * 0.5f;
  m_Caret->Object().SetActive(lit);
  if (!lit) return;
  const Rect caret = m_Settings.label->Layout().CaretAt(m_CaretIndex);
  // The layout's caret is in the label's space, so it is converted to an offset from the label's
  // centre.
  const Vec2 offset = caret.Centre() - m_Settings.label->Rectangle().LocalRect().Centre();
  m_Caret->SetPlace(Centre(offset.x, offset.y).Size(kCaretWidth, caret.Height()));
}

}  // namespace driftshot
