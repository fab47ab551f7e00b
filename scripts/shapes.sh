#!/usr/bin/env bash
# Headless screenshots of the menus (with their banner) and the sewing table and filling
# at the four screen shapes (16:9, 20:9, 16:10, 4:3), into <build>/shots. Uses an
# existing build: BUILD_DIR (default build/test).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build/test}
GAME="$BUILD/app/sleepover"
OUT="$BUILD/shots"
mkdir -p "$OUT"
CHOOSE=$'start Sewing\nwait 0.35\ntap Swatch1\nwait 2.4\n'
FILL="$CHOOSE"
for k in 0 1 2 3; do FILL+="drag Canvas/Table/0 to CutArrow$k steps 2"$'\n'"wait 2.05"$'\n'; done
FILL+=$'wait 0.2\nrub Canvas/Table/1 on Case events 205\n'
for g in 0 1 2 3; do for i in 0 1; do FILL+="drag $g-$i to Slot$g-$i steps 2"$'\n'; done; done
FILL+=$'wait 0.2\n'
for k in 0 1 2; do FILL+="drag Canvas/Table/2 to StitchArrow$k steps 2"$'\n'"wait 2.05"$'\n'; done
for k in 8 7 6; do FILL+="drag Canvas/FillPanel/Basket/Stuffing/$k to Case steps 2"$'\n'; done
FILL+=$'wait 0.5\n'
printf '%s' "$CHOOSE" > "$OUT/table.txt"
printf '%s' "$FILL" > "$OUT/filling.txt"
for shape in 1280x720 1600x720 1280x800 1024x768; do
  for scene in Home Characters Modes; do
    "$GAME" --headless --seed 1 --start "$scene" --frames 150 --window "$shape" --screenshot "$OUT/${scene}_$shape.png" > /dev/null 2>&1
  done
  for step in table filling; do
    "$GAME" --headless --seed 1 --script "$OUT/$step.txt" --window "$shape" --screenshot "$OUT/sewing_${step}_$shape.png" > /dev/null 2>&1
  done
done
echo "screenshots in $OUT"
