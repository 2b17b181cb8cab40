#!/usr/bin/env python3
"""Writes content/prefabs/ui/UIDecorate.json, the decoration screen: the mission view (four
mission cards, the group's text, the decoration coins), the style view along the bottom edge
(three style cards, the price and confirm buttons, gold and diamond totals) and the notice that
decoration coins are short; and content/prefabs/ui/DecorateBoxReward.json, the decoration box
opening over the main screen. Child names are what the code looks up.

usage: tools/decor-points/make_decorate_screen.py [REPO]
"""
import json
import sys
from pathlib import Path

BROWN = "#4A2E21"


def rect(size, pos=(0, 0), anchor=None):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = anchor
    return r


def image(sprite=None, color=None, hit=True, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not hit:
        c["raycastTarget"] = False
    if aspect:
        c["preserveAspect"] = True
    return c


def text(size, pos, value="", font=40, key=None, color=BROWN, name="Text"):
    comps = [rect(size, pos), {"type": "Text", "text": value, "fontSize": font,
                              "alignment": "MiddleCenter", "color": color}]
    if key:
        comps.append({"type": "GPLocalizedText", "key": key})
    return {"name": name, "components": comps}


def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def button(name, sprite, size, pos, children=None, active=True):
    return node(name, [rect(size, pos), image(sprite), {"type": "Button"}], children, active)


def icon(name, sprite, size, pos, active=True):
    return node(name, [rect(size, pos), image(sprite, hit=False, aspect=True)], active=active)


def bar(name, sprite, pos, plus):
    kids = [icon("Icon", sprite, (80, 80), (-105, 0)), text((160, 70), (10, 0), "0", 40)]
    if plus:
        kids.append(button("PlusBtn", "btn_plus", (70, 70), (125, 0)))
    return node(name, [rect((300, 90), pos), image("bar_currency", hit=False)], kids)


def mission_card(i):
    return node("Task%d" % i, [rect((360, 500)), image("card_bg", hit=False),
                               {"type": "DecorateType"}], [
        icon("Icon", "", (240, 240), (0, 80)),
        text((340, 100), (0, -85), "", 34, name="Title"),
        button("Lock", "btn_green", (250, 100), (0, -195), [
            icon("CoinIcon", "zhuangshibi", (64, 64), (-55, 0)),
            text((110, 70), (35, 0), "1", 46, color="#FFFFFF", name="Coin")]),
        icon("Unlock", "gou", (110, 110), (0, -195), active=False),
        icon("RedPoint", "hongdian", (54, 54), (150, 220), active=False),
    ])


def style_card(i):
    return node("Item%d" % i, [rect((300, 330)), image("zs_card"), {"type": "Button"},
                               {"type": "DecorateItem"}], [
        node("Bg", [rect((300, 330)), image("zs_card", hit=False)]),
        icon("Icon", "", (230, 230), (0, 10)),
        icon("Tj", "tuijian", (90, 90), (110, 130), active=False),
        icon("Owned", "gou", (70, 70), (-110, -130), active=False),
    ])


def screen():
    full = ([0, 0], [1, 1])
    task = node("TaskPanel", [rect((1700, 1080), (0, -20)), image("panel")], [
        node("Title", [rect((900, 150), (0, 520)), image("panel_title", hit=False)],
             [text((800, 100), (0, 8), "", 56, key="decorate_title", color="#FFFFFF")]),
        node("CoinBar", [rect((300, 90), (-600, 400)), image("bar_currency", hit=False)],
             [icon("Icon", "zhuangshibi", (80, 80), (-105, 0)),
              text((160, 70), (10, 0), "0", 44, name="CoinText")]),
        text((1100, 90), (80, 400), "", 44, name="PageText"),
        node("Tasks", [rect((1600, 520), (0, 20)),
                       {"type": "HorizontalLayoutGroup", "spacing": 50,
                        "childAlignment": "MiddleCenter", "childForceExpandWidth": False}],
             [mission_card(i) for i in range(4)]),
        button("ToGameBtn", "btn_start_easy", (440, 140), (0, -420),
               [text((300, 90), (30, 4), "", 48, key="decorate_go_play", color="#FFFFFF")]),
        button("CloseBtn", "btn_close", (120, 120), (800, 500)),
    ])
    detail = node("DetailPanel", [rect((0, 520), (0, 250), ([0, 0], [1, 0])), image("panel")], [
        bar("GoldBar", "jinbi", (-1020, 140), True),
        bar("DiamondBar", "zuanshi", (-1020, 20), True),
        node("Items", [rect((1100, 360), (-120, 0)),
                       {"type": "HorizontalLayoutGroup", "spacing": 40,
                        "childAlignment": "MiddleCenter", "childForceExpandWidth": False}],
             [style_card(i) for i in range(3)]),
        button("ConfirmBtn", "btn_green", (380, 140), (860, 0),
               [text((340, 100), (0, 4), "", 50, key="decorate_confirm", color="#FFFFFF")]),
        button("GoldBtn", "btn_yellow", (380, 140), (860, 0),
               [icon("Icon", "jinbi", (80, 80), (-100, 0)),
                text((200, 100), (40, 4), "0", 50, color="#FFFFFF")], active=False),
        button("DiamondBtn", "btn_blue", (380, 130), (860, 80),
               [icon("Icon", "zuanshi", (80, 80), (-100, 0)),
                text((200, 100), (40, 4), "0", 50, color="#FFFFFF")], active=False),
        button("VideoBtn", "btn_green", (380, 110), (860, -80),
               [icon("Icon", "icon_video", (80, 80), (-110, 0)),
                text((240, 90), (40, 4), "", 40, key="decorate_video", color="#FFFFFF")],
               active=False),
        button("CloseBtn", "btn_close", (110, 110), (1180, 200)),
        icon("ShowImage", "", (200, 200), (0, 300), active=False),
    ], active=False)
    hint = node("HintPanel", [rect((0, 0), anchor=full), image(color="#00000066")], [
        node("Panel", [rect((1000, 520)), image("panel")], [
            icon("Icon", "zhuangshibi", (140, 140), (0, 120)),
            text((860, 200), (0, -40), "", 46, key="decorate_coin_short"),
        ]),
        button("CloseBtn", "btn_close", (110, 110), (460, 220)),
    ], active=False)
    return {"name": "UIDecorate",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                            "sizeDelta": [0, 0]}, {"type": "UIDecorate"}],
            "children": [node("Bg", [rect((0, 0), anchor=full), image(color="#00000080")]),
                         task, detail, hint]}


def reward_panel():
    """The decoration box opening over the main screen (spawned under its reward panel)."""
    def total(name, sprite, x):
        return node(name, [rect((320, 100), (x, 430)), image("bar_currency", hit=False)],
                    [icon("Icon", sprite, (90, 90), (-115, 0)),
                     text((190, 80), (20, 0), "0", 46)])

    def row(name, sprite):
        return node(name, [rect((300, 140)), image(hit=False, color="#00000000")],
                    [icon("Icon", sprite, (120, 120), (-70, 0)),
                     text((170, 100), (80, 0), "0", 60, color="#FFFFFF")], active=False)

    return {"name": "DecorateBoxReward",
            "components": [rect((0, 0), anchor=([0, 0], [1, 1]))],
            "children": [
                total("CurGold", "jinbi", -220), total("CurDiamond", "zuanshi", 220),
                node("Box", [rect((400, 400), (0, -120)),
                             {"type": "SkeletonAnimation", "skeletonDataName": "ui_decorate_box",
                              "loop": False},
                             {"type": "SkeletonGraphic"}]),
                node("Content", [rect((700, 200), (40, 133)),
                                 {"type": "HorizontalLayoutGroup", "spacing": 40,
                                  "childAlignment": "MiddleCenter", "childForceExpandWidth": False}],
                     [row("GoldRow", "jinbi"), row("DiamondRow", "zuanshi")], active=False),
            ]}


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    out = repo / "content/prefabs/ui/UIDecorate.json"
    out.write_text(json.dumps(screen(), indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", out)
    out = repo / "content/prefabs/ui/DecorateBoxReward.json"
    out.write_text(json.dumps(reward_panel(), indent=1, ensure_ascii=False) + "\n",
                   encoding="utf-8")
    print("wrote", out)


if __name__ == "__main__":
    main()
