"""Guests (looks and moods), the cook and the assistant."""
from lib import *

BLUSH = "#FF8A8A"


HEART = ("M42 70 C17 52 4 38 4 22 C4 11 13 4 24 4 C32 4 38 9 42 16 C46 9 52 4 60 4 "
         "C71 4 80 11 80 22 C80 38 67 52 42 70 Z")


def heart_at(cx, cy, size, col="#FF5B6E", sw=4):
    s = size / 84.0
    return group(flat("path", col, sw / s, d=HEART), cx - 42 * s, cy - 37 * s, s)


def icon_hearts(x, y):
    return heart_at(x, y + 6, 30, sw=3) + heart_at(x + 24, y - 14, 20, sw=3)


def icon_sweat(x, y):
    return flat("path", "#8CC8F0", 3, d="M%s %s q-12 16 -12 24 a12 12 0 0 0 24 0 q0 -8 -12 -24 Z" % (x, y)) + hl(x - 4, y + 20, 3, 5, 0)


def icon_steam(x, y):
    """Angry puff: a cloud with two steam jets, drawn big enough to read at phone size."""
    d = ("M%s %s a12 12 0 0 1 6 -22 a15 15 0 0 1 28 -6 a13 13 0 0 1 20 14 a11 11 0 0 1 -6 20 Z"
         % (x - 22, y + 14))
    b = flat("path", "#FFFFFF", 4, d=d)
    b += line("M%s %s q-4 -6 0 -10" % (x - 6, y + 2), 3) + line("M%s %s q4 -6 0 -10" % (x + 12, y + 2), 3)
    b += flat("path", "#FE5A47", 3, d="M%s %s l6 -8 l4 6 l6 -8" % (x - 4, y + 26))
    return b


def eyes(cx, cy, mood, gap=23, r=11):
    b = ""
    for sx in (-1, 1):
        x = cx + sx * gap
        if mood == "kaixin":
            b += line("M%s %s q%s -14 %s 0" % (x - 10, cy + 2, 10, 20), 4)
            continue
        rr = r - 2 if mood == "bukaixin" else r
        b += flat("circle", "#3A2A26", cx=x, cy=cy, r=rr)
        b += el("circle", cx=x - 3, cy=cy - 4, r=4, fill="#FFFFFF")
        if mood == "shengqi":
            b += line("M%s %s L%s %s" % (x + 12 * sx, cy - 22, x - 10 * sx, cy - 12), 5)
        if mood == "bukaixin":
            b += line("M%s %s L%s %s" % (x - 10 * sx, cy - 22, x + 10 * sx, cy - 16), 4)
    return b


def mouth(cx, cy, mood):
    if mood == "steady":
        return line("M%s %s q10 8 20 0" % (cx - 10, cy), 4)
    if mood == "kaixin":
        return flat("path", "#C8553D", 3, d="M%s %s q16 22 32 0 Z" % (cx - 16, cy - 2)) + el("ellipse", cx=cx, cy=cy + 8, rx=7, ry=3, fill="#FF8A8A")
    if mood == "bukaixin":
        return line("M%s %s q5 -6 10 0 q5 6 10 0" % (cx - 10, cy + 2), 4)
    return line("M%s %s q12 -12 24 0" % (cx - 12, cy + 6), 5)


def face(cx, cy, mood, skin):
    b = eyes(cx, cy, mood)
    b += el("ellipse", cx=cx - 36, cy=cy + 20, rx=9, ry=5, fill=BLUSH, fill_opacity=0.6 if mood != "shengqi" else 0.9)
    b += el("ellipse", cx=cx + 36, cy=cy + 20, rx=9, ry=5, fill=BLUSH, fill_opacity=0.6 if mood != "shengqi" else 0.9)
    b += mouth(cx, cy + 28, mood)
    return b


def mood_icon(mood, x, y):
    return {"kaixin": icon_hearts, "bukaixin": icon_sweat, "shengqi": icon_steam}.get(mood, lambda x, y: "")(x, y)


LOOKS = {
    1: dict(skin="#FFD6B0", hair="#7B4A36", shirt="#E8503A", pants="#4A5A7A", style="short"),
    2: dict(skin="#FFE0C4", hair="#3A2A26", shirt="#2FA39A", pants="#7B4A36", style="long"),
    3: dict(skin="#E8B48A", hair="#3A2A26", shirt="#F4B63F", pants="#4A5A7A", style="cap"),
    4: dict(skin="#F7C9A4", hair="#B0553A", shirt="#F27C9B", pants="#8ED8C0", style="bun"),
    5: dict(skin="#C98B62", hair="#FFD23F", shirt="#8CC8F0", pants="#5A5560", style="spiky"),
    6: dict(skin="#FFE7D1", hair="#7B4A36", shirt="#8ED8C0", pants="#F27C9B", style="tails"),
    7: dict(skin="#F2C29B", hair="#E6ECEF", shirt="#7B4A36", pants="#4A5A7A", style="bald"),
    8: dict(skin="#C98B62", hair="#3A2A26", shirt="#FFC83D", pants="#2FA39A", style="pony"),
}


def hair_back(style, c, cx, cy):
    if style == "long":
        return shape("path", c, d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx - 66, cy + 70, cx - 72, cy - 70, cx, cy - 66, cx + 0, cy - 66, cx + 72, cy - 70, cx + 66, cy + 70))
    if style == "tails":
        return (shape("ellipse", c, cx=cx - 70, cy=cy + 30, rx=18, ry=40, transform="rotate(15 %s %s)" % (cx - 70, cy + 30)) +
                shape("ellipse", c, cx=cx + 70, cy=cy + 30, rx=18, ry=40, transform="rotate(-15 %s %s)" % (cx + 70, cy + 30)))
    if style == "bun":
        return shape("circle", c, cx=cx, cy=cy - 62, r=24)
    if style == "pony":
        return shape("path", c, d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx + 40, cy - 50, cx + 110, cy - 40, cx + 76, cy + 50, cx + 90, cy - 10, cx + 50, cy - 30))
    return ""


def hair_front(style, c, cx, cy):
    if style == "short":
        return shape("path", c, d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx - 62, cy - 4, cx - 60, cy - 68, cx, cy - 64, cx + 60, cy - 68, cx + 62, cy - 4, cx + 10, cy - 40, cx - 62, cy - 4))
    if style in ("long", "tails", "bun"):
        return shape("path", c, d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx - 62, cy + 4, cx - 62, cy - 64, cx, cy - 62, cx + 62, cy - 64, cx + 62, cy + 4, cx + 30, cy - 30, cx, cy - 26,
            cx - 30, cy - 34, cx - 62, cy + 4))
    if style == "cap":
        return (shape("path", "#2FA39A", d="M%s %s Q%s %s %s %s Z" % (cx - 62, cy - 16, cx, cy - 96, cx + 62, cy - 16)) +
                flat("path", dark("#2FA39A"), 4, d="M%s %s L%s %s Q%s %s %s %s Z" % (cx - 8, cy - 20, cx + 86, cy - 20, cx + 86, cy - 8, cx - 8, cy - 10)) +
                shape("rect", c, x=cx - 64, y=cy - 18, width=14, height=26, rx=6, shadow=None))
    if style == "bald":  # grey sides and a shiny crown
        return (shape("path", c, d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx - 62, cy + 10, cx - 66, cy - 30, cx - 44, cy - 40, cx - 40, cy - 10, cx - 50, cy, cx - 62, cy + 10)) +
                shape("path", c, d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx + 62, cy + 10, cx + 66, cy - 30, cx + 44, cy - 40, cx + 40, cy - 10, cx + 50, cy, cx + 62, cy + 10)) +
                flat("path", c, 4, d="M%s %s q8 -10 18 0 q10 -10 18 0" % (cx - 18, cy + 30)))
    if style == "pony":
        return (hair_front("long", c, cx, cy) +
                flat("rect", "#FE5A47", 3, x=cx - 60, y=cy - 44, width=120, height=10, rx=5))
    if style == "spiky":
        b = ""
        for i, (dx, dy, r) in enumerate(((-52, -20, 18), (-40, -48, 20), (-14, -62, 22), (16, -62, 22),
                                         (42, -48, 20), (54, -20, 18))):
            b += shape("circle", c, cx=cx + dx, cy=cy + dy, r=r, shadow=None)
        return b
    return ""


def person(look, mood, w=200, h=300):
    L = LOOKS[look]
    cx, cy = 100, 96
    b = ""
    # legs and shoes
    for x in (74, 106):
        b += shape("rect", L["pants"], x=x, y=228, width=24, height=58, rx=10)
        b += shape("rect", "#4A2E21", x=x - 4, y=278, width=32, height=16, rx=8, shadow=None)
    b += hair_back(L["style"], L["hair"], cx, cy)
    # body and arms
    b += shape("rect", L["shirt"], x=30, y=158, width=30, height=70, rx=15, transform="rotate(12 45 160)")
    b += shape("rect", L["shirt"], x=140, y=158, width=30, height=70, rx=15, transform="rotate(-12 155 160)")
    b += shape("circle", L["skin"], cx=40, cy=228, r=13) + shape("circle", L["skin"], cx=160, cy=228, r=13)
    b += shape("path", L["shirt"], d="M52 160 Q100 140 148 160 L150 236 Q100 246 50 236 Z")
    if look % 2 == 0:
        b += flat("path", "#FFFFFF", 3, d="M84 152 L100 170 L116 152 Z")
    else:
        b += line("M100 170 L100 232", 2, dark(L["shirt"], 0.3)) + el("circle", cx=100, cy=190, r=3, fill=dark(L["shirt"], 0.3)) + el("circle", cx=100, cy=212, r=3, fill=dark(L["shirt"], 0.3))
    b += hlbar(62, 168, 28, 6)
    # head
    b += shape("circle", L["skin"], cx=cx, cy=cy, r=62)
    b += shape("ellipse", L["skin"], cx=cx - 62, cy=cy + 8, rx=9, ry=12, shadow=None) + shape("ellipse", L["skin"], cx=cx + 62, cy=cy + 8, rx=9, ry=12, shadow=None)
    b += hair_front(L["style"], L["hair"], cx, cy)
    if L["style"] in ("spiky", "bald"):
        b += el("circle", cx=cx - 23, cy=cy + 10, r=17, fill="#FFFFFF", fill_opacity=0.25, stroke=OUT, stroke_width=3)
        b += el("circle", cx=cx + 23, cy=cy + 10, r=17, fill="#FFFFFF", fill_opacity=0.25, stroke=OUT, stroke_width=3) + line("M%s %s l12 0" % (cx - 6, cy + 8), 3)
    if L["style"] in ("long", "tails"):
        b += flat("path", "#FF5B6E", 3, d="M%s %s l-14 -10 l0 20 Z M%s %s l14 -10 l0 20 Z" % (cx + 40, cy - 40, cx + 40, cy - 40))
    b += face(cx, cy + 10, mood, L["skin"])
    b += hl(cx - 30, cy - 30, 12, 6)
    b += mood_icon(mood, 166, 30)
    return Art(w, h, b, "guest look %d, mood %s" % (look, mood))


CHEF = dict(skin="#FFD6B0", hair="#7B4A36")


def chef(pose="steady", scale_h=340, assistant=False):
    w, h = 220, 340 if not assistant else 290
    cx = 110
    if assistant:
        # kitchen whites like the cook, told apart by a red cap and a yellow apron
        top, cy, jacket, apron = 64, 110, "#FFFFFF", "#F4B63F"
    else:
        top, cy, jacket, apron = 108, 150, "#FFFFFF", "#2FA39A"
    b = ""
    leg_y = h - 72
    if pose == "walk":
        b += shape("rect", "#4A4A52", x=cx - 38, y=leg_y, width=26, height=60, rx=10, transform="rotate(16 %s %s)" % (cx - 25, leg_y))
        b += shape("rect", "#4A4A52", x=cx + 12, y=leg_y, width=26, height=60, rx=10, transform="rotate(-16 %s %s)" % (cx + 25, leg_y))
    else:
        for x in (cx - 34, cx + 8):
            b += shape("rect", "#4A4A52", x=x, y=leg_y, width=26, height=60, rx=10)
            b += shape("rect", OUT, x=x - 4, y=h - 20, width=34, height=16, rx=8, shadow=None)
    body_top = cy + 58
    b += shape("rect", jacket, x=cx - 80, y=body_top + 4, width=32, height=78, rx=16, transform="rotate(%d %s %s)" % (14 if pose != "lose" else 4, cx - 64, body_top))
    b += shape("rect", jacket, x=cx + 48, y=body_top + 4, width=32, height=78, rx=16, transform="rotate(%d %s %s)" % (-14 if pose != "work" else -165, cx + 64, body_top))
    b += shape("path", jacket, d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        cx - 54, body_top + 2, cx, body_top - 20, cx + 54, body_top + 2, cx + 58, leg_y + 6, cx, leg_y + 18, cx - 58, leg_y + 6))
    b += flat("path", apron, 3, d="M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        cx - 34, body_top + 30, cx + 34, body_top + 30, cx + 40, leg_y + 10, cx, leg_y + 18, cx - 40, leg_y + 10))
    b += flat("rect", "#FFFFFF", 2, x=cx - 14, y=body_top + 48, width=28, height=18, rx=4, fill_opacity=0.6)
    for y in (body_top + 10, body_top + 22):
        b += el("circle", cx=cx - 18, cy=y, r=3.5, fill=OUT) + el("circle", cx=cx + 18, cy=y, r=3.5, fill=OUT)
    b += flat("path", "#2FA39A" if assistant else "#E8503A", 3, d="M%s %s l-22 12 l0 -20 Z M%s %s l22 12 l0 -20 Z" % (cx, body_top - 2, cx, body_top - 2))
    if pose == "work":
        b += group(shape("rect", "#C9D3DB", x=-4, y=-50, width=8, height=50, rx=3) +
                   flat("path", "none", d="M0 -50") + el("ellipse", cx=0, cy=-66, rx=14, ry=22, fill="none", stroke=OUT, stroke_width=4), cx + 84, body_top - 64)
    hx = (cx - 64, cx + 64) if pose != "work" else (cx - 64, cx + 84)
    b += shape("circle", CHEF["skin"], cx=hx[0] - 8 if pose != "lose" else hx[0] - 2, cy=body_top + 82, r=14)
    b += shape("circle", CHEF["skin"], cx=hx[1] + 8 if pose != "work" else hx[1], cy=body_top + 82 if pose != "work" else body_top - 76, r=14)
    # head
    b += shape("circle", CHEF["skin"], cx=cx, cy=cy, r=60)
    b += shape("path", CHEF["hair"], d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (cx - 60, cy - 4, cx - 58, cy - 56, cx, cy - 56, cx + 58, cy - 56, cx + 60, cy - 4))
    if assistant:
        b += shape("path", "#E8503A", d="M%s %s Q%s %s %s %s Z" % (cx - 60, cy - 20, cx, cy - 96, cx + 60, cy - 20))
        b += flat("rect", dark("#E8503A"), 4, x=cx - 64, y=cy - 30, width=128, height=16, rx=8)
    else:
        toque = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
            cx - 50, cy - 36, cx - 54, cy - 90, cx - 76, cy - 124, cx - 40, cy - 136, cx - 24, cy - 162, cx + 10, cy - 146,
            cx + 46, cy - 160, cx + 60, cy - 124, cx + 80, cy - 110, cx + 54, cy - 88, cx + 50, cy - 36)
        if pose == "lose":
            toque = toque
        b += shape("path", "#FFFFFF", d=toque)
        b += line("M%s %s Q%s %s %s %s" % (cx - 20, cy - 60, cx - 16, cy - 96, cx - 4, cy - 110), 2, "#C9D3DB")
        b += flat("rect", "#FFFFFF", 4, x=cx - 58, y=cy - 52, width=116, height=22, rx=10)
        b += hl(cx - 30, cy - 120, 14, 8)
    m = {"steady": "steady", "walk": "steady", "work": "kaixin", "lose": "bukaixin"}[pose]
    from chars import face
    b += face(cx, cy + 12, m, CHEF["skin"])
    if not assistant:
        b += line("M%s %s q-14 -10 -26 4 M%s %s q14 -10 26 4" % (cx - 2, cy + 32, cx + 2, cy + 32), 5, CHEF["hair"])
    if pose == "lose":
        b += icon_sweat(cx + 50, cy - 40)
    return Art(w, h, b, "%s, %s" % ("assistant" if assistant else "cook", pose))


def hand():
    b = shape("circle", CHEF["skin"], cx=24, cy=24, r=18) + flat("rect", "#FFFFFF", 3, x=8, y=36, width=32, height=10, rx=5)
    return Art(48, 50, b, "cook's hand: the carried food sits on it")


def bust():
    a = chef("steady")
    b = group(a.body, 0, 0, 1)
    return Art(220, 250, b, "the cook from the chest up, for tutorial dialogs")


def build():
    A = "characters"
    for k in LOOKS:
        for m in ("steady", "kaixin", "bukaixin", "shengqi"):
            write(A, "guest_%d_%s" % (k, m), person(k, m), "bottom")
    write(A, "chushi_steady", chef("steady"), "bottom")
    write(A, "chushi_walk", chef("walk"), "bottom")
    write(A, "chushi_lose", chef("lose"), "bottom")
    write(A, "chushi_shou", hand())
    write(A, "chushi_banshen", bust(), "bottom")
    write(A, "zhushou_steady", chef("steady", assistant=True), "bottom")
    write(A, "zhushou_work", chef("work", assistant=True), "bottom")
    write_settings(A)
