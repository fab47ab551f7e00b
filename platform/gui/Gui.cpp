/*
 * Draws labels and buttons at given rectangles through ImGui, without its own layout. BeginPass
 * opens one window over the output and sets the origin added to each rectangle; until EndPass
 * closes it, Label and Button draw into that window, and outside a pass they do nothing. Both
 * share DrawText, which breaks the text into lines and aligns the block. Each drawn button's
 * rectangle is also kept in buttons_ until the next pass begins.
 */
#include "platform/gui/Gui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gui/GuiFonts.h"

namespace platform {
namespace {

// Points into the text that was laid out, so that string must outlive the line.
struct Line {
  const char* begin;
  const char* end;
  float width;
};

ImU32 Packed(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Breaks text into lines: at each "\n", and where a line would pass wrapWidth (<= 0: no
// wrapping). A word longer than the width is cut.
std::vector<Line> Layout(ImFont* font, float size, const std::string& text, float wrapWidth) {
  std::vector<Line> lines;
  const char* p = text.c_str();
  const char* const end = p + text.size();
  const float scale = size / font->FontSize;
  while (true) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* paraEnd = nl ? nl : end;
    const char* q = p;
    // Runs at least once per paragraph, so an empty one still gives a line: "a\n\nb" makes three.
    do {
      const char* brk = paraEnd;
      if (wrapWidth > 0) {
        brk = font->CalcWordWrapPositionA(scale, q, paraEnd, wrapWidth);
        if (brk <= q && q < paraEnd) {
          // Not even one character fits: take one whole UTF-8 character anyway.
          brk = q + 1;
          while (brk < paraEnd && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) ++brk;
        }
      }
      const char* lineEnd = brk;
      while (lineEnd > q && lineEnd[-1] == ' ') --lineEnd;
      // Measured without trailing spaces, so that they do not shift centred or right-aligned text.
      lines.push_back({q, lineEnd, font->CalcTextSizeA(size, 1e9f, 0, q, lineEnd).x});
      // Spaces at the break are skipped, so a wrapped line does not start with them.
      q = brk;
      while (q < paraEnd && *q == ' ') ++q;
    } while (q < paraEnd);
    if (!nl) break;
    p = nl + 1;
  }
  return lines;
}

void DrawText(ImDrawList* dl, ImFont* font, float size, const ImVec2& min, const ImVec2& max, const std::string& text,
              ImU32 colour, GuiAlignment align, bool wrap) {
  if (text.empty() || !font) return;
  const float w = max.x - min.x, h = max.y - min.y;
  auto lines = Layout(font, size, text, wrap ? w : 0);
  const int a = static_cast<int>(align);
  // Reads the alignment as a cell in rows of three, top row first: value 5 gives column 2, row 1,
  // which is right and middle.
  const int column = a % 3, row = a / 3;
  const float blockH = size * static_cast<float>(lines.size());
  // Two lines of size 20 make a block of 40; in a height of 100 the middle row starts 30 down.
  float y = min.y + (row == 0 ? 0 : row == 1 ? (h - blockH) / 2 : h - blockH);
  dl->PushClipRect(min, max, true);
  for (const Line& l : lines) {
    float x = min.x + (column == 0 ? 0 : column == 1 ? (w - l.width) / 2 : w - l.width);
    // Whole-pixel positions keep the glyphs sharp. Empty lines draw nothing but still move y.
    if (l.end > l.begin) dl->AddText(font, size, ImVec2(std::floor(x), std::floor(y)), colour, l.begin, l.end);
    y += size;
  }
  dl->PopClipRect();
}

}  // namespace

void Gui::BeginPass(float originX, float originY, float width, float height) {
  originX_ = originX;
  originY_ = originY;
  width_ = width;
  height_ = height;
  buttons_.clear();
  const ImGuiIO& io = ImGui::GetIO();
  // One transparent window over the whole output holds every panel's items.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##panels", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
  // Begin has read both style values by now, so they can be popped before any item is drawn.
  ImGui::PopStyleVar(2);
  open_ = true;
}

void Gui::EndPass() {
  if (!open_) return;
  ImGui::End();
  open_ = false;
}

void Gui::Label(const Rect& rect, const std::string& text, int fontSize, Color colour, GuiAlignment alignment) {
  if (!open_ || rect.width <= 0 || rect.height <= 0) return;
  // A size of zero or less means the default size.
  const int size = fontSize > 0 ? fontSize : kDefaultFontSize;
  ImVec2 min(originX_ + rect.x, originY_ + rect.y), max(min.x + rect.width, min.y + rect.height);
  DrawText(ImGui::GetWindowDrawList(), fonts_.Get(size), static_cast<float>(size), min, max, text, Packed(colour),
           alignment, true);
}

bool Gui::Button(const Rect& rect, const std::string& caption, int fontSize) {
  // Written as a negated comparison so that NaN sizes are refused as well.
  if (!open_ || !(rect.width >= 1) || !(rect.height >= 1)) return false;
  const int size = fontSize > 0 ? fontSize : kDefaultFontSize;
  ImVec2 min(originX_ + rect.x, originY_ + rect.y), max(min.x + rect.width, min.y + rect.height);
  // The same caption at the same place is the same button from pass to pass.
  ImGui::PushID(caption.c_str());
  // The position joins the caption in the id, so equal captions at different places can act
  // separately.
  ImGui::PushID(static_cast<int>(std::lround(min.x * 7 + min.y * 131)));
  ImGui::SetCursorScreenPos(min);
  const bool pressed = ImGui::InvisibleButton("##button", ImVec2(rect.width, rect.height));
  // Both ask about the last item, so they must directly follow the invisible button.
  const bool held = ImGui::IsItemActive(), hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Held is tested first, since a pressed button is usually hovered too.
  const Color fill = held      ? Color{0.08f, 0.08f, 0.1f, 0.92f}
                     : hovered ? Color{0.3f, 0.3f, 0.34f, 0.88f}
                               : Color{0.18f, 0.18f, 0.2f, 0.82f};
  // A quarter of the shorter side, at most 6: a 100 by 16 button gets 4, a 100 by 40 one gets 6.
  const float rounding = std::min(6.0f, std::min(rect.width, rect.height) / 4);
  dl->AddRectFilled(min, max, Packed(fill), rounding);
  dl->AddRect(min, max, Packed({0.75f, 0.75f, 0.8f, 0.9f}), rounding);
  DrawText(dl, fonts_.Get(size), static_cast<float>(size), min, max, caption, Packed(Color::White()),
           GuiAlignment::MiddleCenter, false);
  // Stored with the pass origin already added, unlike the rectangle passed in.
  buttons_.push_back({min.x, min.y, rect.width, rect.height});
  return pressed;
}

}  // namespace platform
