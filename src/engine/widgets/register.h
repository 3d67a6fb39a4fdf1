// Makes the widgets known to the engine and to QML.
#pragma once

namespace coral {

// Before any QML engine exists: its loader thread reads the types while it works.
void RegisterWidgets();

}  // namespace coral
