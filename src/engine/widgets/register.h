// Makes the widgets known to the engine and to QML.
#pragma once

class QQmlEngine;

namespace coral {

// For each new QML engine, before it loads a template.
void RegisterWidgets(QQmlEngine& qml);

}  // namespace coral
