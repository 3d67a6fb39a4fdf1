#include "platform/desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>
#include <algorithm>

#include "platform/qt_text.h"

namespace coral {
namespace {

QClipboard* FindClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

void SetClipboardText(std::string_view text) {
  if (QClipboard* clipboard = FindClipboard()) clipboard->setText(ToQString(text));
}

bool IsWebAddress(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == '\x7F'; })) return false;
  const QUrl url(ToQString(text));
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool StartProgram(std::string_view program, const std::vector<std::string>& arguments) {
  QStringList words;
  for (const std::string& argument : arguments) words.push_back(ToQString(argument));
  return QProcess::startDetached(ToQString(program), words);
}

}  // namespace coral
