/*
 * Mends the editor's text in place instead of refusing it, and moves the caret along with each cut
 * before it.
 */
#include "engine/widgets/qt/input_bridge.h"

namespace coral::ui {

QValidator::State InputBridge::validate(QString& text, int& caret) const {
  const auto remove = [&](qsizetype at, int count) {
    text.remove(at, count);
    if (at < caret) caret -= count;
  };
  // Backwards, so that a removal shifts no character still to be checked.
  for (qsizetype i = text.size() - 1; digits_only_ && i >= 0; --i) {
    if (text[i] < u'0' || text[i] > u'9') remove(i, 1);
  }
  while (TooLong(text)) {
    const qsizetype end = caret > 0 ? caret : text.size();
    // An emoji may take two UTF-16 units, which must go together: at a limit of 3, "ab" and such
    // an emoji end as "ab".
    const int count = end > 1 && text[end - 1].isLowSurrogate() ? 2 : 1;
    remove(end - count, count);
  }
  return Acceptable;
}

// A limit of 0 means none.
bool InputBridge::TooLong(const QString& text) const {
  return (character_limit_ > 0 && text.size() > character_limit_) ||
         (byte_limit_ > 0 && text.toUtf8().size() > byte_limit_);
}

}  // namespace coral::ui
