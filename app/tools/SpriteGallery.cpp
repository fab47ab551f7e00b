/*
 * Builds a grid of named cells for one page of sprites and adds their pictures over the following
 * frames. ShowPage removes the old cells, makes the new ones and sets shown_ back to 0; Update
 * then moves shown_ forward until each cell has had its turn. cells_ and cellSprites_ run in
 * parallel under that one index, so they must be filled and cleared together. PageSprites picks
 * the names both for the page and for the decoding hint, which keeps the two in step.
 */
#include "app/tools/SpriteGallery.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/PictureHints.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tools {

using platform::Engine;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Text;

void SpriteGallery::Reflect(platform::TypeBuilder<SpriteGallery>& t) {
  // The hint below looks up "columns", "rows" and "page" by these same names, so a rename has to
  // be made in both places.
  t.Field("columns", &SpriteGallery::columns)
      .Field("rows", &SpriteGallery::rows)
      .Field("cellWidth", &SpriteGallery::cellWidth)
      .Field("cellHeight", &SpriteGallery::cellHeight)
      .Field("page", &SpriteGallery::page)
      .Op("ShowPage", &SpriteGallery::ShowPage)
      .Op("NextPage", &SpriteGallery::NextPage)
      .ReadOnly("pageComplete", &SpriteGallery::PageComplete);
  // The page shown at start, decoded ahead while the scene loads.
  platform::PictureHints::Register("SpriteGallery", [](const platform::Json& c, Engine& engine) {
    // A default gallery supplies the fallbacks for a field that the scene leaves out or does not
    // give as an integer.
    const SpriteGallery d;
    auto field = [&](const char* name, int fallback) {
      auto it = c.find(name);
      return it != c.end() && it->is_number_integer() ? it->get<int>() : fallback;
    };
    return PageSprites(engine.Assets().SpriteNames(), field("columns", d.columns), field("rows", d.rows),
                       field("page", d.page));
  });
}

std::vector<std::string> SpriteGallery::PageSprites(const std::vector<std::string>& names, int columns, int rows,
                                                    int page) {
  std::vector<std::string> out;
  const int per = columns * rows;
  if (per <= 0 || page < 0) return out;
  for (int i = 0; i < per; ++i) {
    // With 18 cells a page, page 2 starts at index 36; of 40 names it holds the last four, and the
    // loop stops there. The product is taken in size_t because it could overflow an int.
    const std::size_t index = static_cast<std::size_t>(page) * static_cast<std::size_t>(per) +
                              static_cast<std::size_t>(i);
    if (index >= names.size()) break;
    out.push_back(names[index]);
  }
  return out;
}

int SpriteGallery::PageCount() const {
  int per = columns * rows;
  int n = static_cast<int>(Engine::Current().Assets().SpriteCount());
  // Rounds up: 40 sprites at 18 a page give 57 / 18, so 3 pages. No sprites give 0.
  return per > 0 ? (n + per - 1) / per : 0;
}

void SpriteGallery::Start() { ShowPage(page); }

void SpriteGallery::Update() {
  // A page is mostly full-screen backgrounds: uploaded all in one frame they would
  // freeze it, so they come a few a frame, in reading order (the same frames every run).
  for (int n = 0; n < kPicturesPerFrame && shown_ < cells_.size(); ++n, ++shown_) {
    SceneObject cell = cells_[shown_];
    // A cell that is gone is passed over but still counted, so the page can become complete.
    if (!cell) continue;
    SceneObject pic = SceneObject::Create("picture", cell);
    // In a cell of 200 x 190 the picture gets 176 x 134, raised by 16 to clear the label.
    pic.AddComponent<RectTransform>()->SetSizeDelta({cellWidth - 24, cellHeight - 56});
    pic.GetTransform().SetLocalPosition({0, 16, 0});
    auto* img = pic.AddComponent<Image>();
    img->sprite = Engine::Current().Assets().FindSprite(cellSprites_[shown_]);
    img->preserveAspect = true;
    img->raycastTarget = false;
  }
}

// Before Start there are no cells and 0 >= 0 would hold, hence opened_. An opened page without
// sprites is complete at once.
bool SpriteGallery::PageComplete() const { return opened_ && shown_ >= cells_.size(); }

void SpriteGallery::NextPage() {
  int count = PageCount();
  // The last page wraps to the first. A count of 0 must not reach the remainder.
  ShowPage(count ? (page + 1) % count : 0);
}

void SpriteGallery::ShowPage(int p) {
  for (auto& c : cells_) SceneObject::Destroy(c);
  cells_.clear();
  cellSprites_.clear();
  shown_ = 0;
  opened_ = true;
  page = p;
  const auto names = PageSprites(Engine::Current().Assets().SpriteNames(), columns, rows, p);
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Zero columns give no names, so this never divides by zero.
    int col = i % columns, row = i / columns;
    SceneObject cell = SceneObject::Create("cell " + names[index], Object());
    auto* rt = cell.AddComponent<RectTransform>();
    rt->SetSizeDelta({cellWidth, cellHeight});
    // The grid is centred on its parent: six columns of 200 run from -500 to 500, and the top one
    // of three rows lies at +190.
    float x = (static_cast<float>(col) - static_cast<float>(columns - 1) / 2) * cellWidth;
    float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * cellHeight;
    cell.GetTransform().SetLocalPosition({x, y, 0});
    auto* back = cell.AddComponent<Image>();
    back->color = {1, 1, 1, 0.55f};
    back->raycastTarget = false;

    SceneObject label = SceneObject::Create("label", cell);
    label.AddComponent<RectTransform>()->SetSizeDelta({cellWidth - 8, 36});
    label.GetTransform().SetLocalPosition({0, -cellHeight / 2 + 22, 0});
    auto* text = label.AddComponent<Text>();
    text->text = names[index];
    // A name is one word: it gets smaller rather than break in the middle (an Andika
    // letter is about 0.56 of the font size wide).
    const float fits = (cellWidth - 12) / (0.56f * static_cast<float>(std::max<std::size_t>(names[index].size(), 1)));
    // At a width of 200, a name of 20 letters gets about 16.8. Short names stop at 18, and names
    // beyond 33 letters stay at 10.
    text->fontSize = std::clamp(fits, 10.0f, 18.0f);
    cells_.push_back(cell);
    cellSprites_.push_back(names[index]);
  }
}

}  // namespace tools
