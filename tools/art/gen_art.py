#!/usr/bin/env python3
"""Writes every SVG under assets/art/ (run from anywhere: python3 tools/art/gen_art.py).

The SVGs are the committed sources the build renders; this script is how they
were drawn. Edit the script and run it again rather than editing the SVGs.
Optional arguments: group names or asset-name prefixes to write only some.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402

MODULES = [characters]
try:
    import ui  # noqa: E402
    MODULES.append(ui)
except ImportError:
    pass
try:
    import backgrounds  # noqa: E402
    MODULES.append(backgrounds)
except ImportError:
    pass
import sewing  # noqa: E402

MODULES.append(sewing)
import loading  # noqa: E402
MODULES.append(loading)
import rewards  # noqa: E402
MODULES.append(rewards)
import decorate  # noqa: E402
MODULES.append(decorate)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def main(argv):
    want = argv[1:]
    n = 0
    for m in MODULES:
        for group, doc in m.all_docs():
            if want and not any(doc.name.startswith(w) or group == w for w in want):
                continue
            doc.save(ROOT, group)
            n += 1
    print("wrote %d SVGs under %s" % (n, os.path.normpath(ROOT)))


if __name__ == "__main__":
    main(sys.argv)
