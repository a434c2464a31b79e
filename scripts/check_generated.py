#!/usr/bin/env python3
"""Fails when content/ differs from what scripts/make_scenes.py and
scripts/make_assets.py make: every file they write is made afresh in a
temporary folder and compared byte for byte with the committed one.

    python3 scripts/check_generated.py
"""

import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPTS = ("make_scenes.py", "make_assets.py")


def main():
    repository = Path(__file__).resolve().parent.parent
    content = repository / "content"
    with tempfile.TemporaryDirectory() as temp:
        made = Path(temp)
        for script in SCRIPTS:
            subprocess.run([sys.executable, "-B", str(repository / "scripts" / script), str(made)],
                           check=True, stdout=subprocess.DEVNULL)
        files = sorted(p.relative_to(made) for p in made.rglob("*") if p.is_file())
        stale = [str(f) for f in files
                 if not (content / f).is_file() or (content / f).read_bytes() != (made / f).read_bytes()]
    if stale:
        print("content/ differs from what the scripts make; run them and commit the result:")
        for f in stale:
            print("  content/" + f)
        return 1
    print(f"generated content: {len(files)} files as the scripts make them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
