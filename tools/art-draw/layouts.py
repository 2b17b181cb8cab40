"""The layout texts of the layered dishes, from the layer pictures' sizes."""
import json, os
from foods import layer
from lib import SRC

OUTDIR = os.path.join(SRC, "content", "foods", "layers")


def size_of(n):
    a = layer(n, 1)
    return a.w, a.h


def entry(n, x, y):
    w, h = size_of(n)
    return {"x": round(x), "y": round(y), "width": w, "height": h}


def stack(slots, width, overlap=9):
    """slots: bottom to top, each a list of names sharing that slot."""
    skins, y = {}, 0
    for names in slots:
        h = max(size_of(n)[1] for n in names)
        for n in names:
            skins[n] = entry(n, width / 2, y + h / 2)
        y += h - overlap
    return {"size": {"width": width, "height": round(y + overlap)}, "skins": {"default": skins}}


def save(name, data):
    os.makedirs(OUTDIR, exist_ok=True)
    with open(os.path.join(OUTDIR, name + ".json"), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def build():
    tops = ["shengcai", "zhishi", "peigen"]
    for n in range(4):  # layout n: a burger of n + 3 layers
        slots = [["mianbao_di"], ["roubing"]]
        for i in range(n):
            slots.append(tops[i:] if i == n - 1 else [tops[i]])
        slots.append(["mianbao"])
        save("Hamburger_%d" % n, stack(slots, 132))
    # Toppings lie along the sausage, a little higher each (one layout for every hot dog).
    save("HotDog_0", {"size": {"width": 152, "height": 76}, "skins": {"default": {
        "xiangchang_mianbao": entry("xiangchang_mianbao", 76, 31),
        "xiangchang": entry("xiangchang", 76, 28),
        "shengcai": entry("shengcai", 76, 42), "zhishi": entry("zhishi", 76, 48),
        "peigen": entry("peigen", 76, 54)}}})
    for base in ("yuan", "fang"):
        fam = "YuanCake" if base == "yuan" else "FangCake"
        save(fam + "_0", {"size": {"width": 132, "height": 118}, "skins": {"default": {
            base: entry(base, 66, 33), "bainaiyou": entry("bainaiyou", 66, 58),
            "heinaiyou": entry("heinaiyou", 66, 58), "caomei": entry("caomei", 38, 90),
            "lanmei": entry("lanmei", 68, 84), "binggan": entry("binggan", 98, 92)}}})
    save("MilkyTea_0", {"size": {"width": 110, "height": 180}, "skins": {"default": {
        "naicha": entry("naicha", 55, 65), "zhenzhu": entry("zhenzhu", 55, 22),
        "naicha_gai": entry("naicha_gai", 55, 146)}}})
