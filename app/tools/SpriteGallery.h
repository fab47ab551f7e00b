#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace tools {

// Lays out every sprite of the asset database, page by page, each with its asset name,
// so that the art can be reviewed in one place (the Gallery scene, a developer page of
// the app, not of the engine). NextPage turns the page (the scene's button calls it). A
// page's names show at once, its pictures a few a frame.
class SpriteGallery : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SpriteGallery>& t);
  static constexpr int kPicturesPerFrame = 2;
  void Start() override;
  void Update() override;
  void ShowPage(int page);
  void NextPage();
  int PageCount() const;
  // A page is laid out and every picture of it shown (they come kPicturesPerFrame a frame).
  bool PageComplete() const;
  // The sprite names on a page, in reading order.
  static std::vector<std::string> PageSprites(const std::vector<std::string>& names, int columns, int rows, int page);

  int columns = 6;
  int rows = 3;
  float cellWidth = 200;
  float cellHeight = 190;
  int page = 0;

 private:
  std::vector<platform::SceneObject> cells_;
  std::vector<std::string> cellSprites_;
  std::size_t shown_ = 0;  // cells with their picture
  bool opened_ = false;    // a page was laid out (at Start)
};

}  // namespace tools
