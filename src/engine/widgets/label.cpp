/*
 * Passes the label's settings and measurements through to its node's properties. Nothing is
 * cached, so each call reads the present value.
 */
#include "engine/widgets/label.h"

#include "engine/widgets/properties.h"

namespace coral::ui {

std::string Label::Text() const { return Properties(*this).Text("text"); }
void Label::SetText(std::string_view text) { Properties(*this).SetText("text", text); }
std::string Label::PlainText() const { return Properties(*this).Text("plainText"); }

// The property is read as a float and its fraction dropped: 23.6 gives 23.
int Label::FontSize() const { return static_cast<int>(Properties(*this).Number("size")); }
void Label::SetFontSize(int size) { Properties(*this).SetNumber("size", size); }

float Label::PreferredWidth() const { return Properties(*this).Number("implicitWidth"); }
float Label::PreferredHeight() const { return Properties(*this).Number("implicitHeight"); }
bool Label::Overflows() const { return Properties(*this).Flag("overflows"); }

}  // namespace coral::ui
