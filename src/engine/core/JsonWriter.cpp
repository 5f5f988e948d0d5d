/*
 * Writes a value as JSON by walking its type description and appending to one string. Write picks
 * the form by kind, and the composite kinds call it again for what they hold. Commas, line breaks
 * and indentation come from Open, BeginElement, BeginMember and Close, which must be called in
 * that order around the contents; they judge by the last letter written and by the depth.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

using Kind = ValueType::Kind;

class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style) : isIndented_(style == JsonStyle::Indented) {}

  std::string Take() { return std::move(text_); }

  void Write(ValueRef value) {
    switch (value.type->kind) {
      case Kind::Bool:
        return Print(As<bool>(value));
      case Kind::Int:
      case Kind::Enum:
        return Print(As<int>(value));
      case Kind::Int64:
        return Print(As<int64_t>(value));
      case Kind::Float:
        return WriteReal(As<float>(value));
      case Kind::Double:
        return WriteReal(As<double>(value));
      case Kind::Text:
        return WriteText(As<std::string>(value));
      case Kind::Vec2:
        return WriteList(std::vector{As<Vec2>(value).x, As<Vec2>(value).y});
      case Kind::Vec3:
        return WriteList(std::vector{As<Vec3>(value).x, As<Vec3>(value).y, As<Vec3>(value).z});
      case Kind::Flags:
        return WriteList(As<std::vector<bool>>(value));
      case Kind::Color:
        return WriteColor(As<Color>(value));
      case Kind::Record:
        return WriteRecord(value);
      case Kind::Optional:
        return WriteOptional(value);
      case Kind::List:
      case Kind::Map:
        return WriteContainer(value);
    }
  }

 private:
  template <class T>
  static T& As(ValueRef value) {
    return *static_cast<T*>(value.address);
  }

  void Print(auto value) { fmt::format_to(std::back_inserter(text_), "{}", value); }

  // JSON has no infinities and no not-a-number.
  void WriteReal(auto value) {
    // The search starts at this number, so that a point in earlier text does not count. A whole 3
    // becomes "3.0" and stays recognisable as a real, while "1e+20" is left alone.
    const size_t start = text_.size();
    Print(std::isfinite(value) ? value : 0);
    if (text_.find_first_of(".e", start) == text_.npos) text_ += ".0";
  }

  void WriteText(std::string_view raw) {
    const bool isAscii = std::ranges::all_of(raw, [](unsigned char c) { return c < 0x80; });
    // Text with any byte from 0x80 up is decoded and encoded anew before it is written; plain
    // ASCII is used directly, without a copy.
    const std::string mended = isAscii ? std::string() : EncodeUtf8(DecodeUtf8(raw));
    text_ += '"';
    for (const char c : isAscii ? raw : std::string_view(mended)) {
      if (c == '"' || c == '\\') text_ += '\\';
      if (c >= 0 && c < ' ') {
        text_ += fmt::format("\\u{:04x}", int{c});
      } else {
        text_ += c;
      }
    }
    text_ += '"';
  }

  template <class T>
  void WriteList(const std::vector<T>& list) {
    Open('[');
    // The copy gives ValueRef a real object to point at, which an element of a std::vector<bool>
    // is not.
    for (T element : list) {
      BeginElement();
      Write(ValueRef::Of(element));
    }
    Close(']');
  }

  void WriteColor(Color color) {
    FieldList channels;
    channels.Add("r, g, b, a", color.r, color.g, color.b, color.a);
    WriteRecord(ValueRef::Of(channels));
  }

  void WriteRecord(ValueRef record) {
    FieldList fields;
    record.type->listFields(record.address, fields);
    Open('{');
    for (const Field& field : fields) {
      BeginMember(field.name);
      Write(field.value);
    }
    Close('}');
  }

  void WriteOptional(ValueRef optional) {
    const size_t start = text_.size();
    optional.type->forEach(optional.address, [this](std::string_view, ValueRef value) { Write(value); });
    // Every value writes at least one letter, even an empty text its two quotes, so an unchanged
    // length means that the optional was empty.
    if (text_.size() == start) text_ += "null";
  }

  void WriteContainer(ValueRef container) {
    const bool isMap = container.type->kind == Kind::Map;
    Open(isMap ? '{' : '[');
    container.type->forEach(container.address, [&](std::string_view key, ValueRef element) {
      isMap ? BeginMember(key) : BeginElement();
      Write(element);
    });
    Close(isMap ? '}' : ']');
  }

  void Open(char bracket) {
    text_ += bracket;
    ++depth_;
  }

  void Close(char bracket) {
    // The depth drops first, so that the closing bracket lines up with the line that opened it. An
    // empty container gets no line break and stays "[]" or "{}".
    --depth_;
    if (!IsJustOpened()) BreakLine();
    text_ += bracket;
  }

  void BeginElement() {
    if (!IsJustOpened()) text_ += ',';
    BreakLine();
  }

  void BeginMember(std::string_view name) {
    BeginElement();
    WriteText(name);
    text_ += isIndented_ ? ": " : ":";
  }

  // A text that ends in a bracket cannot be mistaken for an opening, because its closing quote
  // comes after it. There must already be some output, which Open sees to.
  bool IsJustOpened() const { return text_.back() == '[' || text_.back() == '{'; }

  void BreakLine() {
    if (isIndented_) text_.append("\n").append(depth_ * 2, ' ');
  }

  bool isIndented_;
  size_t depth_ = 0;
  std::string text_;
};

}  // namespace

std::string WriteJson(ValueRef value, JsonStyle style) {
  JsonWriter writer(style);
  writer.Write(value);
  return writer.Take();
}

}  // namespace qv
