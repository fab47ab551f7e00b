#pragma once
#include <string>
#include <vector>

#include "platform/gui/GuiAlignment.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace platform {

class GuiFonts;

// What test panels draw with, during a GUI pass: labels and buttons at pixel rectangles
// of the game area (origin at its top left, y down; Width() x Height() pixels).
class Gui {
 public:
  static constexpr int kDefaultFontSize = 16;

  explicit Gui(GuiFonts& fonts) : fonts_(fonts) {}

  float Width() const { return width_; }
  float Height() const { return height_; }

  // Text inside the rectangle, wrapped at its width and clipped to it; "\n" breaks a line.
  // A font size of 0 or less means the default.
  void Label(const Rect& rect, const std::string& text, int fontSize = 0, Color colour = Color::White(),
             GuiAlignment alignment = GuiAlignment::UpperLeft);
  // A button with a caption of one or more lines, centred. True in the pass in which it
  // was pressed and released. While the pointer goes down on it, the scene gets nothing.
  bool Button(const Rect& rect, const std::string& caption, int fontSize = 0);

  // Engine use: the GUI layer opens and closes each pass.
  void BeginPass(float originX, float originY, float width, float height);
  void EndPass();
  // The buttons of the last pass, in output pixels.
  const std::vector<Rect>& ButtonRects() const { return buttons_; }

 private:
  GuiFonts& fonts_;
  float originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
  std::vector<Rect> buttons_;
  bool open_ = false;
};

}  // namespace platform
