"""The food templates (content/prefabs/foods/food_<id>.json), one per food of the table."""

import json
import os

SYNTHETIC = {"Hamburger": 1, "HotDog": 2, "FangCake": 3, "YuanCake": 4, "MilkyTea": 5}
SPRITE_TYPE = {"MilkyTea": 0, "Hamburger": 1, "HotDog": 2, "FangCake": 3, "YuanCake": 4}
LAYOUTS = {"Hamburger": ["Hamburger_0", "Hamburger_1", "Hamburger_2", "Hamburger_3"],
           "HotDog": ["HotDog_0"], "FangCake": ["FangCake_0"], "YuanCake": ["YuanCake_0"],
           "MilkyTea": ["MilkyTea_0"]}
RAW = {23: ("roubing_", 0, "food_roubing"), 27: ("xiangchang_", 0, "food_xiangchang"),
       68: ("yuan_", 1, "food_yuan"), 69: ("fang_", 1, "food_fang")}
DRINKS = {1: ("kele_", "drink_kele"), 2: ("chengzhi_", "drink_chengzhi"),
          28: ("cz_", "drink_cz"), 29: ("xgz_", "drink_xgz")}
SNACKS = {3: "shutiao_", 4: "shupian_", 5: "jikuai_", 31: "danta_", 32: "ttq_", 33: "njb_"}
# Drawing order of the layers, top first (the first layer is drawn on top).
TOP_FIRST = ["naicha_gai", "mianbao", "binggan", "lanmei", "caomei", "bainaiyou", "heinaiyou",
             "peigen", "zhishi", "shengcai", "zhenzhu", "xiangchang", "xiangchang_mianbao",
             "roubing", "mianbao_di", "yuan", "fang", "naicha"]


# The order bubble's drawing order: a dish shown there keeps its template's layer orders.
BUBBLE_ORDER = 1401


def sprite(name, child="Sprite", order=None):
    renderer = {"type": "SpriteRenderer", "sprite": name, "sortingLayerName": "SceneTable"}
    if order is not None:
        renderer["sortingOrder"] = order
    return {"name": child, "components": [renderer]}


def anim(skeleton):
    return {"name": "Anim", "components": [
        {"type": "SkeletonAnimation", "skeletonDataName": skeleton, "sortingLayer": "SceneTable"}]}


def dish_layers(k, parts, family):
    names = []
    for p in parts:
        layers = k.plain[p]["layers"]
        if p == 20:  # the bun: a burger has a top and a bottom, a hot dog its long bun
            layers = ["xiangchang_mianbao"] if family == "HotDog" else ["mianbao", "mianbao_di"]
        names += layers
    return sorted(names, key=TOP_FIRST.index)


def layered(fid, family, layers, layouts, composite):
    texts = []
    for name in LAYOUTS[family]:
        with open(os.path.join(layouts, name + ".json"), encoding="utf-8") as f:
            texts.append(json.load(f))
    # Laid out for the bubble as the layered picture lays itself out (layer i at order + n - i,
    # the first on top); a hand or a station lays it out again at its own order.
    n = len(layers)
    canvas = {"name": "Canvas", "children": [sprite(name + "_1", name, BUBBLE_ORDER + n - i)
                                             for i, name in enumerate(layers)]}
    picture = {"name": "Picture", "components": [
        {"type": "FoodsSpriteCtrl", "foodType": SPRITE_TYPE[family], "canvas": "Canvas",
         "layerJson": texts}], "children": [canvas]}
    return {"name": "food_%d" % fid, "components": [
        {"type": "SynthesisFoods", "isComposite": composite, "syntheticFoods": SYNTHETIC[family],
         "spritePath": "", "foodSpritePath": "Picture", "id": fid}], "children": [picture]}


def build(k, layouts):
    out = {}
    for fid, food in k.plain.items():
        name = "food_%d" % fid
        if fid in RAW:
            prefix, kind, skeleton = RAW[fid]
            out[fid] = {"name": name, "components": [
                {"type": "RawFoods", "isComposite": True, "foodState": 1, "rawFoodType": kind,
                 "id": fid}], "children": [sprite(prefix + "sheng_1"), anim(skeleton)]}
        elif fid in DRINKS:
            prefix, skeleton = DRINKS[fid]
            out[fid] = {"name": name, "components": [{"type": "DrinksFood", "id": fid}],
                        "children": [sprite(prefix + "1"), anim(skeleton)]}
        elif fid in SNACKS:
            out[fid] = {"name": name, "components": [
                {"type": "StreetFoods", "spriteName": SNACKS[fid], "id": fid}],
                "children": [sprite(SNACKS[fid] + "1")]}
        elif fid == 30:  # the cups' milky tea: not a dish, but drawn in layers like one
            out[fid] = layered(fid, "MilkyTea", dish_layers(k, [30], "MilkyTea"), layouts, False)
        else:  # a part: bun, topping, cream, pearls
            out[fid] = {"name": name, "components": [{"type": "FoodsBase", "id": fid}],
                        "children": [sprite(food["layers"][0] + "_1")]}
    for fid, d in k.dishes.items():
        out[fid] = layered(fid, d.family, dish_layers(k, d.parts, d.family), layouts, True)
    return out
