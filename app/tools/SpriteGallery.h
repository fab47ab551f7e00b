#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace tools {

// Lays out every sprite of the asset database, page by page, each with its asset name,
// so that the art can be reviewed in one place (the Gallery scene, a developer page of
// the app, not of the engine). NextPage turns the page (the scene's button calls it).
class SpriteGallery : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SpriteGallery>& t);
  void Start() override;
  void ShowPage(int page);
  void NextPage();
  int PageCount() const;

  int columns = 6;
  int rows = 3;
  float cellWidth = 200;
  float cellHeight = 190;
  int page = 0;

 private:
  std::vector<platform::SceneObject> cells_;
};

}  // namespace tools
