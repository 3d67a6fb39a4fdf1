// Something of which each window has one, made on first use and destroyed with the window.
#pragma once

#include <QQuickWindow>

namespace coral::ui {

template <class T>
T& WindowService(QQuickWindow& window) {
  T* service = window.findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
  return service ? *service : *new T(window);
}

}  // namespace coral::ui
