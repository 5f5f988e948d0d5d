#include "engine/ui/TextField.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NodeSpec.h"

namespace qv {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

Ref<TextField> focused;

int LengthOf(std::string_view text) { return Count(DecodeUtf8(text)); }

}  // namespace

void TextField::SetText(std::string_view text) {
  const std::string old = text_;
  SetTextWithoutNotify(text);
  if (text_ != old) onValueChanged.Invoke(std::string(text_));
}

void TextField::SetTextWithoutNotify(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  if (characterLimit > 0 && Count(letters) > characterLimit) letters.resize(characterLimit);
  text_ = EncodeUtf8(letters);
  caret_ = IsFocused() ? std::min(caret_, Count(letters)) : Count(letters);
  ShowText();
}

bool TextField::IsFocused() const { return focused.Get() == this; }

void TextField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  if (focused) focused->Unfocus();
  focused = this;
  Input::TakeTextFocus(this);
  MoveCaret(LengthOf(text_));
}

void TextField::Unfocus() {
  if (!IsFocused()) return;
  ReleaseFocus();
  onEndEdit.Invoke(std::string(text_));
}

void TextField::OnPointerClick(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const bool placesCaret = IsFocused() && label;
  Focus();
  if (!placesCaret) return;
  Node& node = *label->GetNode();
  const Vec2 point = Vec2(node.ToLocal(Vec3(event.position, 0))) - node.Rect().LocalRect().min - label->textOffset;
  MoveCaret(LengthOf(std::string_view(text_).substr(0, label->Lines().OffsetAt(point))));
}

void TextField::Awake() {
  if (!label) return;
  TextStyle& style = label->EditStyle();
  style.wrap = style.markup = style.ellipsis = false;
  style.minSize = 0;
  label->GetNode()->GetOrAdd<Mask>();
  if (!caretImage_) {
    Solid(label->color).Named("Caret").At(anchor::kBottomLeft).Into(caretImage_).BuildUnder(*label->GetNode());
  }
  ShowText();
}

void TextField::OnDisable() {
  Control::OnDisable();
  if (IsFocused()) ReleaseFocus();
}

void TextField::Update() {
  if (!IsFocused()) return;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (IsFocused()) Apply(stroke);
  }
  if (!IsInteractable() || ui::WasPressedOutside(*GetNode())) Unfocus();
  ShowCaret();
}

void TextField::ReleaseFocus() {
  focused = nullptr;
  Input::ReleaseTextFocus(this);
  ShowCaret();
}

void TextField::Apply(const Keystroke& stroke) {
  switch (stroke.key) {
    case Key::None:
      return Insert(stroke.text);
    case Key::Backspace:
      return Erase(caret_ - 1);
    case Key::Delete:
      return Erase(caret_);
    case Key::Left:
      return MoveCaret(caret_ - 1);
    case Key::Right:
      return MoveCaret(caret_ + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(LengthOf(text_));
    case Key::Escape:
      return Unfocus();
    case Key::Enter:
      onSubmit.Invoke(std::string(text_));
      return Unfocus();
    default:
      return;
  }
}

void TextField::Insert(std::string_view typed) {
  std::u32string letters = DecodeUtf8(text_);
  for (const char32_t letter : DecodeUtf8(typed)) {
    const bool isFull = characterLimit > 0 && Count(letters) >= characterLimit;
    const bool isControlCode = letter < U' ' || letter == U'\x7f';
    if (!isFull && !isControlCode && (!accepts || accepts(letter))) letters.insert(caret_++, 1, letter);
  }
  caretMovedAt_ = Time::RealNow();
  SetText(EncodeUtf8(letters));
}

void TextField::Erase(int index) {
  std::u32string letters = DecodeUtf8(text_);
  if (!HasIndex(letters, index)) return;
  MoveCaret(index);
  SetText(EncodeUtf8(letters.erase(index, 1)));
}

void TextField::MoveCaret(int index) {
  caret_ = std::clamp(index, 0, LengthOf(text_));
  caretMovedAt_ = Time::RealNow();
}

void TextField::ShowText() {
  if (label) label->SetText(text_);
  if (placeholder) placeholder->SetActive(text_.empty());
  ShowCaret();
}

// A text longer than the field slides so that the caret stays in view.
void TextField::ShowCaret() {
  if (!label || !caretImage_) return;
  caretImage_->SetEnabled(IsFocused() && std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
  float& shift = label->textOffset.x;
  if (!IsFocused()) {
    shift = 0;
    return;
  }
  const float room = label->GetNode()->Rect().Size().x - kCaretWidth;
  const Rect caret = label->Lines().Caret(EncodeUtf8(DecodeUtf8(text_).substr(0, caret_)).size());
  if (label->PreferredWidth() <= room) shift = 0;
  shift = std::max(-caret.min.x, std::min(shift, room - caret.min.x));
  RectTransform& rect = caretImage_->GetNode()->Rect();
  rect.SetAnchoredPosition(caret.min + Vec2(shift, 0));
  rect.SetSizeDelta({kCaretWidth, caret.Height()});
}

}  // namespace qv
