"""Stations by level: griddle, oven, tables, drink machines, milky tea, supply, tray, trash."""
from lib import *
import foods

CREAM, CHROME, TOMATO, MUSTARD, TEAL = "#FFF3DC", "#C9D3DB", "#E8503A", "#F4B63F", "#2FA39A"
STRAW, MINT, VANILLA, COCOA, SKY = "#F27C9B", "#8ED8C0", "#FFF6E6", "#7B4A36", "#8CC8F0"
GOLD = "#FFC83D"


def badge(cx, cy, r=14, col=GOLD):
    return shape("circle", col, cx=cx, cy=cy, r=r) + flat("path", "#FFFFFF", d=star_path(cx, cy, r * 0.6, r * 0.27))


def flame(cx, cy, s=1.0, col="#FF7A2F"):
    d = "M0 14 C-12 14 -14 2 -8 -6 C-6 -2 -3 0 -2 -2 C-4 -10 0 -16 4 -20 C4 -12 14 -8 12 4 C11 10 6 14 0 14 Z"
    return group(flat("path", col, 3, d=d) + flat("path", "#FFD23F", d="M0 12 C-5 12 -6 6 -3 2 C-1 5 2 4 2 2 C5 5 5 12 0 12 Z"), cx, cy, s)


def cabinet(x, y, w, h, col, trim=None, feet=True):
    b = ""
    if feet:
        b += flat("rect", dark(col, 0.4), 3, x=x + 14, y=y + h - 6, width=16, height=12, rx=3)
        b += flat("rect", dark(col, 0.4), 3, x=x + w - 30, y=y + h - 6, width=16, height=12, rx=3)
    b += shape("rect", col, x=x, y=y, width=w, height=h - 4, rx=12)
    b += line("M%d %d L%d %d" % (x + w / 2, y + 14, x + w / 2, y + h - 18), 2, dark(col, 0.3))
    b += flat("rect", dark(col, 0.3), x=x + w / 2 - 24, y=y + 26, width=12, height=4, rx=2)
    b += flat("rect", dark(col, 0.3), x=x + w / 2 + 12, y=y + 26, width=12, height=4, rx=2)
    if trim:
        b += flat("rect", trim, 3, x=x + 4, y=y + h - 24, width=w - 8, height=10, rx=5)
    b += hlbar(x + 14, y + 8, w * 0.4, 7)
    return b


def griddle(lv):
    w, h = 260, 200
    b = ""
    if lv >= 3:
        b += shape("path", CHROME, d="M40 72 L40 22 Q40 8 56 8 L204 8 Q220 8 220 22 L220 72 Z")
        b += hlbar(56, 16, 90, 8) + badge(130, 40, 18, TOMATO)
        b += group(flame(0, 0, 1.1), 130, 40)
    b += cabinet(14, 96, 232, 100, CREAM, TEAL if lv >= 2 else None)
    b += shape("path", "#5A5560", d="M24 98 L236 98 L222 62 L38 62 Z")
    for i in range(1, 6):
        x = 38 + i * 31
        b += line("M%d 66 L%d 94" % (x, x - 4), 2, "#3A363E")
    if lv >= 2:
        b += flat("path", "none", d="M20 100 L240 100 L224 58 L36 58 Z")
        b += el("path", d="M20 100 L240 100 L224 58 L36 58 Z", fill="none", stroke=CHROME, stroke_width=6, stroke_linejoin="round")
        b += el("path", d="M16 102 L244 102 L228 54 L32 54 Z", fill="none", stroke=OUT, stroke_width=3, stroke_linejoin="round")
    knobs = 2 if lv == 1 else 3
    for i in range(knobs):
        x = 130 + (i - (knobs - 1) / 2) * 40
        b += shape("circle", TOMATO, cx=x, cy=150, r=10) + line("M%d 150 L%d 143" % (x, x), 3)
    return Art(w, h, b, "griddle, level %d: %s" % (lv, ["plain plate", "steel rim", "chrome hood, flame badge"][lv - 1]))


def oven(lv):
    w, h = 240, 236
    b = ""
    if lv >= 3:
        b += shape("rect", CHROME, x=176, y=4, width=26, height=36, rx=6)
    b += cabinet(10, 196, 220, 40, dark(STRAW, 0.1), feet=True)
    b += shape("rect", STRAW, x=10, y=34, width=220, height=170, rx=22)
    b += flat("rect", VANILLA, 4, x=24, y=46, width=192, height=26, rx=10)
    for i, x in enumerate((48, 80, 112)):
        b += shape("circle", MINT if lv >= 2 else VANILLA, cx=x, cy=59, r=8)
    if lv >= 2:
        b += shape("circle", "#FFFFFF", cx=186, cy=59, r=11) + line("M186 59 L186 52 M186 59 L191 61", 2)
    if lv >= 3:
        b += badge(150, 59, 11)
    b += hlbar(28, 40, 90, 6)
    return Art(w, h, b, "oven body, level %d (the door is the kaoxiang skin)" % lv)


def oven_door(lv):
    w, h = 204, 130
    b = shape("rect", light(STRAW, 0.2), x=6, y=6, width=190, height=116, rx=16)
    b += flat("rect", "#3A2A26", 4, x=28, y=30, width=146, height=70, rx=12)
    b += flat("rect", "#FFB347", x=34, y=70, width=134, height=24, rx=8, fill_opacity=0.6)
    b += el("rect", x=40, y=36, width=40, height=8, rx=4, fill="#FFFFFF", fill_opacity=0.3)
    b += shape("rect", CHROME if lv < 3 else GOLD, x=50, y=12, width=104, height=12, rx=6)
    if lv >= 2:
        b += el("rect", x=14, y=14, width=174, height=100, rx=12, fill="none", stroke=MINT, stroke_width=4)
    return Art(w, h, b, "oven door with window, level %d" % lv)


def board_table(lv, rt2=False):
    w, h = 250, 150
    top, body = (VANILLA, MINT) if rt2 else (CHROME, CREAM)
    trim = (STRAW if rt2 else TEAL) if lv >= 2 else None
    b = cabinet(10, 60, 230, 88, body, trim)
    b += shape("rect", top, x=4, y=44, width=242, height=22, rx=8)
    if rt2:
        b += shape("ellipse", "#FFFFFF", cx=125, cy=42, rx=80, ry=14)
        for x in range(55, 200, 14):
            b += el("circle", cx=x, cy=52, r=3, fill=STRAW)
    else:
        b += shape("rect", "#E9A857", x=50, y=26, width=150, height=24, rx=8)
        b += line("M62 38 L188 38", 2, "#C8762F")
        b += flat("rect", CHROME, 3, x=150, y=14, width=52, height=10, rx=3, transform="rotate(-8 176 19)")
        b += flat("rect", COCOA, 3, x=198, y=12, width=24, height=10, rx=4, transform="rotate(-8 210 17)")
    if lv >= 3:
        b += shape("rect", CHROME if not rt2 else COCOA, x=14, y=2, width=26, height=44, rx=6)
        b += badge(125, 104, 14)
    return Art(w, h, b, "%s, level %d" % ("topping counter" if rt2 else "cutting table", lv))


TOPPING = {"shengcai": "#7CCB4E", "peigen": "#C8553D", "zhishi": "#FFD23F",
           "caomei": "#E8503A", "lanmei": "#5A6FC8", "binggan": "#E9A857"}


def topping_bowl(kind, lv):
    w, h = 130, 90
    col = TOPPING[kind]
    b = ""
    for i, (x, y) in enumerate(((36, 40), (64, 34), (92, 40), (50, 26), (78, 26))):
        if kind == "zhishi":
            b += flat("path", col, 3, d="M%d %d l16 -14 l14 18 Z" % (x - 14, y + 8))
        elif kind == "peigen":
            b += flat("path", col, 3, d="M%d %d q8 -8 16 0 q8 8 16 0 l0 6 q-8 8 -16 0 q-8 -8 -16 0 Z" % (x - 16, y))
        elif kind == "binggan":
            b += flat("rect", col, 3, x=x - 6, y=y - 18, width=12, height=30, rx=3, transform="rotate(%d %d %d)" % (i * 20 - 40, x, y))
        else:
            b += flat("circle", col, 3, cx=x, cy=y, r=14 if kind != "lanmei" else 11)
            if kind == "shengcai":
                b += line("M%d %d q6 -6 10 2" % (x - 6, y), 2, "#B6E68F")
    bowl = {1: "#FFFFFF", 2: "#FFFFFF", 3: "#FFFFFF"}[lv]
    b += shape("path", bowl, d="M6 44 L124 44 Q118 86 65 86 Q12 86 6 44 Z")
    if lv >= 2:
        b += flat("path", TEAL if lv == 2 else GOLD, d="M10 56 L120 56 L116 66 L14 66 Z")
    if lv >= 3:
        b += badge(65, 62, 10)
    b += hl(26, 56, 8, 4, 0)
    return Art(w, h, b, "%s in its bowl on the table, level %d" % (kind, lv))


MACHINE = {"kele": (TOMATO, "#6B3A2A"), "chengzhi": (MUSTARD, "#FF9F1C"),
           "xgz": (STRAW, "#FF5C6E"), "cz": (MINT, "#FFB347")}


def machine(kind, lv):
    w, h = 210, 280
    body, drink = MACHINE[kind]
    b = ""
    if lv >= 3:
        for x in (60, 105, 150):
            b += shape("circle", GOLD, cx=x, cy=14, r=8)
    b += shape("rect", light(SKY, 0.5), x=40, y=22, width=130, height=78, rx=18)
    b += flat("rect", drink, x=48, y=50, width=114, height=44, rx=10)
    b += hlbar(54, 30, 40, 8)
    b += el("rect", x=40, y=22, width=130, height=78, rx=18, fill="none", stroke=OUT, stroke_width=4)
    b += shape("rect", body, x=20, y=96, width=170, height=180, rx=20)
    b += flat("rect", "#3A2A26", 4, x=52, y=140, width=106, height=92, rx=12)
    b += shape("rect", CHROME, x=92, y=136, width=26, height=26, rx=6)
    b += flat("rect", CHROME, 4, x=58, y=214, width=94, height=14, rx=5)
    b += line("M70 221 L140 221", 2, "#8E99A2")
    if lv >= 2:
        b += flat("rect", CHROME, 3, x=30, y=108, width=150, height=20, rx=8)
        b += shape("circle", TEAL, cx=160, cy=118, r=6, shadow=None) + shape("circle", GOLD, cx=142, cy=118, r=6, shadow=None)
    if lv >= 3:
        b += badge(105, 256, 12)
    b += hlbar(30, 104, 60, 7)
    return Art(w, h, b, "%s drink machine, level %d" % (kind, lv))


def tea_table(lv):
    w, h = 290, 220
    b = shape("rect", COCOA, x=90, y=8, width=110, height=20, rx=8)
    b += shape("path", VANILLA, d="M80 26 L210 26 L200 124 L90 124 Z")
    b += flat("rect", "#D9A46C", x=96, y=60, width=98, height=56, rx=6)
    b += el("path", d="M80 26 L210 26 L200 124 L90 124 Z", fill="none", stroke=OUT, stroke_width=4, stroke_linejoin="round")
    b += shape("rect", CHROME, x=138, y=122, width=14, height=16, rx=3)
    b += cabinet(10, 132, 270, 88, MINT, STRAW if lv >= 2 else None)
    b += shape("rect", VANILLA, x=4, y=124, width=282, height=18, rx=8)
    if lv >= 2:
        b += line("M96 44 Q145 52 194 44", 4, STRAW)
    if lv >= 3:
        b += badge(145, 84, 16)
    return Art(w, h, b, "milky-tea table: brewing urn on a counter, level %d" % lv)


def tea_cup(full, lv):
    w, h = 86, 124 if full else 96
    y0 = h - 96
    cup = "M10 %d L76 %d L68 %d L18 %d Z" % (y0 + 6, y0 + 6, y0 + 92, y0 + 92)
    b = el("path", d=cup, fill="#E6F2F6", transform="translate(3 4)") + flat("path", "#FFFFFF", d=cup)
    if full:
        b += flat("path", "#D9A46C", d="M13 %d L73 %d L67 %d L19 %d Z" % (y0 + 20, y0 + 20, y0 + 88, y0 + 88))
        b += "".join(flat("circle", "#3A2A26", cx=x, cy=y0 + 80, r=5) for x in (30, 43, 56))
    else:
        b += el("path", d="M16 %d L70 %d" % (y0 + 60, y0 + 60), stroke=OUT, stroke_width=2, stroke_dasharray="6 6")
    b += el("path", d=cup, fill="none", stroke=OUT, stroke_width=4, stroke_linejoin="round")
    if lv >= 2:
        b += flat("rect", MINT if lv == 2 else STRAW, 3, x=14, y=y0 + 40, width=58, height=12)
    if full:
        b += flat("rect", MINT, 3, x=46, y=0, width=10, height=40, rx=4, transform="rotate(12 51 20)")
        b += shape("path", "#FFFFFF", d="M8 %d Q8 %d 43 %d Q78 %d 78 %d Z" % (y0 + 8, y0 - 12, y0 - 14, y0 - 12, y0 + 8))
        b += flat("rect", "#E6ECEF", 4, x=4, y=y0 + 2, width=78, height=10, rx=5)
    return Art(w, h, b, "milky-tea cup, %s, level %d" % ("full with lid and straw" if full else "empty (dashed line)", lv))


def trash(open_):
    w, h = 140, 190
    b = shape("path", TEAL, d="M20 60 L120 60 L110 186 L30 186 Z")
    for x in (48, 70, 92):
        b += line("M%d 76 L%d 170" % (x, x - (x - 70) * 0.15), 3, dark(TEAL, 0.3))
    b += hlbar(30, 66, 8, 60)
    lid = shape("rect", dark(TEAL, 0.05), x=10, y=44, width=120, height=18, rx=8) + shape("rect", CHROME, x=54, y=32, width=32, height=14, rx=6)
    if open_:  # the lid swings up on its left hinge; the dark mouth shows
        b += flat("ellipse", "#24403D", 4, cx=70, cy=60, rx=50, ry=8)
        b += '<g transform="rotate(-40 12 56)">%s</g>' % lid
        b, h = group(b, 0, 44), h + 44  # taller, same bottom: the raised lid fits
    else:
        b += lid
    return Art(w, h, b, "trash can, lid %s" % ("open" if open_ else "closed"))


def tray(rt2):
    w, h = 220, 120
    b = shape("rect", (VANILLA if rt2 else CHROME), x=96, y=60, width=28, height=52, rx=6)
    b += shape("rect", dark(COCOA if rt2 else CHROME, 0.1), x=60, y=106, width=100, height=12, rx=6)
    col = "#E9C28F" if rt2 else CHROME
    b += shape("path", col, d="M10 46 L210 46 L196 68 L24 68 Z")
    b += flat("rect", light(col, 0.3), 4, x=6, y=40, width=208, height=12, rx=6)
    if rt2:
        b += "".join(el("circle", cx=x, cy=58, r=3, fill=STRAW) for x in range(40, 190, 20))
    return Art(w, h, b, "serving tray on its stand, restaurant %d" % (2 if rt2 else 1))


SUPPLY0 = ["roubing", "xiangchang", "mianbao", "shutiao", "shupian", "jikuai"]
SUPPLY1 = ["yuan", "fang", "bainaiyou", "heinaiyou", "zhenzhu", "danta", "ttq", "njb"]


def supply_item(kind):
    if kind == "roubing":
        return foods.patty("sheng", 1)
    if kind == "xiangchang":
        return foods.sausage("sheng", 1)
    if kind == "mianbao":
        return foods.layer("mianbao", 1)
    if kind in ("yuan", "fang"):
        return foods.cake_base(kind, "sheng", 1)
    if kind in ("bainaiyou", "heinaiyou"):
        return piping_bag("#FFFBF2" if kind == "bainaiyou" else COCOA)
    if kind == "zhenzhu":
        return foods.layer("zhenzhu", 3)
    return foods.snack(kind, 1)


def piping_bag(col):
    b = shape("path", col, d="M10 10 L70 10 L44 86 L36 86 Z") + flat("rect", SKY, 3, x=6, y=4, width=68, height=14, rx=6)
    b += line("M24 26 L40 70", 2, "#FFFFFF", 0.6)
    return Art(80, 92, b)


def supply(kind, lv):
    rt2 = kind in SUPPLY1
    w, h = 210, 170
    item = supply_item(kind)
    b = ""
    for x, y, s in ((12, 4, 0.85), (98, 4, 0.85), (56, 20, 0.9)):
        b += item.fit(x, y, 100 * s, 90 * s)
    if rt2:
        b += shape("path", "#E9C28F", d="M8 86 L202 86 L186 166 L24 166 Z")
        for x in range(30, 190, 22):
            b += line("M%d 92 L%d 160" % (x, x + (x - 105) * -0.05), 3, "#C99A62")
        b += line("M16 120 L194 120", 3, "#C99A62")
        b += flat("rect", "#D9A46C", 4, x=4, y=80, width=202, height=16, rx=8)
    else:
        b += shape("rect", CHROME, x=10, y=86, width=190, height=80, rx=10)
        b += flat("rect", "#E6ECEF", 4, x=4, y=80, width=202, height=16, rx=8)
        b += hlbar(20, 100, 70, 7)
    if lv >= 2:
        b += flat("rect", (STRAW if rt2 else TEAL), 3, x=14, y=134, width=182, height=12, rx=6)
    if lv >= 3:
        b += badge(105, 140, 15)
    return Art(w, h, b, "%s supply %s, level %d" % (kind, "basket" if rt2 else "bin", lv))


def build():
    A = "stations"
    for lv in (1, 2, 3):
        write(A, "luzao_%d" % lv, griddle(lv), "bottom")
        write(A, "ovendi_%d" % lv, oven_full(lv), "bottom")  # whole even without its animation
        write(A, "kaoxiang%d" % lv, oven_door(lv))
        write(A, "anban_%d" % lv, board_table(lv), "bottom")
        write(A, "rt2_anban_%d" % lv, board_table(lv, True), "bottom")
        for k in TOPPING:
            write(A, "qie_%s_%d" % (k, lv), topping_bowl(k, lv), "bottom")
        for k in MACHINE:
            write(A, "jiqi_%s_%d" % (k, lv), machine(k, lv), "bottom")
        write(A, "naichatai_%d" % lv, tea_table(lv), "bottom")
        write(A, "naichabei_kong_%d" % lv, tea_cup(False, lv), "bottom")
        write(A, "naichabei_man_%d" % lv, tea_cup(True, lv), "bottom")
        for k in SUPPLY0 + SUPPLY1:
            write(A, "%s_he_%d" % (k, lv), supply(k, lv), "bottom")
    write(A, "lajitong", trash(False), "bottom")
    write(A, "lajitong_kai", trash(True), "bottom")
    write(A, "tuopan_1", tray(False), "bottom")
    write(A, "rt2_tuopan_1", tray(True), "bottom")
    write_settings(A)


def oven_full(lv):
    """Body with its door in place: the oven as the interface shows it."""
    a = oven(lv)
    return Art(a.w, a.h, a.body + group(oven_door(lv).body, 18, 76), "oven with door, level %d" % lv)
