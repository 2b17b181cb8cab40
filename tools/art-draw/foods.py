"""Food pictures: raw, cooked and burnt cookables, drinks, snacks and the dish layers."""
from lib import *

RAW_MEAT, COOKED_MEAT, BURNT = "#E98C8C", "#8A4B2D", "#2E2522"
BUN, SESAME = "#E9A857", "#FFF1C9"


def steam(x, y, n=2, h=26):
    s = ""
    for i in range(n):
        cx = x + (i - (n - 1) / 2) * 22
        d = "M%s %s c-8 -6 8 -12 0 -%s c-8 -6 8 -10 0 -%s" % (cx, y, h / 2, h / 2)
        s += line(d, 9, OUT) + line(d, 5, "#FFFFFF")
    return s


def smoke(x, y, n=2):
    s = ""
    for i in range(n):
        cx = x + (i - (n - 1) / 2) * 26
        d = "M%s %s c-12 -6 10 -14 -2 -20 c-12 -6 12 -12 2 -18" % (cx, y)
        s += line(d, 10, OUT) + line(d, 6, "#9A918C")
    return s


def cracks(pts):
    return "".join(line(p, 3, "#7A6A62") for p in pts)


def herb(x, y):
    return (flat("path", "#7CCB4E", 3, d="M%s %s q10 -16 22 -8 q-10 14 -22 8 Z" % (x, y)) +
            line("M%s %s l14 -6" % (x + 2, y - 1), 2))


def level_star(x, y, r=9):
    return flat("path", "#FFC83D", 2.5, d=star_path(x, y, r, r * 0.45))


def flecks(pts, c="#5E3019"):
    return "".join(el("circle", cx=x, cy=y, r=2.5, fill=c) for x, y in pts)


def patty(state, lv=1):
    w, h = 120, 104
    cx, cy = 60, 70
    if state == "hu":
        d = ("M14 70 l6 -10 l-2 -8 l12 -8 l8 2 l10 -8 l12 4 l12 -4 l10 6 l10 0 l8 10 l-2 8 "
             "l6 10 l-6 10 l2 8 l-12 8 l-10 -2 l-10 6 l-12 -4 l-12 4 l-10 -6 l-10 0 l-6 -10 "
             "l2 -8 Z")
        b = shape("path", BURNT, d=d)
        b += cracks(["M40 62 l10 8 l-4 10", "M70 58 l-6 12 l12 6", "M86 74 l-10 6"])
        b += hl(40, 58, 12, 5) + smoke(60, 40, 3)
        return Art(w, h, b, "burnt patty: charred, cracked edge, smoke curls")
    fill = RAW_MEAT if state == "sheng" else COOKED_MEAT
    b = shape("ellipse", fill, cx=cx, cy=cy, rx=50, ry=28)
    if state == "sheng":
        b += "".join(el("ellipse", cx=x, cy=y, rx=5, ry=3, fill="#F6C1C1")
                     for x, y in ((40, 66), (62, 60), (80, 72), (54, 80), (74, 84)))
        b += hl(38, 56, 16, 7, -15) + hl(76, 58, 6, 3, -15)
    else:
        for k in (-22, 0, 22):
            b += line("M%s %s l24 -22" % (cx + k - 12, cy + 16), 6, "#5E3019")
        b += hl(36, 58, 12, 5, -15) + steam(60, 40, 2)
    if lv >= 2:
        b += el("ellipse", cx=cx, cy=cy, rx=42, ry=21, fill="none", stroke=dark(fill, 0.3),
                stroke_width=2, stroke_dasharray="6 6")
        b += flecks(((48, 74), (66, 66), (84, 66), (36, 72)))
    if lv >= 3:
        b += herb(60, 62) + level_star(100, 54)
    return Art(w, h, b, "patty %s, level %d" % (state, lv))


def sausage(state, lv=1):
    w, h = 130, 96
    if state == "hu":
        d = ("M18 70 l4 -10 l10 -6 l14 2 l12 -6 l16 4 l14 -6 l16 2 l10 8 l2 10 l-6 8 l-12 4 "
             "l-14 -2 l-14 4 l-16 -4 l-14 4 l-14 -4 Z")
        b = shape("path", BURNT, d=d) + cracks(["M46 64 l6 10", "M78 62 l-4 12", "M100 66 l6 8"])
        b += hl(36, 62, 10, 4) + smoke(66, 44, 3)
        return Art(w, h, b, "burnt sausage: charred, cracked, smoke")
    fill = "#F0A2A2" if state == "sheng" else "#B5552E"
    b = shape("rect", fill, x=14, y=52, width=102, height=34, rx=17, transform=None)
    if state == "sheng":
        b += hlbar(30, 58, 56, 7)
        b += line("M18 60 l-8 -6 M112 60 l8 -6", 3)
    else:
        for x in (38, 56, 74, 92):
            b += line("M%s 58 l-8 20" % x, 4, "#7A3318")
        b += hlbar(28, 57, 40, 5) + steam(66, 46, 2)
    if lv >= 2:
        b += flecks(((34, 76), (62, 78), (96, 76)), dark(fill, 0.4))
    if lv >= 3:
        b += herb(58, 56) + level_star(118, 46)
    return Art(w, h, b, "sausage %s, level %d" % (state, lv))


def tin(kind, lv, y0=64):
    """Baking tin of a cake base; the level shows on the tin."""
    col = {1: "#C9D3DB", 2: "#F27C9B", 3: "#FFC83D"}[lv]
    if kind == "yuan":
        b = shape("path", col, d="M12 %d L20 %d Q60 %d 100 %d L108 %d Q60 %d 12 %d Z" % (
            y0, y0 + 40, y0 + 52, y0 + 40, y0, y0 + 12, y0))
        b += el("ellipse", cx=60, cy=y0, rx=48, ry=12, fill=dark(col), stroke=OUT, stroke_width=4)
    else:
        b = shape("path", col, d="M10 %d L16 %d L104 %d L110 %d Z" % (y0, y0 + 44, y0 + 44, y0))
        b += el("rect", x=10, y=y0 - 8, width=100, height=14, rx=4, fill=dark(col), stroke=OUT,
                stroke_width=4)
    if lv >= 2:
        for x in range(28, 100, 14):
            b += line("M%s %s l-2 30" % (x, y0 + 12), 2, dark(col, 0.3))
    if lv >= 3:
        b += level_star(60, y0 + 28, 10)
    return b


def cake_base(kind, state, lv):
    w, h = 120, 124
    y0 = 70
    if state == "sheng":
        top = ("M14 %d Q60 %d 106 %d Q60 %d 14 %d Z" % (y0, y0 - 20, y0, y0 + 18, y0) if kind == "yuan"
               else "M12 %d L108 %d L108 %d L12 %d Z" % (y0 - 6, y0 - 6, y0 + 4, y0 + 4))
        b = tin(kind, lv, y0) + shape("path", "#FFE7B0", sw=3, shadow=None, d=top)
        b += hl(44, y0 - 4, 14, 4, 0) + hl(78, y0 - 2, 5, 2, 0)
        return Art(w, h, b, "%s cake base, raw batter in its tin, level %d" % (kind, lv))
    fill = BUN if state == "shu" else BURNT
    if kind == "yuan":
        dome = "M14 %d Q14 %d 60 %d Q106 %d 106 %d Z" % (y0 + 2, y0 - 46, y0 - 48, y0 - 46, y0 + 2)
    else:
        dome = "M12 %d L12 %d Q12 %d 28 %d L92 %d Q108 %d 108 %d L108 %d Z" % (
            y0 + 2, y0 - 26, y0 - 40, y0 - 40, y0 - 40, y0 - 40, y0 - 26, y0 + 2)
    b = shape("path", fill, d=dome) + tin(kind, lv, y0)
    if state == "shu":
        b += line("M30 %d q30 -10 60 0" % (y0 - 22), 3, dark(BUN, 0.3))
        b += hl(40, y0 - 30, 14, 6) + steam(60, y0 - 52, 2, 20)
    else:
        b += cracks(["M36 %d l10 8 l-4 10" % (y0 - 30), "M72 %d l-6 10 l10 6" % (y0 - 34)])
        b += hl(38, y0 - 30, 10, 4) + smoke(60, y0 - 50, 2)
    return Art(w, h, b, "%s cake base, %s, level %d" % (kind, "baked" if state == "shu" else
                                                        "burnt: charred, cracked, smoke", lv))


DRINK = {"kele": "#6B3A2A", "chengzhi": "#FF9F1C", "cz": "#FFB347", "xgz": "#FF5C6E"}


def drink(kind, lv):
    w, h = 96, 150
    col = DRINK[kind]
    cafe = kind in ("cz", "xgz")
    cup = "M16 46 L80 46 L72 142 L24 142 Z" if not cafe else "M14 46 L82 46 L80 140 L16 140 Z"
    b = el("path", d=cup, fill="#E6F2F6", transform="translate(3 4)")
    b += el("path", d=cup, fill="#FFFFFF", fill_opacity=0.7)
    inner = "M20 62 L76 62 L70 136 L26 136 Z" if not cafe else "M18 62 L78 62 L77 134 L19 134 Z"
    b += flat("path", col, d=inner) + el("path", d="M60 66 L72 66 L66 134 L58 134 Z",
                                         fill=dark(col))
    if kind == "kele":
        b += flat("rect", "#FFFFFF", 2, x=30, y=72, width=16, height=14, rx=3, fill_opacity=0.6)
        b += flat("rect", "#FFFFFF", 2, x=48, y=84, width=14, height=12, rx=3, fill_opacity=0.6)
    if kind == "xgz":
        b += "".join(el("ellipse", cx=x, cy=y, rx=2.5, ry=4, fill="#2E2522")
                     for x, y in ((34, 90), (52, 104), (42, 120), (62, 84), (56, 122)))
    if kind in ("chengzhi", "cz"):
        b += "".join(el("circle", cx=x, cy=y, r=3, fill="#FFD23F") for x, y in ((34, 96), (56, 110), (44, 124)))
    b += el("path", d=cup, fill="none", stroke=OUT, stroke_width=4, stroke_linejoin="round")
    b += hlbar(22, 70, 6, 50)
    band = {1: None, 2: "#FFFFFF", 3: "#FFC83D"}[lv]
    if band:
        b += flat("rect", band, 3, x=18 if not cafe else 16, y=96, width=60 if not cafe else 64,
                  height=14)
        if lv == 3:
            b += level_star(48, 103, 9)
        else:
            b += "".join(el("circle", cx=x, cy=103, r=3, fill="#E8503A") for x in (32, 48, 64))
    # straw through a domed lid: a ready drink
    b += flat("rect", "#E8503A" if not cafe else "#8ED8C0", 3, x=52, y=2, width=10, height=44,
              rx=4, transform="rotate(12 57 24)")
    b += shape("path", "#FFFFFF", d="M10 48 Q10 28 48 26 Q86 28 86 48 Z")
    b += flat("rect", "#E6ECEF", 4, x=6, y=42, width=84, height=12, rx=6)
    if kind == "chengzhi":
        b += flat("path", "#FF9F1C", 3, d="M70 40 A16 16 0 0 1 92 58 Z")
    return Art(w, h, b, "%s, ready: lid and straw, level %d" % (kind, lv))


def snack(kind, lv):
    w, h = 110, 110
    b = ""
    if kind == "shutiao":
        n = {1: 5, 2: 7, 3: 8}[lv]
        for i in range(n):
            x = 26 + i * (58 / (n - 1))
            b += flat("rect", "#FFD23F", 3, x=x - 5, y=14 + (i % 3) * 6, width=10, height=60, rx=3,
                      transform="rotate(%d %d 60)" % ((i - n / 2) * 3, x))
        b += shape("path", "#E8503A", d="M18 54 L92 54 L84 104 L26 104 Z")
        b += line("M34 66 q21 12 42 0", 3, "#FFF3DC")
    elif kind == "shupian":
        b += shape("path", "#2FA39A", d="M10 58 L100 58 Q96 104 55 104 Q14 104 10 58 Z")
        n = {1: 4, 2: 6, 3: 7}[lv]
        for i in range(n):
            x, y = 24 + (i * 13) % 62, 44 + (i % 2) * 8
            b += flat("ellipse", "#F4B63F", 3, cx=x, cy=y, rx=14, ry=9,
                      transform="rotate(%d %d %d)" % (i * 37 % 60 - 30, x, y))
        b += flat("rect", "#2FA39A", 4, x=6, y=54, width=98, height=10, rx=5)
    elif kind == "jikuai":
        b += shape("path", "#FFF3DC", d="M8 66 L102 66 L90 102 L20 102 Z")
        pts = [(32, 58), (56, 54), (80, 58), (44, 40), (68, 40)][:{1: 3, 2: 4, 3: 5}[lv]]
        for x, y in pts:
            b += shape("path", "#D98E3A", d="M%d %d q-16 -2 -12 -14 q6 -12 20 -6 q14 2 10 14 q-4 10 -18 6 Z" % (x, y + 8))
            b += el("circle", cx=x - 2, cy=y, r=2, fill="#F6C27A")
        b += line("M20 76 L90 76", 3, "#E8503A")
    elif kind == "danta":
        b += shape("path", "#E9A857", d="M8 56 L20 96 Q55 108 90 96 L102 56 Z")
        for x in range(18, 98, 12):
            b += line("M%d 60 l4 34" % x, 2, dark("#E9A857", 0.3))
        b += flat("ellipse", "#FFD23F", 4, cx=55, cy=56, rx=46, ry=16)
        spots = [(40, 54), (64, 58), (52, 50)][:lv]
        b += "".join(el("ellipse", cx=x, cy=y, rx=7, ry=4, fill="#C8762F") for x, y in spots)
        b += hl(36, 52, 10, 4, 0)
    elif kind == "ttq":
        b += shape("circle", "#E9A857", cx=55, cy=58, r=42)
        icing = {1: "#F27C9B", 2: "#7B4A36", 3: "#FFB400"}[lv]
        b += flat("path", icing, 3, d="M55 22 q14 0 24 8 q10 4 12 16 q6 12 -2 22 q-2 14 -16 18 q-10 10 -22 4 q-14 4 -24 -6 q-14 -6 -12 -20 q-6 -12 4 -22 q4 -14 18 -16 q8 -6 18 -4 Z")
        b += shape("circle", "#FFF6E6", cx=55, cy=58, r=13, shadow=None)
        sprinkles = ["#FFFFFF", "#8CC8F0", "#FFD23F", "#8ED8C0"]
        for i, (x, y) in enumerate(((34, 44), (70, 36), (80, 62), (40, 74), (62, 82), (30, 60))):
            b += el("rect", x=x, y=y, width=10, height=4, rx=2, fill=sprinkles[i % 4],
                    transform="rotate(%d %d %d)" % (i * 50, x + 5, y + 2))
        b += hl(36, 34, 10, 5)
    elif kind == "njb":
        segs = [(20, 70, 16), (38, 56, 20), (55, 52, 24), (72, 56, 20), (90, 70, 16)]
        for x, y, r in segs[::-1] if False else segs:
            b += shape("ellipse", "#E9A857", cx=x, cy=y, rx=r * 0.7, ry=r)
        b += line("M30 52 l4 20 M48 44 l2 22 M64 44 l-2 22 M80 52 l-4 20", 2, dark("#E9A857", 0.35))
        b += hl(50, 40, 8, 4)
        if lv >= 2:
            b += line("M28 84 q27 10 54 0", 4, "#7B4A36")
    if lv >= 3:
        b += level_star(96, 20, 10)
    return Art(w, h, b, "snack %s, level %d" % (kind, lv))


# ---- layers of the layered dishes: drawn side-on so they stack ----

def layer(name, lv):
    b = ""
    if name == "mianbao":
        w, h = 124, 56
        b = shape("path", BUN, d="M6 50 Q6 6 62 4 Q118 6 118 50 Z")
        n = {1: 5, 2: 8, 3: 8}[lv]
        for i in range(n):
            x, y = 22 + (i * 37) % 82, 18 + (i * 13) % 22
            b += el("ellipse", cx=x, cy=y, rx=4, ry=2.2, fill=SESAME, transform="rotate(%d %d %d)" % (i * 40, x, y))
        b += hl(34, 18, 14, 6)
        if lv == 3:
            b += line("M12 44 Q62 52 112 44", 3, "#C8762F") + level_star(62, 10, 8)
    elif name == "mianbao_di":
        w, h = 120, 30
        b = shape("path", BUN, d="M6 4 L114 4 Q112 26 60 26 Q8 26 6 4 Z")
        b += hlbar(20, 8, 40, 4)
        if lv >= 2:
            b += line("M16 12 Q60 20 104 12", 2, "#C8762F")
    elif name == "roubing":
        w, h = 122, 28
        b = shape("rect", COOKED_MEAT, x=4, y=4, width=112, height=20, rx=10)
        b += "".join(line("M%d 8 l8 12" % x, 3, "#5E3019") for x in range(20, 108, 16))
        if lv >= 2:
            b += flecks(((28, 14), (60, 16), (92, 14)), "#C98A63")
        if lv >= 3:
            b += hlbar(16, 7, 30, 4)
    elif name == "shengcai":
        w, h = 132, 22
        b = shape("path", "#7CCB4E", d="M4 8 q8 10 16 0 q8 10 16 0 q8 10 16 0 q8 10 16 0 q8 10 16 0 q8 10 16 0 q8 10 16 0 q8 10 12 2 L124 4 L4 4 Z")
        if lv >= 2:
            b += line("M14 6 L118 6", 2, "#B6E68F")
    elif name == "zhishi":
        w, h = 124, 30
        b = shape("path", "#FFD23F", d="M4 4 L120 4 L116 10 L98 10 Q96 24 90 24 Q84 24 84 10 L40 10 Q38 20 32 20 Q26 20 26 10 L8 10 Z")
        if lv >= 2:
            b += el("circle", cx=60, cy=7, r=2, fill="#E0A91E") + el("circle", cx=104, cy=7, r=2, fill="#E0A91E")
    elif name == "peigen":
        w, h = 128, 22
        b = shape("path", "#C8553D", d="M4 10 q15 -10 30 0 q15 10 30 0 q15 -10 30 0 q15 10 30 0 l0 8 q-15 -10 -30 0 q-15 10 -30 0 q-15 -10 -30 0 q-15 10 -30 0 Z")
        b += line("M6 13 q15 -10 30 0 q15 10 30 0 q15 -10 30 0 q15 10 28 0", 3, "#F2B5A0")
    elif name == "xiangchang_mianbao":
        w, h = 152, 62
        b = shape("path", dark(BUN, 0.08), d="M10 34 Q10 4 76 4 Q142 4 142 34 Z")
        b += hl(36, 14, 14, 4, 0)
        b += shape("path", BUN, d="M6 30 Q4 58 40 58 L112 58 Q148 58 146 30 Q130 44 76 44 Q22 44 6 30 Z")
        if lv >= 2:
            b += line("M24 52 L128 52", 2, "#C8762F")
        if lv >= 3:
            b += "".join(el("ellipse", cx=x, cy=12, rx=4, ry=2.2, fill=SESAME) for x in (50, 76, 102))
    elif name == "xiangchang":
        w, h = 150, 34
        b = shape("rect", "#B5552E", x=4, y=4, width=138, height=26, rx=13)
        b += "".join(line("M%d 8 l-6 18" % x, 3, "#7A3318") for x in (36, 60, 84, 108))
        b += hlbar(16, 8, 36, 4)
        if lv >= 2:
            b += line("M16 16 l10 -6 l10 6 l10 -6 l10 6 l10 -6 l10 6 l10 -6 l10 6 l10 -6 l10 6 l10 -6 l10 6", 4, "#F4B63F")
    elif name in ("yuan", "fang"):
        w, h = 124, 66
        col = {1: "#F2D39B", 2: "#E9A857", 3: "#F5C7A9"}[lv]
        if name == "yuan":
            b = shape("path", col, d="M6 14 L6 50 Q62 70 118 50 L118 14 Z")
            b += flat("ellipse", light(col), 4, cx=62, cy=14, rx=56, ry=10)
        else:
            b = shape("rect", col, x=6, y=6, width=112, height=54, rx=6)
        b += line("M10 34 Q62 42 114 34" if name == "yuan" else "M10 34 L114 34", 4, "#F27C9B")
        if lv == 3:
            b += "".join(el("circle", cx=x, cy=48, r=4, fill="#FFFFFF") for x in range(22, 110, 16))
    elif name in ("bainaiyou", "heinaiyou"):
        w, h = 130, 40
        col = "#FFFBF2" if name == "bainaiyou" else "#7B4A36"
        b = shape("path", col, d="M4 8 L126 8 L126 16 Q120 34 112 16 Q104 28 94 16 Q86 36 76 16 Q66 28 58 16 Q48 36 40 16 Q30 28 22 16 Q14 34 4 16 Z")
        if lv >= 2:
            b += "".join(flat("circle", col, 3, cx=x, cy=7, r=7) for x in (20, 44, 68, 92, 116))
        if lv >= 3:
            b += "".join(el("circle", cx=x, cy=5, r=2.5, fill="#F27C9B") for x in (20, 68, 116))
    elif name == "caomei":
        w, h = 44, 48
        b = shape("path", "#E8503A", d="M22 44 Q4 30 6 16 Q10 8 22 10 Q34 8 38 16 Q40 30 22 44 Z")
        b += flat("path", "#7CCB4E", 3, d="M12 10 L22 2 L32 10 L22 14 Z")
        b += "".join(el("ellipse", cx=x, cy=y, rx=1.5, ry=2.5, fill="#FFF1C9") for x, y in ((16, 20), (28, 20), (22, 30), (14, 30), (30, 30)))
        if lv >= 2:
            b += hl(14, 18, 4, 2)
    elif name == "lanmei":
        w, h = 58, 36
        for x, y in ((16, 20), (40, 20), (28, 14))[: 2 + (lv >= 2)]:
            b += shape("circle", "#5A6FC8", cx=x, cy=y, r=11)
            b += line("M%d %d l4 0" % (x - 2, y - 5), 2)
    elif name == "binggan":
        w, h = 40, 60
        b = shape("rect", "#E9A857", x=8, y=6, width=22, height=48, rx=4, transform="rotate(10 19 30)")
        b += flat("rect", "#7B4A36", x=8, y=6, width=22, height=18, rx=4, transform="rotate(10 19 30)")
        if lv >= 2:
            b += "".join(el("circle", cx=x, cy=y, r=2, fill="#8ED8C0") for x, y in ((18, 14), (24, 20)))
    elif name == "naicha":
        w, h = 100, 130
        cup = "M10 8 L90 8 L80 124 L20 124 Z"
        b = el("path", d=cup, fill="#E6F2F6", transform="translate(3 4)")
        b += flat("path", "#FFFFFF", d=cup) + flat("path", "#D9A46C", d="M14 26 L86 26 L79 118 L21 118 Z")
        b += el("path", d=cup, fill="none", stroke=OUT, stroke_width=4, stroke_linejoin="round")
        b += hlbar(18, 32, 6, 70)
        band = {1: None, 2: "#8ED8C0", 3: "#F27C9B"}[lv]
        if band:
            b += flat("rect", band, 3, x=14, y=60, width=72, height=14)
        if lv == 3:
            b += level_star(50, 67, 8)
    elif name == "zhenzhu":
        w, h = 70, 28
        for i, (x, y) in enumerate(((12, 18), (26, 14), (40, 18), (54, 14), (20, 8), (48, 8), (34, 6))):
            if i < 5 + lv - 1:
                b += flat("circle", "#3A2A26", 2, cx=x, cy=y, r=7) + el("circle", cx=x - 2, cy=y - 2, r=2, fill="#FFFFFF", fill_opacity=0.5)
    elif name == "naicha_gai":
        w, h = 110, 66
        b = flat("rect", "#8ED8C0", 3, x=56, y=2, width=12, height=44, rx=5, transform="rotate(14 62 24)")
        b += shape("path", "#FFFFFF", d="M12 52 Q12 28 55 26 Q98 28 98 52 Z")
        b += flat("rect", "#E6ECEF", 4, x=6, y=46, width=98, height=14, rx=7)
    return Art(w, h, b, "dish layer %s, level %d" % (name, lv))


LAYERS = ["mianbao", "mianbao_di", "roubing", "shengcai", "zhishi", "peigen",
          "xiangchang_mianbao", "xiangchang", "yuan", "fang", "bainaiyou", "heinaiyou",
          "caomei", "lanmei", "binggan", "naicha", "zhenzhu", "naicha_gai"]
SNACKS = ["shutiao", "shupian", "jikuai", "danta", "ttq", "njb"]


def build():
    for lv in (1, 2, 3):
        for st in ("sheng", "shu"):
            write("foods", "roubing_%s_%d" % (st, lv), patty(st, lv))
            write("foods", "xiangchang_%s_%d" % (st, lv), sausage(st, lv))
        for k in ("yuan", "fang"):
            for st in ("sheng", "shu", "hu"):
                write("foods", "%s_%s_%d" % (k, st, lv), cake_base(k, st, lv))
        for k in DRINK:
            write("foods", "%s_%d" % (k, lv), drink(k, lv))
        for k in SNACKS:
            write("foods", "%s_%d" % (k, lv), snack(k, lv))
        for n in LAYERS:
            write("layers", "%s_%d" % (n, lv), layer(n, lv))
    write("foods", "roubing_hu", patty("hu"))
    write("foods", "xiangchang_hu", sausage("hu"))
    write_settings("foods")
    write_settings("layers")
