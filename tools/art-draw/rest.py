"""Both restaurants: floors, walls, counters, windows, doors, plants, lamps, decoration icons."""
from lib import *
import icons
from stations import CREAM, CHROME, TOMATO, MUSTARD, TEAL, STRAW, MINT, VANILLA, COCOA, SKY, GOLD, badge


def floor(rt2):
    if rt2:
        b = ""
        for i in range(4):
            col = "#D9A46C" if i % 2 == 0 else "#CF985E"
            b += el("rect", x=0, y=i * 50, width=200, height=50, fill=col)
            off = 60 if i % 2 else 140
            b += line("M%d %d L%d %d" % (off, i * 50, off, i * 50 + 50), 3, "#B07A45")
            b += line("M0 %d L200 %d" % (i * 50, i * 50), 3, "#B07A45")
            b += el("ellipse", cx=off - 30, cy=i * 50 + 25, rx=8, ry=3, fill="#B07A45", fill_opacity=0.5)
        return Art(200, 200, b, "wooden floor tile, repeats in both directions")
    b = ""
    for i in range(4):
        for j in range(4):
            b += el("rect", x=i * 50, y=j * 50, width=50, height=50, fill="#FFF3DC" if (i + j) % 2 == 0 else TOMATO)
    return Art(200, 200, b, "checkered floor tile, cream and red, repeats in both directions")


def wall(rt2):
    w, h = 400, 320
    if rt2:
        b = el("rect", x=0, y=0, width=w, height=h, fill=VANILLA)
        for i in range(6):
            for j in range(4):
                x, y = 33 + i * 67 + (33 if j % 2 else 0), 36 + j * 60
                if x < w:
                    b += el("circle", cx=x, cy=y, r=7, fill=STRAW, fill_opacity=0.55)
        b += el("rect", x=0, y=236, width=w, height=84, fill=MINT) + el("rect", x=0, y=230, width=w, height=12, fill=COCOA)
        b += "".join(line("M%d 244 L%d 320" % (x, x), 3, dark(MINT, 0.15)) for x in range(40, 400, 80))
        return Art(w, h, b, "cafe wall: strawberry dots over a mint wainscot, repeats sideways")
    b = el("rect", x=0, y=0, width=w, height=h, fill=CREAM)
    b += "".join(el("rect", x=x, y=0, width=40, height=230, fill="#FBE7C4") for x in range(0, 400, 80))
    b += el("rect", x=0, y=236, width=w, height=84, fill=TEAL) + el("rect", x=0, y=230, width=w, height=12, fill=CHROME)
    b += el("rect", x=0, y=226, width=w, height=4, fill=OUT, fill_opacity=0.3)
    return Art(w, h, b, "burger-bar wall: cream stripes over a teal wainscot, repeats sideways")


def counter(style, rt2):
    w, h = 320, 160
    if rt2:
        front, top, trim = [(STRAW, VANILLA, MINT), (MINT, COCOA, STRAW), (COCOA, VANILLA, GOLD)][style - 1]
    else:
        front, top, trim = [(TOMATO, CHROME, CREAM), (TEAL, CHROME, MUSTARD), (MUSTARD, "#E6ECEF", TOMATO)][style - 1]
    b = shape("rect", front, x=12, y=40, width=296, height=116, rx=10)
    if style == 1:
        b += flat("rect", trim, 3, x=12, y=72, width=296, height=14)
    elif style == 2:
        b += "".join(flat("rect", trim, 3, x=x, y=50, width=20, height=96, rx=6) for x in range(32, 300, 48))
    else:
        b += flat("rect", trim, 3, x=12, y=60, width=296, height=10) + flat("rect", trim, 3, x=12, y=130, width=296, height=10)
        b += badge(160, 100, 18)
    b += shape("rect", top, x=2, y=24, width=316, height=24, rx=10)
    b += hlbar(20, 29, 120, 7)
    return Art(w, h, b, "%s bar counter, style %d" % ("cafe" if rt2 else "burger-bar", style))


def window(rt2):
    w, h = 260, 200
    frame = COCOA if rt2 else TEAL
    b = shape("rect", frame, x=6, y=6, width=248, height=180, rx=16)
    b += flat("rect", light(SKY, 0.3), 4, x=22, y=22, width=216, height=148, rx=8)
    b += el("circle", cx=80, cy=70, r=22, fill="#FFFFFF", fill_opacity=0.8) + el("circle", cx=104, cy=64, r=16, fill="#FFFFFF", fill_opacity=0.8)
    b += line("M130 22 L130 170 M22 96 L238 96", 6)
    if rt2:
        b += flat("path", STRAW, 3, d="M16 10 Q70 70 40 10 Z") + flat("path", STRAW, 3, d="M244 10 Q190 70 220 10 Z")
    else:
        for i in range(6):
            b += flat("path", TOMATO if i % 2 == 0 else "#FFFFFF", 3, d="M%d 2 L%d 2 L%d 26 Q%d 36 %d 26 Z" % (2 + i * 43, 45 + i * 43, 45 + i * 43, 23 + i * 43, 2 + i * 43))
    return Art(w, h, b, "window" + (" with curtains" if rt2 else " with an awning"))


def door(rt2):
    w, h = 200, 300
    col = MINT if rt2 else TOMATO
    b = shape("rect", dark(col, 0.3), x=6, y=6, width=188, height=292, rx=14)
    b += shape("rect", col, x=22, y=22, width=156, height=276, rx=10)
    b += flat("rect", light(SKY, 0.3), 4, x=40, y=40, width=120, height=110, rx=8)
    b += shape("circle", GOLD, cx=156, cy=180, r=9)
    return Art(w, h, b, "entrance door")


def plant(rt2):
    w, h = 120, 190
    b = ""
    for (x, y, r) in ((-26, -10, 26), (24, -14, 26), (0, -40, 30), (-14, 14, 22), (18, 12, 22)):
        b += shape("ellipse", "#7CCB4E", cx=60 + x, cy=80 + y, rx=r * 0.8, ry=r)
    b += line("M60 130 L60 70", 4)
    pot = STRAW if rt2 else TOMATO
    b += shape("path", pot, d="M22 124 L98 124 L88 186 L32 186 Z") + flat("rect", light(pot, 0.2), 4, x=16, y=116, width=88, height=16, rx=6)
    return Art(w, h, b, "potted plant")


def lamp(rt2):
    w, h = 100, 180
    col = STRAW if rt2 else MUSTARD
    b = line("M50 0 L50 100", 4) + shape("path", col, d="M14 150 Q14 100 50 98 Q86 100 86 150 Z")
    b += flat("ellipse", "#FFF6B0", 4, cx=50, cy=154, rx=16, ry=10) + hl(34, 118, 8, 4)
    return Art(w, h, b, "pendant lamp, hangs from its top")


def stool2():
    w, h = 100, 130
    b = shape("rect", COCOA, x=46, y=40, width=10, height=76, rx=3)
    b += flat("rect", dark(COCOA), 4, x=22, y=112, width=58, height=12, rx=6)
    b += shape("ellipse", MINT, cx=50, cy=30, rx=44, ry=18)
    b += flat("ellipse", STRAW, cx=50, cy=24, rx=30, ry=8)
    return Art(w, h, b, "cafe bar stool")


def deco_icon(style, rt2):
    a = counter(style, rt2)
    b = shape("rect", "#FFFFFF", x=6, y=6, width=148, height=148, rx=24) + a.fit(14, 30, 132, 100)
    return Art(160, 160, b, "decoration card icon: bar counter style %d" % style)


def build():
    for rt2, A, p in ((False, "restaurant0", ""), (True, "restaurant1", "rt2_")):
        write(A, p + "diban", floor(rt2))
        write(A, p + "qiang", wall(rt2), "bottom")
        for s in (1, 2, 3):
            write(A, p + "batai_%d" % s, counter(s, rt2), "bottom")
        write(A, p + "chuanghu", window(rt2))
        write(A, p + "men", door(rt2), "bottom")
        write(A, p + "penzai", plant(rt2), "bottom")
        write(A, p + "dengguang", lamp(rt2), "top")
        for s in (1, 2):
            write(A, p + "zs_bar_%d" % s, deco_icon(s + 1, rt2))
    write("restaurant1", "rt2_dengzi", stool2(), "bottom")
    write_settings("restaurant0")
    write_settings("restaurant1")
