#!/usr/bin/env bash
# Checks the house style: the layout with clang-format (.clang-format) and a small set of
# checks with clang-tidy (.clang-tidy). Prints every finding as file:line and exits
# non-zero when there is one.
#   LINT_FORMAT=0  skips the layout check; LINT_TIDY=0 skips clang-tidy
#   BUILD_DIR      the configured build whose compile database clang-tidy reads (build/test)
#   LINT_JOBS      parallel runs (all cores)
# Mend the layout with `clang-format -i FILE...`.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${BUILD_DIR:-build/test}
JOBS=${LINT_JOBS:-$(nproc)}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
failed=0

if [ "${LINT_FORMAT:-1}" != "0" ]; then
  # The layout file was fitted to clang-format 14 (Debian 12); others lay a few things out differently.
  clang-format --version | grep -q 'version 14\.' ||
    echo "lint: note: $(clang-format --version | head -1) is not clang-format 14; its layout may differ"
  find platform kit game app tests bench tools -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    sort -z |
    xargs -0 -n 40 -P "$JOBS" sh -c '
      # Each place comes with its source line and a caret: keep the place. Any other
      # failure (a faulty .clang-format) is shown whole.
      out=$(clang-format --dry-run -Werror "$@" 2>&1) ||
        { printf "%s\n" "$out" | grep --line-buffered ": error: " || printf "%s\n" "$out"; }' _ > "$TMP/format.txt" || true
  if [ -s "$TMP/format.txt" ]; then
    sort -u -t: -k1,1 -k2,2n "$TMP/format.txt" |
      sed 's/:[0-9]*: error: code should be clang-formatted.*/: not in the house layout/' > "$TMP/places.txt"
    cat "$TMP/places.txt"
    echo "lint: $(wc -l < "$TMP/places.txt") lines in $(cut -d: -f1 "$TMP/places.txt" | sort -u | wc -l) files" \
      "differ from .clang-format; mend them with clang-format -i FILE"
    failed=1
  fi
fi

if [ "${LINT_TIDY:-1}" != "0" ]; then
  if [ ! -f "$BUILD/compile_commands.json" ]; then
    echo "lint: $BUILD/compile_commands.json is missing: configure the build first (scripts/test.sh does)"
    exit 2
  fi
  # clang cannot read the compiler's precompiled headers: the database clang-tidy reads
  # includes a copy of each header's source (away from its compiled form) instead.
  mkdir -p "$BUILD/lint"
  python3 - "$BUILD/compile_commands.json" "$BUILD/lint/compile_commands.json" "$ROOT" \
    > "$TMP/sources.txt" <<'PY'
import json, os, shlex, sys
source, target, root = sys.argv[1:]
keep_dirs = ("platform/", "kit/", "game/", "app/")
copies = {}
def source_of(pch):
    if pch not in copies:
        copies[pch] = os.path.join(os.path.dirname(target), "pch%d.hxx" % len(copies))
        with open(pch) as f, open(copies[pch], "w") as out:
            out.write(f.read())
    return copies[pch]
entries = []
for e in json.load(open(source)):
    args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            out += ["-include", source_of(os.path.join(e["directory"], args[i + 1]))]
            i += 2
            continue
        if a not in ("-Winvalid-pch", "-Werror"):
            out.append(a)
        i += 1
    entries.append({"directory": e["directory"], "file": e["file"], "arguments": out})
    rel = os.path.relpath(os.path.join(e["directory"], e["file"]), root)
    if rel.startswith(keep_dirs):
        print(os.path.join(root, rel))
json.dump(entries, open(target, "w"), indent=1)
PY
  FILTER="^$(printf '%s' "$ROOT" | sed 's/[][\.*^$+?(){}|]/\\&/g')/(platform|kit|game|app)/"
  mkdir -p "$TMP/tidy"
  sort -u "$TMP/sources.txt" | xargs -P "$JOBS" -I{} sh -c '
      out="$1/$(printf "%s" "$4" | tr "/" "_")"
      clang-tidy -p "$2" --quiet --header-filter="$3" --extra-arg=-Wno-unknown-warning-option "$4" \
        > "$out.txt" 2> "$out.err" || echo "$4" > "$out.failed"' _ "$TMP/tidy" "$BUILD/lint" "$FILTER" {}
  FINDING='^[^ ].*:[0-9]+:[0-9]+: (warning|error): '
  # A header's findings come once per file that includes it.
  cat "$TMP"/tidy/*.txt 2>/dev/null | grep -E "$FINDING" | sed "s|^$ROOT/||" | sort -u > "$TMP/tidy.txt" || true
  if [ -s "$TMP/tidy.txt" ]; then
    cat "$TMP/tidy.txt"
    echo "lint: clang-tidy has $(wc -l < "$TMP/tidy.txt") findings"
    failed=1
  fi
  for f in "$TMP"/tidy/*.failed; do
    [ -e "$f" ] || continue
    failed=1
    if ! grep -qE "$FINDING" "${f%.failed}.txt"; then
      echo "lint: clang-tidy failed on $(cat "$f"):"
      cat "${f%.failed}.txt" "${f%.failed}.err"
    fi
  done
fi

exit $failed
