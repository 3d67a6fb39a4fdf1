// Stands between an input field's editor and its component: it enforces the modes, and passes on what happens.
#pragma once

#include <QValidator>

namespace coral::ui {

class InputBridge : public QValidator {
  Q_OBJECT
  Q_PROPERTY(bool digitsOnly MEMBER digits_only_ NOTIFY modesChanged)
  Q_PROPERTY(int characterLimit MEMBER character_limit_ NOTIFY modesChanged)
  Q_PROPERTY(int byteLimit MEMBER byte_limit_ NOTIFY modesChanged)

 public:
  // Accepts every text, after taking out what the modes forbid. Excess goes from before the caret, where it was typed.
  State validate(QString& text, int& caret) const override;

 Q_SIGNALS:
  void modesChanged();
  void edited();
  void accepted();

 private:
  bool TooLong(const QString& text) const;

  bool digits_only_ = false;
  int character_limit_ = 0;
  int byte_limit_ = 0;
};

}  // namespace coral::ui
