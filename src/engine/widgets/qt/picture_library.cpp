/*
 * Looks a path up first among the pictures added by hand, then among the files that the engine
 * locates, which are kept under the located name.
 */
#include "engine/widgets/qt/picture_library.h"

#include <QQuickItem>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/qt/conversions.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {

PictureLibrary& PictureLibrary::Get() { return WindowService<PictureLibrary>(*Engine::Get().Root().Item().window()); }

Artwork::Ptr PictureLibrary::Find(std::string_view path) {
  if (const auto added = added_.find(path); added != added_.end()) return added->second;
  const std::optional<std::string> file = Engine::Get().Locate(path);
  if (!file) return nullptr;
  // The reference fills the table's entry in place; one that stays null is tried again at the next
  // call.
  Artwork::Ptr& artwork = files_[*file];
  if (!artwork) artwork = Artwork::FromFile(ToQt(*file));
  return artwork;
}

}  // namespace coral::ui
