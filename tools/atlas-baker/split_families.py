#!/usr/bin/env python3
"""Splits an atlas folder's sprites by the screen family that draws them.

usage: split_families.py SRC_DIR FAMILIES_JSON PREFAB_DIR ANIM_DIR

FAMILIES_JSON names the prefabs of each family ({"families": {"level": ["UIGame", ...]}}). A
prefab draws a sprite when any text in it is the sprite's name, or names a skeleton (ANIM_DIR)
whose skins use the sprite. Each sprite goes to <folder>_<family> when the prefabs of one family
alone draw it, to <folder>_shared when several families or any other prefab (a restaurant, a
scene) draw it, and to <folder>_other when no prefab names it (pictures the code picks by name).
A window then holds the interface pictures of the screens it shows, not of every screen.
With "otherPrefabs": "ignore" in FAMILIES_JSON, prefabs outside the families do not count where
a family draws the sprite too (a station's own prefab, placed by one restaurant, is that
restaurant's).

Prints the groups as JSON: {"ui_level": ["btn_pause", ...], ...}, every group present (an empty
list when a family draws nothing of its own).
"""

import glob
import json
import os
import sys


def texts(value, out):
    if isinstance(value, str):
        out.add(value)
    elif isinstance(value, list):
        for v in value:
            texts(v, out)
    elif isinstance(value, dict):
        for v in value.values():
            texts(v, out)
    return out


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f"split-families: {path}: {e}")


def family_names(families_path):
    return list(load_json(families_path)["families"].keys())


def groups(src_dir, families_path, prefab_dir, anim_dir):
    prefix = os.path.basename(os.path.normpath(src_dir))
    table = load_json(families_path)
    ignore_others = table.get("otherPrefabs", "shared") == "ignore"
    family_of = {}
    for family, prefabs in table["families"].items():
        for p in prefabs:
            family_of[p] = family
    skeletons = {os.path.basename(p)[:-5]: texts(load_json(p), set())
                 for p in glob.glob(os.path.join(anim_dir, "*.json"))}
    sprites = sorted(f[:-4] for f in os.listdir(src_dir) if f.endswith(".svg"))
    names = set(sprites)
    drawn_by = {s: set() for s in sprites}
    for path in sorted(glob.glob(os.path.join(prefab_dir, "**", "*.json"), recursive=True)):
        data = load_json(path)
        if not isinstance(data, dict) or "name" not in data:
            continue  # not a prefab
        name = os.path.splitext(os.path.basename(path))[0]
        used = texts(data, set())
        for t in list(used):
            used |= skeletons.get(t, set())
        user = family_of.get(name, "")  # "": a prefab outside the interface families
        for s in used & names:
            drawn_by[s].add(user)
    out = {f"{prefix}_{f}": [] for f in family_names(families_path)}
    out[f"{prefix}_shared"] = []
    out[f"{prefix}_other"] = []
    for s in sprites:
        users = drawn_by[s]
        if ignore_others and len(users) > 1:
            users = users - {""}
        if not users:
            out[f"{prefix}_other"].append(s)
        elif len(users) == 1 and "" not in users:
            out[f"{prefix}_{next(iter(users))}"].append(s)
        else:
            out[f"{prefix}_shared"].append(s)
    return out


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    json.dump(groups(*sys.argv[1:]), sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
