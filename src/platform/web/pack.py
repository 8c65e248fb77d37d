#!/usr/bin/env python3
"""Packs the game's files for the browser build (cmake/Web.cmake runs it).

Two packages, made with emscripten's file packager:
  paperdoll-start  what the game needs before its first frame: layouts, texts, catalogue,
                   animations, sounds, the fonts, the atlas manifest and the pages of the
                   groups the first screens draw from (--start-groups)
  paperdoll-pages  every other atlas page, fetched while the first screens show
The quick .pdpage copies are shipped, not the PNGs: smaller once compressed and read without
decoding. In the browser's file system the game finds /game/assets, /game/baked and the fonts
where the desktop has them.

--gzip DIR writes NAME.gz beside each file the page loads (scripts/web serve sends those).
"""
import argparse
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile


def gzip_folder(folder):
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".gz") or not os.path.isfile(path):
            continue
        if not name.endswith((".js", ".wasm", ".data", ".html")):
            continue
        target = path + ".gz"
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        with open(target + ".tmp", "wb") as f:
            f.write(gzip.compress(data, 9))
        os.replace(target + ".tmp", target)


def pack(packager, name, staging, out):
    data = os.path.join(out, name + ".data")
    loader = os.path.join(out, name + ".js")
    # No preload plugins: the game reads its pictures and sounds itself.
    cmd = [sys.executable, packager, data, "--preload", staging + "@/", "--js-output=" + loader, "--no-node"]
    subprocess.run(cmd, check=True, env={**os.environ, "EMCC_SKIP_SANITY_CHECK": "1"})


def link_or_copy(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    try:
        os.link(src, dst)
    except OSError:
        shutil.copy2(src, dst)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--gzip")
    ap.add_argument("--packager")
    ap.add_argument("--assets")
    ap.add_argument("--baked")
    ap.add_argument("--fonts", nargs="*", default=[])
    ap.add_argument("--start-groups", default="ui")
    ap.add_argument("--out")
    a = ap.parse_args()
    if a.gzip:
        gzip_folder(a.gzip)
        return 0

    manifest = json.load(open(os.path.join(a.baked, "atlas.json")))
    quick = manifest.get("fastPages") or []
    groups = manifest.get("pageGroups") or []
    start_groups = set(a.start_groups.split(","))
    os.makedirs(a.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        start, rest = os.path.join(tmp, "start"), os.path.join(tmp, "pages")
        for sub in ("layouts", "text", "catalogue", "anim"):
            src = os.path.join(a.assets, sub)
            for dirpath, _, files in os.walk(src):
                for f in files:
                    p = os.path.join(dirpath, f)
                    link_or_copy(p, os.path.join(start, "game/assets", os.path.relpath(p, a.assets)))
        audio = os.path.join(a.assets, "audio")
        for f in os.listdir(audio):
            link_or_copy(os.path.join(audio, f), os.path.join(start, "game/assets/audio", f))
        link_or_copy(os.path.join(a.baked, "atlas.json"), os.path.join(start, "game/baked/atlas.json"))
        for font in a.fonts:
            link_or_copy(font, os.path.join(start, "usr/share/fonts/truetype/comfortaa", os.path.basename(font)))
        counts = {"start": 0, "pages": 0}
        for i, page in enumerate(quick):
            group = groups[i] if i < len(groups) else ""
            which = "start" if group in start_groups else "pages"
            link_or_copy(os.path.join(a.baked, page), os.path.join(start if which == "start" else rest, "game/baked", page))
            counts[which] += 1
        os.makedirs(rest, exist_ok=True)
        pack(a.packager, "paperdoll-start", start, a.out)
        pack(a.packager, "paperdoll-pages", rest, a.out)
    print(f"web: {counts['start']} atlas pages start with the game, {counts['pages']} arrive after it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
