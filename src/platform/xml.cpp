/*
 * Turns XML text into nested Values by recursive descent over Qt's pull reader, and escapes plain
 * text for use inside XML; a reader error ends the loops at every depth, so ParseXml tests for it
 * once, after the walk.
 */
#include "platform/xml.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "platform/qt_text.h"

namespace coral {
namespace {

constexpr int kMaxDepth = 64;

// Reads up to the end of the element, or of the document, that the reader stands in.
Value ReadContent(QXmlStreamReader& reader, int depth) {
  using Namesakes = std::pair<std::string, ValueList>;
  std::vector<Namesakes> children;
  QString text;
  while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
    // Raising an error makes atEnd true, which unwinds the recursion. The root is read at depth 1,
    // so content inside a 65th nested element is refused.
    if (reader.isDTD() || depth > kMaxDepth) reader.raiseError();
    if (reader.isCharacters()) text += reader.text();
    if (!reader.isStartElement()) continue;
    const std::string name = reader.name().toString().toStdString();
    auto namesakes = std::ranges::find(children, name, &Namesakes::first);
    if (namesakes == children.end()) namesakes = children.emplace(namesakes, name, ValueList());
    namesakes->second.push_back(ReadContent(reader, depth + 1));
  }
  if (children.empty()) return text.toStdString();
  ValueMap map;
  // Children b, b and c holding 1, 2 and 3 give b a list of 1 and 2, and c the bare 3. Text
  // between child elements is dropped.
  for (const auto& [name, values] : children) map.emplace_back(name, values.size() == 1 ? values[0] : Value(values));
  return map;
}

}  // namespace

std::optional<Value> ParseXml(std::string_view text) {
  QXmlStreamReader reader(ToQString(text));
  Value document = ReadContent(reader, 0);
  if (reader.hasError()) return std::nullopt;
  return document;
}

std::string EscapeXml(std::string_view text) { return ToQString(text).toHtmlEscaped().toStdString(); }

}  // namespace coral
