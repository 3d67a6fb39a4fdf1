// Finds the artwork of a resource path, and reads each file once.
#pragma once

#include <QObject>
#include <map>
#include <string>
#include <string_view>

#include "engine/widgets/qt/artwork.h"

namespace coral::ui {

class PictureLibrary : public QObject {
  Q_OBJECT

 public:
  // That of the running engine.
  static PictureLibrary& Get();
  explicit PictureLibrary(QObject& owner) : QObject(&owner) {}

  // Null when there is none.
  Artwork::Ptr Find(std::string_view path);
  void Add(std::string_view path, Artwork::Ptr artwork) { added_[std::string(path)] = std::move(artwork); }

 private:
  std::map<std::string, Artwork::Ptr, std::less<>> added_;
  // By file and not by path, since what a path means changes with the archives that are mounted.
  std::map<std::string, Artwork::Ptr> files_;
};

}  // namespace coral::ui
