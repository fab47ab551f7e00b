#pragma once
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/services/album/ShelfPicture.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The child's album: the saved pillow pictures as framed photos on a cork board, a
// page at a time, newest first. A tap shows one large with a soft zoom; a second tap or
// the back key puts it back. Nothing here changes or deletes a picture.
class AlbumManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<AlbumManager>& t);
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void NextPage();
  void PreviousPage();
  void OpenPicture(int slot);
  void ClosePicture();

  // One frame per place on the board, each with a child "Photo" (an image).
  std::vector<platform::SceneObject> frames;
  // The empty board's card, shown when there is no picture yet.
  platform::SceneObject emptyState;
  platform::SceneObject nextPage;
  platform::SceneObject previousPage;
  // The large view (a dimmed screen that closes on a tap) and its photo.
  platform::SceneObject bigView;
  platform::SceneObject bigPhoto;
  // The mount the photo lies on; it zooms with the photo.
  platform::SceneObject bigCard;
  float bigPhotoWidth = 800;
  // The window of a frame that the photo fills, keeping its shape.
  platform::Vec2 photoWindow{200, 113};

  int page = 0;
  int PictureCount() const { return static_cast<int>(pictures_.size()); }
  int OpenSlot() const { return open_; }

 private:
  void ShowPage();
  int PageCount() const;

  std::vector<platform::ShelfPicture> pictures_;
  int open_ = -1;
  int releaseBackKey_ = 0;
};

}  // namespace game
