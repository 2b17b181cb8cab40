#!/usr/bin/env python3
"""Bakes one folder of SVG sprites into an atlas PNG and its JSON metadata.

usage: bake_atlas.py SRC_DIR OUT_DIR [--name ATLAS] [--padding PX] [--max-size PX]
                     [--split FAMILIES_JSON --prefabs DIR --anim DIR]

Every SVG in SRC_DIR is one sprite named after its file. The sprites are packed with a skyline
packer, nested into one atlas SVG (ids prefixed per sprite so they cannot collide) and rendered
once by rsvg-convert, so the script needs nothing beyond Python's standard library and librsvg.
Pivots and nine-slice borders come from SRC_DIR/sprites.json (see content/art/README.md).
With --split the folder becomes one atlas per screen family (split_families.py), so a window
loads only the interface pictures of the screens it shows.

An atlas's height is a multiple of 8 px, so the front end can load it at any scale of eighths
with every sprite edge on a whole texel.
"""

import argparse
import fnmatch
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
PIXELS_PER_UNIT = 100
NAMED_PIVOTS = {
    "center": [0.5, 0.5],
    "bottom": [0.5, 0.0],
    "top": [0.5, 1.0],
    "left": [0.0, 0.5],
    "right": [1.0, 0.5],
    "bottomleft": [0.0, 0.0],
    "bottomright": [1.0, 0.0],
    "topleft": [0.0, 1.0],
    "topright": [1.0, 1.0],
}

ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)


def fail(msg):
    print("atlas-baker: " + msg, file=sys.stderr)
    sys.exit(1)


def parse_length(text):
    if text is None:
        return None
    m = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", text)
    return float(m.group(1)) if m else None


def sprite_size(root, path):
    w, h = parse_length(root.get("width")), parse_length(root.get("height"))
    if w is None or h is None:
        vb = root.get("viewBox")
        if not vb:
            fail(f"{path}: needs width and height (art px) or a viewBox")
        parts = [float(p) for p in re.split(r"[ ,]+", vb.strip())]
        w, h = parts[2], parts[3]
    return int(round(w)), int(round(h))


def load_settings(src_dir):
    path = os.path.join(src_dir, "sprites.json")
    if not os.path.exists(path):
        return {}, {}
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        fail(f"{path}: {e}")
    return data.get("default", {}), data.get("sprites", {})


def pivot_value(value, where):
    if isinstance(value, str):
        if value not in NAMED_PIVOTS:
            fail(f"{where}: unknown pivot \"{value}\"")
        return NAMED_PIVOTS[value]
    if isinstance(value, list) and len(value) == 2:
        return [float(value[0]), float(value[1])]
    fail(f"{where}: a pivot is a name or [x, y] from the lower left, 0..1")


def settings_for(name, default, sprites):
    """Exact name first, then the first matching pattern in file order, then the default."""
    merged = dict(default)
    if name in sprites:
        merged.update(sprites[name])
    else:
        for pattern, s in sprites.items():
            if any(ch in pattern for ch in "*?[") and fnmatch.fnmatchcase(name, pattern):
                merged.update(s)
                break
    return merged


class Skyline:
    """Bottom-left skyline packer over a fixed-width bin of growing height."""

    def __init__(self, width):
        self.width = width
        self.nodes = [[0, 0, width]]  # x, y, width
        self.height = 0

    def _fit(self, i, w):
        x = self.nodes[i][0]
        if x + w > self.width:
            return None
        y, left, j = 0, w, i
        while left > 0:
            y = max(y, self.nodes[j][1])
            left -= self.nodes[j][2]
            j += 1
        return y

    def insert(self, w, h):
        best = None
        for i in range(len(self.nodes)):
            y = self._fit(i, w)
            if y is None:
                continue
            key = (y + h, self.nodes[i][2])
            if best is None or key < best[0]:
                best = (key, i, y)
        if best is None:
            return None
        _, i, y = best
        x = self.nodes[i][0]
        self.nodes.insert(i, [x, y + h, w])
        j = i + 1
        while j < len(self.nodes):
            prev_end = self.nodes[j - 1][0] + self.nodes[j - 1][2]
            node = self.nodes[j]
            if node[0] >= prev_end:
                break
            shrink = prev_end - node[0]
            node[0] += shrink
            node[2] -= shrink
            if node[2] <= 0:
                del self.nodes[j]
            else:
                break
        merged = [self.nodes[0]]
        for node in self.nodes[1:]:
            if node[1] == merged[-1][1]:
                merged[-1][2] += node[2]
            else:
                merged.append(node)
        self.nodes = merged
        self.height = max(self.height, y + h)
        return x, y


def pack(sizes, padding, max_size):
    """Places (w, h) boxes; tries power-of-two widths and keeps the smallest area."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    widest = max((w for w, _ in sizes), default=1) + padding * 2
    best = None
    width = 64
    while width <= max_size:
        if width >= widest:
            sky = Skyline(width)
            places = [None] * len(sizes)
            ok = True
            for i in order:
                w, h = sizes[i]
                p = sky.insert(w + padding * 2, h + padding * 2)
                if p is None:
                    ok = False
                    break
                places[i] = (p[0] + padding, p[1] + padding)
            if ok and sky.height <= max_size:
                area = width * sky.height
                if best is None or area < best[0]:
                    best = (area, width, sky.height, places)
        width *= 2
    if best is None:
        fail(f"the sprites do not fit in {max_size}x{max_size}")
    return best[1], max((best[2] + 7) // 8 * 8, 8), best[3]


def prefix_classes(root, prefix):
    """Scopes class names to their sprite: a <style> applies to the whole atlas document."""
    for el in root.iter():
        if el.get("class"):
            el.set("class", " ".join(prefix + c for c in el.get("class").split()))
        if el.tag == f"{{{SVG_NS}}}style" and el.text:
            # Rewrite selectors only, never the declarations inside the braces.
            parts = re.split(r"(\{[^}]*\})", el.text)
            el.text = "".join(p if p.startswith("{") else
                              re.sub(r"\.([A-Za-z_][\w-]*)", lambda m: "." + prefix + m.group(1), p)
                              for p in parts)


def prefix_ids(root, prefix):
    """Makes every id unique to its sprite and rewrites the references to it."""
    prefix_classes(root, prefix)
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    if not ids:
        return

    def fix_refs(text):
        return re.sub(r"url\(\s*#([^)\s]+)\s*\)",
                      lambda m: f"url(#{prefix}{m.group(1)})" if m.group(1) in ids else m.group(0),
                      text)

    href_keys = ("href", f"{{{XLINK_NS}}}href")
    for el in root.iter():
        if el.get("id"):
            el.set("id", prefix + el.get("id"))
        for key, value in list(el.attrib.items()):
            if key in href_keys and value.startswith("#") and value[1:] in ids:
                el.set(key, "#" + prefix + value[1:])
            elif "url(" in value:
                el.set(key, fix_refs(value))
        if el.tag == f"{{{SVG_NS}}}style" and el.text:
            el.text = fix_refs(el.text)


def extrude(atlas, root, sprite, rect, padding):
    """Repeats a sprite's edge into its padding: a filtered sample at the edge then blends with
    the sprite's own edge pixels, not with transparency, so tiles (floors, walls) and sliced
    panels show no seam at any scale. Each of the eight strips around the sprite gets a copy
    shifted by the padding, clipped to the strip."""
    if padding <= 0:
        return
    x, y, w, h = rect
    rid = sprite + "__atlas_sprite"
    root.set("id", rid)
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if dx == 0 and dy == 0:
                continue
            sx = x - padding if dx < 0 else (x + w if dx > 0 else x)
            sw = padding if dx else w
            sy = y - padding if dy < 0 else (y + h if dy > 0 else y)
            sh = padding if dy else h
            cid = "%s__pad_%d_%d" % (sprite, dx + 1, dy + 1)
            clip = ET.SubElement(atlas, f"{{{SVG_NS}}}clipPath", {"id": cid})
            ET.SubElement(clip, f"{{{SVG_NS}}}rect",
                          {"x": str(sx), "y": str(sy), "width": str(sw), "height": str(sh)})
            ET.SubElement(atlas, f"{{{SVG_NS}}}use",
                          {f"{{{XLINK_NS}}}href": "#" + rid, "clip-path": "url(#%s)" % cid,
                           "transform": "translate(%d %d)" % (dx * padding, dy * padding)})


def bake(src_dir, out_dir, name, padding, max_size, only=None):
    files = sorted(f for f in os.listdir(src_dir)
                   if f.endswith(".svg") and (only is None or f[:-4] in only))
    if not files and only is None:
        fail(f"{src_dir}: no SVG files")
    default, per_sprite = load_settings(src_dir)
    sprites = []
    for f in files:
        path = os.path.join(src_dir, f)
        try:
            root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as e:
            fail(f"{path}: {e}")
        if root.tag != f"{{{SVG_NS}}}svg":
            fail(f"{path}: not an SVG document")
        sprites.append((f[:-4], root, sprite_size(root, path)))

    if sprites:
        width, height, places = pack([s[2] for s in sprites], padding, max_size)
    else:  # a family with nothing of its own: an empty atlas keeps the set of files fixed
        width, height, places = 8, 8, []

    atlas = ET.Element(f"{{{SVG_NS}}}svg",
                       {"width": str(width), "height": str(height),
                        "viewBox": f"0 0 {width} {height}"})
    meta = {"atlas": name, "image": name + ".png", "width": width, "height": height,
            "pixelsPerUnit": PIXELS_PER_UNIT, "sprites": {}}
    for (sprite, root, (w, h)), (x, y) in zip(sprites, places):
        prefix_ids(root, sprite + "__")
        if not root.get("viewBox"):
            root.set("viewBox", f"0 0 {w} {h}")
        root.set("x", str(x))
        root.set("y", str(y))
        root.set("width", str(w))
        root.set("height", str(h))
        atlas.append(root)
        extrude(atlas, root, sprite, (x, y, w, h), padding)
        s = settings_for(sprite, default, per_sprite)
        entry = {"x": x, "y": y, "w": w, "h": h,
                 "pivot": pivot_value(s.get("pivot", "center"), f"{sprite}: pivot"),
                 "size": [w / PIXELS_PER_UNIT, h / PIXELS_PER_UNIT]}
        if "border" in s:
            b = s["border"]
            if not (isinstance(b, list) and len(b) == 4):
                fail(f"{sprite}: a border is [left, bottom, right, top] in art px")
            entry["border"] = b
        meta["sprites"][sprite] = entry

    os.makedirs(out_dir, exist_ok=True)
    png = os.path.join(out_dir, name + ".png")
    with tempfile.NamedTemporaryFile("wb", suffix=".svg", dir=out_dir, delete=False) as tmp:
        tmp.write(ET.tostring(atlas, encoding="utf-8", xml_declaration=True))
        svg_path = tmp.name
    try:
        r = subprocess.run(["rsvg-convert", "-f", "png", "-o", png + ".tmp", svg_path],
                           capture_output=True, text=True)
        if r.returncode != 0:
            fail(f"rsvg-convert failed for {name}: {r.stderr.strip()}")
        os.replace(png + ".tmp", png)
    except FileNotFoundError:
        fail("rsvg-convert not found (Debian package librsvg2-bin)")
    finally:
        os.unlink(svg_path)
    tmp_json = os.path.join(out_dir, name + ".json.tmp")
    with open(tmp_json, "w", encoding="utf-8") as f:
        json.dump(meta, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(tmp_json, os.path.join(out_dir, name + ".json"))
    print(f"atlas-baker: {name}: {len(sprites)} sprites, {width}x{height}")


def main():
    ap = argparse.ArgumentParser(description="Bake SVG sprites into an atlas PNG + JSON.")
    ap.add_argument("src_dir")
    ap.add_argument("out_dir")
    ap.add_argument("--name", help="atlas name (default: the source folder's name)")
    ap.add_argument("--padding", type=int, default=2, help="px around each sprite, filled with its own edge")
    ap.add_argument("--max-size", type=int, default=4096)
    ap.add_argument("--split", metavar="FAMILIES_JSON",
                    help="one atlas per screen family named in this file (split_families.py)")
    ap.add_argument("--prefabs", help="with --split: the prefab folder")
    ap.add_argument("--anim", help="with --split: the skeleton folder")
    a = ap.parse_args()
    if a.split:
        if not a.prefabs or not a.anim:
            fail("--split needs --prefabs and --anim")
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import split_families
        for group, sprites in split_families.groups(a.src_dir, a.split, a.prefabs,
                                                    a.anim).items():
            bake(a.src_dir, a.out_dir, group, a.padding, a.max_size, set(sprites))
        return
    name = a.name or os.path.basename(os.path.normpath(a.src_dir))
    bake(a.src_dir, a.out_dir, name, a.padding, a.max_size)


if __name__ == "__main__":
    main()
