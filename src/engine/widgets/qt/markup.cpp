/*
 * Splits a text with inline tags into plain text and styled spans. Parse goes from tag to tag, and
 * Append adds the text in between with the styles then in force, while Follow keeps the list of
 * open tags. A tag that is not understood stays in the text as it was written.
 */
#include "engine/widgets/qt/markup.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace coral::ui {
namespace {

// Names and notices come from outside, and must not ask for a texture as large as they like.
constexpr int kMaxSize = 200;

// A tag still in force, with only what it sets itself. The list of them runs from the first opened
// to the last.
struct OpenTag {
  QString name;
  Markup::Style style;
};

// "#rgb", "#rrggbb", "#rrggbbaa" or a name. The texts also write "rrggbb" and "rrggbbaa" without the "#".
QColor ParseColor(const QString& value) {
  static const QRegularExpression kBareDigits("^(?:[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$");
  const QString color = kBareDigits.match(value).hasMatch() ? '#' + value : value;
  const bool has_alpha = color.startsWith('#') && color.size() == 9;
  // QColor reads eight digits with the alpha first, so it is moved to the front: "#11223380"
  // becomes "#80112233".
  return QColor::fromString(has_alpha ? '#' + color.right(2) + color.mid(1, 6) : color);
}

// Nothing for an unknown name or a value that does not fit. A size that is no number reads as 0
// and is refused, while 500 is cut to 200.
std::optional<Markup::Style> Apply(const QString& name, const QString& value) {
  if (name == "b" && value.isEmpty()) return Markup::Style{.bold = true};
  if (name == "size" && value.toInt() > 0) return Markup::Style{.size = std::min(value.toInt(), kMaxSize)};
  if (name == "color" && ParseColor(value).isValid()) return Markup::Style{.color = ParseColor(value)};
  return std::nullopt;
}

// Answers whether the tag is understood.
bool Follow(const QRegularExpressionMatch& tag, std::vector<OpenTag>& open) {
  const QString name = tag.captured("name").toLower();
  const QString value = tag.captured("value");
  if (tag.captured("closing").isEmpty()) {
    const std::optional<Markup::Style> style = Apply(name, value);
    if (style) open.push_back({name, *style});
    return style.has_value();
  }
  const auto innermost = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& it) { return it.name == name; });
  // Tags may close out of order: with "b" and then "color" open, a closing "b" ends only the bold.
  // A closing tag that has a value, or no open partner, is not understood.
  if (innermost == open.rend() || !value.isEmpty()) return false;
  // The base of a reverse iterator is one place past its element, so the next one's base is the
  // element itself.
  open.erase(std::next(innermost).base());
  return true;
}

// Tags opened later win in colour and size, and bold stays on once one of them sets it. Text under
// no open tag gets no span, nor does empty text.
void Append(Markup& markup, QStringView text, const std::vector<OpenTag>& open) {
  Markup::Span span{static_cast<int>(markup.text.size()), static_cast<int>(text.size())};
  markup.text += text;
  for (const auto& [name, style] : open) {
    if (style.color.isValid()) span.style.color = style.color;
    if (style.size > 0) span.style.size = style.size;
    span.style.bold |= style.bold;
  }
  if (!open.empty() && !text.isEmpty()) markup.spans.push_back(span);
}

}  // namespace

Markup Markup::Parse(const QString& source) {
  if (!source.contains('<')) return {source};
  static const QRegularExpression kTag(R"re(<(?<closing>/?)(?<name>[a-zA-Z]+)(?:=["']?(?<value>[#\w]+)["']?)?>)re");
  Markup markup;
  std::vector<OpenTag> open;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& tag : kTag.globalMatch(source)) {
    Append(markup, QStringView(source).sliced(done, tag.capturedStart() - done), open);
    // After a tag that is not understood, the next stretch begins at the tag's own start, so
    // "a<x>b" comes out unchanged.
    done = Follow(tag, open) ? tag.capturedEnd() : tag.capturedStart();
  }
  Append(markup, QStringView(source).sliced(done), open);
  return markup;
}

}  // namespace coral::ui
