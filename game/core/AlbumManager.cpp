/*
 * Holds the list of saved pictures and spreads it over a fixed set of frames, one page at a time.
 * Start reads the list once, and ShowPage is the one place that turns the list and the page number
 * into what the frames show; the paging methods change the number and call it. Opening a picture
 * sets open_, which blocks paging and a second opening until ClosePicture resets it. The shared
 * flag ExitPanel::backKeyTaken is taken on opening and given back by Update shortly after closing,
 * or by OnDestroy.
 */
#include "game/core/AlbumManager.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/core/ExitPanel.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/media/Tweens.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/services/album/PictureShelf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// A sprite for a file of the album, known to the asset database under its path.
platform::Sprite SpriteFor(const std::filesystem::path& file, int w, int h) {
  auto& assets = platform::Engine::Current().Assets();
  const std::string name = "album:" + file.string();
  // The path serves as the key, so turning back to a page finds the sprites registered earlier
  // instead of adding them again.
  if (platform::Sprite s = assets.FindSprite(name)) return s;
  return assets.AddSprite(name, w, h, 200.0f, file);
}

// Fits w x h inside box (keeping its shape).
platform::Vec2 Fit(int w, int h, platform::Vec2 box) {
  // A picture without a usable size takes the whole box; this also keeps the divisions below away
  // from zero.
  if (w <= 0 || h <= 0) return box;
  // The smaller ratio wins so that neither side leaves the box: 1600 x 900 in 200 x 113 gives
  // min(0.125, 0.1256), hence 200 x 112.5.
  const float k = std::min(box.x / static_cast<float>(w), box.y / static_cast<float>(h));
  return {static_cast<float>(w) * k, static_cast<float>(h) * k};
}

}  // namespace

void AlbumManager::Reflect(platform::TypeBuilder<AlbumManager>& t) {
  t.Field("frames", &AlbumManager::frames)
      .Field("emptyState", &AlbumManager::emptyState)
      .Field("nextPage", &AlbumManager::nextPage)
      .Field("previousPage", &AlbumManager::previousPage)
      .Field("bigView", &AlbumManager::bigView)
      .Field("bigPhoto", &AlbumManager::bigPhoto)
      .Field("bigCard", &AlbumManager::bigCard)
      .Field("bigPhotoWidth", &AlbumManager::bigPhotoWidth)
      .Field("photoWindow", &AlbumManager::photoWindow)
      .Field("page", &AlbumManager::page)
      .Op("NextPage", &AlbumManager::NextPage)
      .Op("PreviousPage", &AlbumManager::PreviousPage)
      .Op("OpenPicture", &AlbumManager::OpenPicture)
      .Op("ClosePicture", &AlbumManager::ClosePicture);
}

void AlbumManager::Start() {
  pictures_ = platform::PictureShelf::ForEngine(platform::Engine::Current()).List();
  if (bigView) bigView.SetActive(false);
  page = 0;
  ShowPage();
}

int AlbumManager::PageCount() const {
  // A board without frames counts as one per page, which avoids a division by zero.
  const int per = std::max<int>(1, static_cast<int>(frames.size()));
  // Rounds up: 7 pictures on 3 frames make (7 + 2) / 3 = 3 pages. No pictures still make one page,
  // so the clamp in ShowPage has a valid range.
  return std::max(1, (PictureCount() + per - 1) / per);
}

void AlbumManager::ShowPage() {
  const int per = static_cast<int>(frames.size());
  page = std::clamp(page, 0, PageCount() - 1);
  for (int i = 0; i < per; ++i) {
    const platform::SceneObject& frame = frames[static_cast<std::size_t>(i)];
    if (!frame) continue;
    // Index into the whole list: with 4 frames, slot 1 of page 2 is picture 9.
    const int k = page * per + i;
    const bool shown = k < PictureCount();
    frame.SetActive(shown);
    if (!shown) continue;
    const platform::ShelfPicture& p = pictures_[static_cast<std::size_t>(k)];
    platform::SceneObject photo = frame.FindChild("Photo");
    if (!photo) continue;
    if (auto* img = photo.GetComponent<platform::Image>())
      img->sprite = SpriteFor(p.thumbnail, p.thumbWidth, p.thumbHeight);
    if (auto* rt = photo.GetComponent<platform::RectTransform>())
      rt->SetSizeDelta(Fit(p.thumbWidth, p.thumbHeight, photoWindow));
  }
  if (emptyState) emptyState.SetActive(pictures_.empty());
  if (nextPage) nextPage.SetActive(page + 1 < PageCount());
  if (previousPage) previousPage.SetActive(page > 0);
}

void AlbumManager::NextPage() {
  // Paging waits while a picture is large, so the board behind it stays on the page it was opened
  // from.
  if (open_ >= 0 || page + 1 >= PageCount()) return;
  ++page;
  ShowPage();
}

void AlbumManager::PreviousPage() {
  if (open_ >= 0 || page == 0) return;
  --page;
  ShowPage();
}

void AlbumManager::OpenPicture(int slot) {
  const int k = page * static_cast<int>(frames.size()) + slot;
  // k may lie outside the list up to here; the picture is read only after all these checks have
  // passed.
  if (open_ >= 0 || slot < 0 || slot >= static_cast<int>(frames.size()) || k >= PictureCount() || !bigView) return;
  const platform::ShelfPicture& p = pictures_[static_cast<std::size_t>(k)];
  open_ = slot;
  ExitPanel::backKeyTaken = true;
  // Cancels a countdown left by a picture closed just before; otherwise Update would release the
  // back key while this one is open.
  releaseBackKey_ = 0;
  bigView.SetActive(true);
  if (bigPhoto) {
    if (auto* img = bigPhoto.GetComponent<platform::Image>()) img->sprite = SpriteFor(p.picture, p.width, p.height);
    if (auto* rt = bigPhoto.GetComponent<platform::RectTransform>())
      rt->SetSizeDelta(Fit(p.width, p.height, {bigPhotoWidth, bigPhotoWidth * 9.0f / 16.0f}));
  }
  // A soft zoom from about the size of a photo on the board.
  if (const platform::SceneObject& zoomed = bigCard ? bigCard : bigPhoto) {
    // The small scale is set first so that each opening zooms from 0.3, even though the last zoom
    // ended at 1.
    zoomed.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    platform::Tweens::ScaleTo(zoomed, {1, 1, 1}, 0.35f, platform::Curve::EaseOutExpo);
  }
}

void AlbumManager::ClosePicture() {
  if (open_ < 0) return;
  open_ = -1;
  if (bigView) bigView.SetActive(false);
  // The back key that closed the picture must not also open the quit dialog this frame.
  releaseBackKey_ = 2;
}

void AlbumManager::Update() {
  // Returning here keeps the countdown out of the closing frame: the next Update brings 2 down to
  // 1, and the one after that reaches 0 and releases the key.
  if (open_ >= 0 && platform::Input::GetKeyDown(platform::KeyCode::Back)) {
    ClosePicture();
    return;
  }
  if (releaseBackKey_ > 0 && --releaseBackKey_ == 0) ExitPanel::backKeyTaken = false;
}

// The flag is shared beyond this object, so an album destroyed with a picture open or a countdown
// running has to release it here; no later Update would.
void AlbumManager::OnDestroy() {
  if (open_ >= 0 || releaseBackKey_ > 0) ExitPanel::backKeyTaken = false;
}

}  // namespace game
