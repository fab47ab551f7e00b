#!/usr/bin/env bash
# Contact sheets of the rendered sprites, for looking at the art.
#   bash tools/art/contact_sheets.sh [build dir (default build/art)] [output dir (default <build>/contact)]
# Needs ImageMagick (montage, convert). Writes characters.png (layers stacked as the
# game stacks them), faces.png, ui.png, levels.png and backgrounds.png.
set -euo pipefail
B="${1:-build/art}"
S="$B/assets/sprites"
O="${2:-$B/contact}"
mkdir -p "$O/tmp"
BG='#c9c2cc'
for n in 0 1 2 3; do
  convert "$S/char${n}_body.png" "$S/char${n}_eyes_open.png" -composite "$S/char${n}_hair.png" -composite "$O/tmp/stack$n.png"
  convert "$S/char${n}_body.png" "$S/char${n}_eyes_closed.png" -composite "$S/char${n}_hair.png" -composite "$O/tmp/blink$n.png"
  convert "$S/char${n}_face.png" "$S/char${n}_face_eyes_open.png" -composite "$O/tmp/face$n.png"
  convert "$S/char${n}_face.png" "$S/char${n}_face_mask.png" -composite "$S/char${n}_face_eyes_closed.png" -composite "$O/tmp/mask$n.png"
done
montage "$O"/tmp/stack?.png "$O"/tmp/blink?.png "$S"/char?_thumb.png "$S"/char?_hand.png \
  -background "$BG" -geometry 320x320+8+8 -tile 4x4 "$O/characters.png"
montage "$O"/tmp/face?.png "$O"/tmp/mask?.png -background "$BG" -geometry 400x400+8+8 -tile 4x2 "$O/faces.png"
montage $(ls "$S"/ui_*.png "$S"/fx_*.png | grep -v ui_level_) -background "$BG" -geometry 200x200+6+6 -tile 8x "$O/ui.png"
montage "$S"/ui_level_*.png -background "$BG" -geometry +6+6 -tile 5x "$O/levels.png"
montage "$S"/bg_*.png -background "$BG" -geometry 780x360+4+4 -tile 2x "$O/backgrounds.png"
rm -rf "$O/tmp"
echo "contact sheets in $O"
