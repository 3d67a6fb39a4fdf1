// A compiled QML file, or a `Prefab` inside one, from which nodes are made.
#pragma once

#include <memory>
#include <string>

class QQmlComponent;

namespace coral {

class Node;
class Template;
using TemplatePtr = std::shared_ptr<const Template>;

class Template {
 public:
  // From a file on disk or in a mounted archive (":/..."). Logs why and answers null when it does not compile.
  static TemplatePtr Load(const std::string& file);

  Template(QQmlComponent& component, std::string name, bool owns_component);
  ~Template();

  const std::string& Name() const { return name_; }

  // A new instance, named after the template plus "(Clone)", as the last child of `parent` or else in the active scene.
  Node& Instantiate(Node* parent = nullptr) const;

 private:
  struct Source;
  std::unique_ptr<Source> source_;
  std::string name_;
};

}  // namespace coral
