#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Control.h"

namespace qv {

class Image;
class Label;
struct Keystroke;

/// One line of typed text. A tap gives it the focus; Enter, Escape or a touch elsewhere takes it away.
class TextField : public Control {
 public:
  /// Shows the text, and should fill the room meant for it.
  Ref<Label> label;
  /// Shown while there is no text. May be empty.
  Ref<Node> placeholder;
  /// In characters; 0 sets none.
  int characterLimit = 0;
  /// When set, typed and pasted characters that it refuses are dropped.
  std::function<bool(char32_t)> accepts;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ReleaseFocus();
  void Apply(const Keystroke& stroke);
  void Insert(std::string_view typed);
  void Erase(int index);
  void MoveCaret(int index);
  void ShowText();
  void ShowCaret();

  std::string text_;
  /// In characters.
  int caret_ = 0;
  double caretMovedAt_ = 0;
  Ref<Image> caretImage_;
};

}  // namespace qv
