"""The screens: buttons, icons, bars, result, lists, wheel, cards, tutorial boxes, upgrade icons."""
from lib import *
import icons, foods, stations, chars, common
from stations import CREAM, CHROME, TOMATO, MUSTARD, TEAL, STRAW, MINT, VANILLA, COCOA, SKY, GOLD

U = "ui"
GREEN, BLUE, RED = "#6DD74F", "#4FB3E8", "#FE5A47"


def round_btn(col, icon, d=140, note=""):
    r = d / 2 - 6
    b = flat("circle", dark(col), 4, cx=d / 2, cy=d / 2 + 6, r=r) + flat("circle", col, 4, cx=d / 2, cy=d / 2, r=r)
    b += hl(d * 0.34, d * 0.28, d * 0.14, d * 0.07)
    b += group(icon, d * 0.2, d * 0.2, d * 0.6 / 100)
    return Art(d, d + 6, b, note)


def face_btn(col, icon, w=420, h=160, note="", extra=""):
    a = common.btn(col, w, h)
    b = a.body + group(icon, 34, 26, 0.9) + extra
    return Art(w, h, b, note)


def tile(col, icon, note):
    b = flat("rect", dark(col), 4, x=6, y=12, width=148, height=146, rx=34) + flat("rect", col, 4, x=6, y=6, width=148, height=142, rx=34)
    b += hlbar(26, 16, 80, 12) + group(icon, 22, 20, 1.16)
    return Art(160, 164, b, note)


def bar(w, h, col, note, trough=False):
    r = h / 2
    if trough:
        b = flat("rect", "#4A2E21", x=0, y=0, width=w, height=h, rx=r, fill_opacity=0.35)
        b += flat("rect", "#FFF3DC", 4, x=2, y=2, width=w - 4, height=h - 4, rx=r - 2)
    else:
        b = flat("rect", col, x=0, y=0, width=w, height=h, rx=r) + el("rect", x=0, y=h * 0.6, width=w, height=h * 0.4, rx=r * 0.4, fill=dark(col), fill_opacity=0.4)
        b += hlbar(r, 5, w - 2 * r, h * 0.22)
    return Art(w, h, b, note)


def panel(w, h, col, note, header=None):
    b = flat("rect", "#4A2E21", x=8, y=10, width=w - 10, height=h - 12, rx=26, fill_opacity=0.35)
    b += flat("rect", col, 4, x=4, y=4, width=w - 12, height=h - 12, rx=24)
    b += line("M30 14 H%d" % (w - 40), 6, "#FFFFFF", 0.35)
    return Art(w, h, b, note)


def ribbon(w, h, col, note, ends=None, droop=False):
    mid = h / 2
    tail = "M4 %d L50 %d L50 %d L4 %d L22 %d Z" % (mid - 20, mid - 20, h - 6, h - 6, mid + 14)
    b = shape("path", dark(col, 0.25), d=tail) + shape("path", dark(col, 0.25), d=tail, transform="translate(%d 0) scale(-1 1)" % w)
    y0 = 10 if not droop else 18
    body = "M40 %d Q%d %d %d %d L%d %d Q%d %d 40 %d Z" % (y0, w / 2, y0 - (16 if not droop else -14), w - 40, y0, w - 40, h - 26, w / 2, h - 26 - (16 if not droop else -14), h - 26)
    b += shape("path", col, d=body) + hlbar(70, y0 + 10, w - 140, 10)
    if ends:
        b += ends
    return Art(w, h, b, note)


def confetti(i):
    col = [TOMATO, GREEN, BLUE, GOLD][i - 1]
    shapes = [flat("rect", col, 2, x=2, y=2, width=28, height=14, rx=3),
              flat("circle", col, 2, cx=12, cy=12, r=10),
              flat("path", col, 2, d="M2 22 L14 2 L26 22 Z"),
              line("M2 10 q6 -8 12 0 q6 8 12 0", 7, OUT) + line("M2 10 q6 -8 12 0 q6 8 12 0", 4, col)]
    sz = [(32, 18), (24, 24), (28, 24), (28, 20)][i - 1]
    return Art(sz[0], sz[1], shapes[i - 1], "confetti piece %d" % i)


def rays():
    import math
    b = ""
    for i in range(12):
        a1, a2 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        b += el("path", d="M300 300 L%.1f %.1f L%.1f %.1f Z" % (300 + 300 * math.cos(a1), 300 + 300 * math.sin(a1), 300 + 300 * math.cos(a2), 300 + 300 * math.sin(a2)), fill="#FFE27A", fill_opacity=0.55)
    b += el("circle", cx=300, cy=300, r=90, fill="#FFF6B0", fill_opacity=0.6)
    return Art(600, 600, b, "light rays behind a reward, turned by the game")


def chest(open_, col="#C8762F"):
    w, h = 240, 210
    b = shape("rect", col, x=20, y=96, width=200, height=106, rx=14)
    b += flat("rect", GOLD, 4, x=20, y=120, width=200, height=16) + flat("rect", GOLD, 4, x=108, y=96, width=24, height=106)
    if open_:
        b = el("ellipse", cx=120, cy=92, rx=110, ry=50, fill="#FFF6B0", fill_opacity=0.8) + b
        b += shape("path", dark(col, 0.1), d="M24 80 L216 80 L200 20 L40 20 Z")
        b += flat("ellipse", "#3A2A26", 4, cx=120, cy=96, rx=96, ry=14)
        b += icons.coin(90, 86, 20) + icons.coin(140, 82, 20) + group(icons.gem(0, 0, 18), 118, 74)
        b += flat("path", "#FFE27A", 2, d=star_path(200, 40, 16, 6, 4)) + flat("path", "#FFE27A", 2, d=star_path(36, 50, 12, 5, 4))
    else:
        b += shape("path", light(col, 0.15), d="M20 100 L20 64 Q20 30 120 30 Q220 30 220 64 L220 100 Z")
        b += flat("rect", GOLD, 4, x=108, y=32, width=24, height=68) + group(icons.padlock(), 88, 70, 0.64)
    return Art(w, h, b, "level box, " + ("open and glowing" if open_ else "closed with its padlock"))


def level_cell(hard, locked):
    w, h = 220, 220
    col = (RED if hard else GREEN) if not locked else "#B9C2C9"
    b = flat("rect", dark(col), 4, x=6, y=14, width=208, height=200, rx=36) + flat("rect", col, 4, x=6, y=6, width=208, height=196, rx=36)
    b += hlbar(30, 18, 120, 14)
    if hard:
        b += group(icons.flame_icon(), 150, -4, 0.7) + group(icons.flame_icon(), 0, -4, 0.7)
    if locked:
        b += group(icons.padlock(), 60, 120, 1.0)
    return Art(w, h, b, "level cell: %s, %s (number drawn by the game)" % ("hard (flames)" if hard else "easy", "locked (padlock, grey)" if locked else "open"))


def text_bg(hard):
    w, h = 440, 96
    col = RED if hard else GREEN
    ends = (group(icons.flame_icon(), -6, 6, 0.8) + group(icons.flame_icon(), w - 76, 6, 0.8)) if hard else (
        flat("path", "#7CCB4E", 4, d="M10 48 Q40 8 70 48 Q40 88 10 48 Z") + flat("path", "#7CCB4E", 4, d="M%d 48 Q%d 8 %d 48 Q%d 88 %d 48 Z" % (w - 10, w - 40, w - 70, w - 40, w - 10)))
    b = flat("rect", dark(col), 4, x=40, y=14, width=w - 80, height=76, rx=38) + flat("rect", col, 4, x=40, y=8, width=w - 80, height=74, rx=37) + ends
    return Art(w, h, b, "difficulty label background: " + ("hard, flame ends" if hard else "easy, leaf ends"))


def badge_of(art, col="#FFFFFF", note=""):
    b = flat("circle", dark(col, 0.1), 4, cx=82, cy=86, r=74) + flat("circle", col, 4, cx=80, cy=80, r=74)
    b += art.fit(26, 26, 108, 108)
    return Art(166, 166, b, note)


def storefront(rt2, locked):
    w, h = 600, 380
    sky = light(SKY, 0.2) if not locked else "#C9D3DB"
    b = flat("rect", sky, 4, x=4, y=4, width=w - 8, height=h - 8, rx=30)
    wallc = (VANILLA if rt2 else CREAM) if not locked else "#E6ECEF"
    roof = (STRAW if rt2 else TOMATO) if not locked else "#9AA5AE"
    b += shape("rect", wallc, x=110, y=120, width=380, height=230, rx=10)
    for i in range(8):
        b += flat("path", roof if i % 2 == 0 else "#FFFFFF", 3, d="M%d 96 L%d 96 L%d 140 Q%d 156 %d 140 Z" % (94 + i * 51.5, 145.5 + i * 51.5, 145.5 + i * 51.5, 120 + i * 51.5, 94 + i * 51.5))
    b += flat("rect", MINT if rt2 else TEAL, 4, x=260, y=220, width=80, height=130, rx=8)
    b += flat("rect", light(SKY, 0.4), 4, x=140, y=190, width=90, height=80, rx=8) + flat("rect", light(SKY, 0.4), 4, x=370, y=190, width=90, height=80, rx=8)
    sign = foods.layer("yuan", 3) if rt2 else foods.layer("mianbao", 3)
    b += flat("rect", "#FFFFFF", 4, x=230, y=30, width=140, height=64, rx=20) + sign.fit(250, 36, 100, 52)
    if locked:
        b += el("rect", x=4, y=4, width=w - 8, height=h - 8, rx=30, fill="#4A2E21", fill_opacity=0.25)
        b += line("M60 60 L540 320 M540 60 L60 320", 14, "#9AA5AE") + group(icons.padlock(), 200, 110, 2.0)
    return Art(w, h, b, "%s restaurant card, %s" % ("cafe" if rt2 else "burger-bar", "locked: grey, chained, padlock" if locked else "open"))


def wait_card():
    w, h = 600, 380
    b = flat("rect", "#E6ECEF", 4, x=4, y=4, width=w - 8, height=h - 8, rx=30)
    b += el("rect", x=110, y=120, width=380, height=230, rx=10, fill="none", stroke=OUT, stroke_width=5, stroke_dasharray="18 12")
    b += group(icons.question(), 220, 130, 1.6)
    return Art(w, h, b, "coming-soon restaurant card: dashed shop outline and a question mark")


def wheel():
    import math
    d = 760
    c = d / 2
    b = flat("circle", COCOA, 6, cx=c, cy=c + 8, r=c - 8) + flat("circle", MUSTARD, 6, cx=c, cy=c, r=c - 10)
    cols = [TOMATO, CREAM, TEAL, CREAM, STRAW, CREAM, SKY, CREAM]
    R = c - 40
    for i in range(8):
        a1, a2 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        b += el("path", d="M%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (c, c, c + R * math.cos(a1), c + R * math.sin(a1), R, R, c + R * math.cos(a2), c + R * math.sin(a2)), fill=cols[i], stroke=OUT, stroke_width=4)
    for i in range(16):
        a = math.radians(i * 22.5)
        b += flat("circle", "#FFF6B0", 3, cx=c + (c - 25) * math.cos(a), cy=c + (c - 25) * math.sin(a), r=8)
    b += shape("circle", GOLD, cx=c, cy=c, r=60) + flat("path", "#FFFFFF", d=star_path(c, c, 34, 15))
    return Art(d, d, b, "prize wheel: eight slots, turned by the game (slot 0 starts at the top, clockwise)")


def pointer():
    b = shape("path", TOMATO, d="M20 20 L100 20 Q100 70 60 150 Q20 70 20 20 Z") + flat("circle", "#FFFFFF", 4, cx=60, cy=52, r=16)
    return Art(120, 160, b, "wheel pointer, tip down")


def gem_for_video():
    badge = flat("rect", "#FE5A47", 4, x=50, y=58, width=46, height=36, rx=10) + group(icons.film(), 51, 55, 0.44)
    return icons.gem(44, 44, 34) + badge


def card(selected, diamond):
    w, h = 260, 300
    col = (light(SKY, 0.5) if diamond else CREAM)
    b = flat("rect", "#4A2E21", x=8, y=12, width=w - 10, height=h - 14, rx=26, fill_opacity=0.35)
    b += flat("rect", col, 4 if not selected else 4, x=4, y=4, width=w - 12, height=h - 12, rx=24)
    if selected:
        b += el("rect", x=12, y=12, width=w - 28, height=h - 28, rx=18, fill="none", stroke=GOLD, stroke_width=10)
        b += group(flat("circle", GREEN, 4, cx=50, cy=50, r=40) + group(icons.tick("#FFFFFF"), 14, 14, 0.72), w - 92, 8, 0.7)
    if diamond:
        b += group(icons.gem(0, 0, 22), 40, 40)
    return Art(w, h, b, "decoration style card, %s, %s" % ("diamond-priced (gem corner)" if diamond else "gold-priced", "selected: gold frame and tick" if selected else "not selected"))


def speech(tail_top):
    w, h = 640, 240
    if tail_top:
        d = "M30 40 L510 40 L540 4 L550 40 L610 40 Q636 40 636 66 L636 210 Q636 236 610 236 L30 236 Q4 236 4 210 L4 66 Q4 40 30 40 Z"
    else:
        d = "M30 4 L610 4 Q636 4 636 30 L636 174 Q636 200 610 200 L550 200 L540 236 L510 200 L30 200 Q4 200 4 174 L4 30 Q4 4 30 4 Z"
    b = el("path", d=d, fill="#4A2E21", fill_opacity=0.3, transform="translate(4 4)") + flat("path", "#FFFFFF", 4, d=d)
    return Art(w + 6, h + 6, b, "tutorial speech box, tail at the %s right, toward the guide" % ("top" if tail_top else "bottom"))


def tab(on):
    w, h = 300, 130
    col = MUSTARD if on else "#D9CBB0"
    y = 4 if on else 18
    b = flat("rect", dark(col), 4, x=4, y=y + 10, width=w - 8, height=h - y - 14, rx=30) + flat("rect", col, 4, x=4, y=y, width=w - 8, height=h - y - 18, rx=30)
    if on:
        b += hlbar(30, 14, w - 60, 14) + flat("path", "#FFFFFF", 3, d=star_path(40, 60, 14, 6))
    return Art(w, h, b, "upgrade tab, " + ("selected: raised, bright, star" if on else "not selected: lower, dull"))


def pip(on):
    if on:
        b = flat("circle", GREEN, 4, cx=22, cy=22, r=18) + group(icons.tick("#FFFFFF"), 6, 6, 0.32)
    else:
        b = el("circle", cx=22, cy=22, r=16, fill="#FFFFFF", stroke=OUT, stroke_width=4, stroke_dasharray="6 4")
    return Art(44, 44, b, "level pip, " + ("reached: filled with a tick" if on else "not reached: hollow"))


def recommend():
    w, h = 150, 80
    b = shape("path", TOMATO, d="M6 10 L144 10 L130 40 L144 70 L6 70 Z")
    b += flat("path", "#FFFFFF", 3, d="M28 62 L28 36 L38 36 L50 14 Q58 14 56 26 L54 34 L70 34 Q78 36 76 44 L72 60 Q70 64 64 64 L38 64 Z")
    return Art(w, h, b, "recommendation badge: ribbon with a thumbs-up")


def red_point():
    b = flat("circle", RED, 4, cx=26, cy=26, r=22) + flat("rect", "#FFFFFF", x=22, y=12, width=8, height=20, rx=4) + flat("circle", "#FFFFFF", cx=26, cy=39, r=4)
    return Art(52, 52, b, "red point: something new (an exclamation mark, not only red)")


def logo():
    w, h = 900, 420
    b = flat("ellipse", "#FFF3DC", 6, cx=450, cy=230, rx=420, ry=170)
    b += el("ellipse", cx=450, cy=230, rx=380, ry=140, fill="none", stroke=MUSTARD, stroke_width=10, stroke_dasharray="4 22", stroke_linecap="round")
    burger = [foods.layer("mianbao_di", 3), foods.layer("roubing", 3), foods.layer("shengcai", 3), foods.layer("zhishi", 3), foods.layer("mianbao", 3)]
    y = 330
    for a in burger:
        y -= a.h * 1.5 - 14
        b += group(a.body, 260 - a.w * 0.75, y, 1.5)
    cake = [foods.layer("yuan", 3), foods.layer("bainaiyou", 3)]
    b += group(cake[0].body, 560, 220, 1.5) + group(cake[1].body, 552, 196, 1.5) + group(foods.layer("caomei", 2).body, 620, 150, 1.5)
    b += group(chars.chef("steady").body, 380, 40, 0.34)
    return Art(w, h, b, "title mark without lettering: a burger, a cake and the cook; the name is drawn by the game")


def spinner():
    import math
    b = ""
    for i in range(8):
        a = math.radians(i * 45)
        b += flat("circle", MUSTARD, 3, cx=60 + 42 * math.cos(a), cy=60 + 42 * math.sin(a), r=4 + i * 1.2, fill_opacity=0.4 + i * 0.075)
    return Art(120, 120, b, "loading spinner, turned by the game")


def pattern():
    b = el("rect", x=0, y=0, width=256, height=256, fill="#FFE9C2")
    for (x, y, s, a) in ((30, 40, 0.5, 0), (150, 20, 0.4, 1), (90, 140, 0.45, 2), (200, 170, 0.5, 3)):
        art = [foods.layer("mianbao", 1), foods.snack("ttq", 1), foods.drink("kele", 1), foods.snack("shutiao", 1)][a]
        b += '<g opacity="0.25">' + group(art.body, x, y, s) + "</g>"
    return Art(256, 256, b, "loading-screen background tile, repeats")


UPGRADE_ICONS = {
    "luzao_1": lambda lv: stations.griddle(lv), "kele_1": lambda lv: foods.drink("kele", lv),
    "qie_shengcai_1": lambda lv: stations.topping_bowl("shengcai", lv), "roubing_sheng_1": lambda lv: foods.patty("sheng", lv),
    "mianbao_1": lambda lv: foods.layer("mianbao", lv), "kaoxiang_1": lambda lv: stations.oven_full(lv),
    "xgz_1": lambda lv: foods.drink("xgz", lv), "yuan_1": lambda lv: foods.cake_base("yuan", "shu", lv),
    "bainaiyou_1": lambda lv: foods.layer("bainaiyou", lv),
    "tuopan_icon": lambda lv: tray_icon(False, lv), "rt2_tuopan_icon": lambda lv: tray_icon(True, lv),
}


def tray_icon(rt2, lv):
    """The tray card: one tray at level 1, the second tray standing behind it from level 2."""
    t = stations.tray(rt2)
    body = group(t.body, 60, 0, 1) if lv >= 2 else ""
    return Art(t.w + (60 if lv >= 2 else 0), t.h + 20, body + group(t.body, 0, 20, 1), "tray card, level %d" % lv)

TIPS = {
    "hotdog": lambda: foods.sausage("shu", 1), "luzao": lambda: stations.griddle(2), "pan": lambda: stations.tray(False),
    "shengcai": lambda: foods.layer("shengcai", 1), "peigen": lambda: foods.layer("peigen", 1), "zhishi": lambda: foods.layer("zhishi", 1),
    "juice": lambda: foods.drink("cz", 1), "fang": lambda: foods.cake_base("fang", "shu", 1), "kaoxiang": lambda: stations.oven_full(1),
    "panRt2": lambda: stations.tray(True), "creamQ": lambda: foods.layer("heinaiyou", 2), "caomei": lambda: foods.layer("caomei", 2),
    "lanmei": lambda: foods.layer("lanmei", 2), "binggan": lambda: foods.layer("binggan", 2), "naicha": lambda: foods.layer("naicha", 1),
    "bubble": lambda: foods.layer("zhenzhu", 3),
}


def icon_art(body, note):
    return Art(100, 100, body, note)


def build():
    w = write
    w(U, "panel_title", ribbon(700, 140, MUSTARD, "title ribbon for panels (title drawn by the game)"), border=[70, 40, 70, 40])
    w(U, "panel_dark", panel(240, 180, "#7B4A36", "dark inner panel for lists"), border=[40, 40, 40, 40])
    w(U, "panel_inner", panel(240, 180, "#FFFFFF", "white inner panel for rows"), border=[40, 40, 40, 40])
    w(U, "card_bg", panel(360, 480, CREAM, "upgrade card background"), border=[48, 48, 48, 48])
    w(U, "btn_close", round_btn(RED, icons.cross(), 130, "close button"))
    w(U, "btn_pause", round_btn(BLUE, icons.pause(), 140, "pause button"))
    w(U, "btn_plus", round_btn(GREEN, icons.plus(), 120, "plus button beside a currency"))
    w(U, "btn_back", round_btn(BLUE, icons.arrow_left(), 130, "back button"))
    w(U, "btn_sound_on", round_btn(BLUE, icons.speaker(True), 140, "sound on: speaker with waves"))
    w(U, "btn_sound_off", round_btn("#B9C2C9", icons.speaker(False), 140, "sound off: grey speaker crossed"))
    w(U, "btn_music_on", round_btn(BLUE, icons.note(True), 140, "music on: note"))
    w(U, "btn_music_off", round_btn("#B9C2C9", icons.note(False), 140, "music off: grey note struck through"))
    w(U, "btn_retry", round_btn(MUSTARD, line("M70 30 A28 28 0 1 0 78 56", 18, OUT) + line("M70 30 A28 28 0 1 0 78 56", 10, "#FFFFFF") + flat("path", "#FFFFFF", 4, d="M60 14 L86 26 L64 44 Z"), 140, "retry"))
    w(U, "btn_home", round_btn(GREEN, icons.house(TOMATO), 140, "home"))
    w(U, "btn_video", face_btn(BLUE, icons.film(), 420, 150, "video button: film icon at the left, label by the game"), border=[150, 48, 48, 48])
    w(U, "btn_start_easy", face_btn(GREEN, icons.play(), 460, 170, "start button, easy level: green with a play mark"), border=[150, 56, 56, 56])
    hard_extra = group(icons.flame_icon(), 372, 30, 0.7) + group(icons.flame_icon(), 330, 44, 0.5)
    w(U, "btn_start_hard", face_btn(RED, icons.flame_icon(), 460, 170, "start button, hard level: red with flames", hard_extra), border=[150, 56, 56, 56])
    for n, col, ic, note in (("icon_upgrade", GREEN, icons.arrow_up("#FFFFFF"), "kitchen upgrade"),
                             ("icon_decorate", STRAW, icons.brush(), "decorate"),
                             ("icon_shop", SKY, icons.store(), "store"),
                             ("icon_wheel", MUSTARD, icons.wheel(), "prize wheel"),
                             ("icon_restaurant", MINT, icons.house(), "restaurants"),
                             ("icon_levels", TEAL, icons.pin(), "level list"),
                             ("icon_setting", "#B9C2C9", icons.gear(), "settings"),
                             ("icon_gift", TOMATO, icons.giftbox(MINT), "free gift"),
                             ("icon_gem_video", BLUE, gem_for_video(), "free diamonds for a video")):
        w(U, n, tile(col, ic, "main-screen button: " + note))
    w(U, "icon_video", icon_art(icons.film(), "video mark"))
    w(U, "icon_language", round_btn(BLUE, icons.globe(), 140, "language button: globe"))
    w(U, "icon_feedback", round_btn(MUSTARD, icons.letter(), 140, "feedback button: letter"))
    w(U, "icon_privacy", round_btn(TEAL, icons.shield(), 140, "privacy and terms button: shield"))
    w(U, "icon_user", round_btn(MINT, icons.person(), 140, "user button"))
    w(U, "icon_level", Art(140, 140, group(icons.star("#FFB400"), 0, 0, 1.4), "player level badge (number drawn by the game)"))
    hb = flat("path", "#FFFFFF", 4, d="M24 4 L196 4 Q216 4 216 24 L216 96 Q216 116 196 116 L124 116 L110 138 L96 116 L24 116 Q4 116 4 96 L4 24 Q4 4 24 4 Z")
    w(U, "hint_bubble", Art(220, 142, hb, "self-closing hint bubble, tail at the bottom"), border=[40, 40, 40, 40])
    w(U, "bar_divider", Art(12, 60, flat("rect", "#4A2E21", x=2, y=0, width=8, height=60, rx=4, fill_opacity=0.6), "divider on the decoration-box bar"))
    ring = el("circle", cx=60, cy=60, r=48, fill="none", stroke=OUT, stroke_width=18) + el("circle", cx=60, cy=60, r=48, fill="none", stroke="#FFC83D", stroke_width=10)
    w(U, "zs_quan", Art(120, 120, ring, "decoration hold ring, filled radially by the game"))
    gb = common.btn("#B9C2C9").body + el("rect", x=24, y=26, width=272, height=66, rx=30, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_dasharray="12 10")
    w(U, "btn_gray", Art(320, 130, gb, "disabled button: grey with a dashed inner line"), border=[48, 48, 48, 48])
    w(U, "icon_time", icon_art(icons.clock(), "time"))
    w(U, "icon_infinite", icon_art(chars.heart_at(50, 50, 90) + group(icons.infinity(), 20, 20, 0.6), "infinite energy: heart with an infinity loop"))
    w(U, "hongdian", red_point())
    w(U, "shou_zhi", Art(140, 150, icons.hand_point(), "pointing hand for hints"))
    w(U, "tuijian", recommend())
    w(U, "bar_bg", bar(400, 56, None, "progress bar trough", True), border=[28, 28, 28, 28])
    w(U, "bar_fill", bar(392, 44, "#FFFFFF", "progress bar fill, white: the game tints it"), border=[22, 22, 22, 22])
    w(U, "bar_fill_gold", bar(392, 44, GOLD, "gold progress fill"), border=[22, 22, 22, 22])
    w(U, "bar_currency", bar(360, 90, None, "currency counter background", True), border=[45, 45, 45, 45])
    w(U, "hud_top", panel(800, 150, CREAM, "top bar of the level screen"), border=[60, 60, 60, 60])
    w(U, "xing_da", Art(220, 220, group(icons.star(), 0, 0, 2.2), "big result star"))
    w(U, "xing_da_hui", Art(220, 220, group(icons.star(hollow=True), 0, 0, 2.2), "big result star not earned: hollow, dashed"))
    laurel = "".join(flat("ellipse", "#7CCB4E", 3, cx=60 + i * 14, cy=150 - i * 18, rx=14, ry=8, transform="rotate(-50 %d %d)" % (60 + i * 14, 150 - i * 18)) for i in range(5))
    laurel2 = "".join(flat("ellipse", "#7CCB4E", 3, cx=840 - i * 14, cy=150 - i * 18, rx=14, ry=8, transform="rotate(50 %d %d)" % (840 - i * 14, 150 - i * 18)) for i in range(5))
    w(U, "result_win", ribbon(900, 230, TOMATO, "win banner: raised red ribbon with laurels", laurel + laurel2))
    rain = "".join(line("M%d 190 l-8 20" % x, 6, SKY) for x in (380, 430, 480, 530))
    w(U, "result_lose", ribbon(900, 230, "#8E99A2", "loss banner: drooping grey ribbon with rain", rain, droop=True))
    w(U, "guang", rays())
    for i in (1, 2, 3, 4):
        w(U, "caidai_%d" % i, confetti(i))
    w(U, "baoxiang", chest(False))
    w(U, "baoxiang_kai", chest(True))
    w(U, "baoxiang_zs", Art(200, 200, group(icons.giftbox(STRAW, GOLD), 0, 0, 2.0), "decoration box"))
    w(U, "logo", logo())
    w(U, "loading_quan", spinner())
    w(U, "loading_bg", pattern())
    for hard in (False, True):
        w(U, "level_unlock_bg%d" % (2 if hard else 1), level_cell(hard, False))
    w(U, "level_lock_bg1", level_cell(False, True))
    w(U, "level_lock2_bg", level_cell(True, True))
    w(U, "level_details_textbg1", text_bg(True))
    w(U, "level_details_textbg2", text_bg(False))
    w(U, "level_icon_glod", icon_art(icons.coin_pile(), "gold target"))
    w(U, "level_icon_man", icon_art(icons.guest_head(), "guest target"))
    w(U, "level_icon_notBurn", icon_art(icons.no_sign(icons.burnt_thing()), "rule: burn nothing"))
    w(U, "level_icon_notLeave", icon_art(icons.no_sign(icons.leaving()), "rule: no guest leaves"))
    w(U, "level_icon_notAngry", icon_art(icons.no_sign(icons.angry_face()), "rule: no angry guest"))
    w(U, "level_icon_notRubbish", icon_art(icons.no_sign(icons.trash_thing()), "rule: throw nothing away"))
    for k, f in TIPS.items():
        w(U, "level_tip_" + k, badge_of(f(), "#FFFFFF", "level tip: the station this level brings (%s)" % k))
    w(U, "pic_wait", wait_card())
    for i, rt2 in ((0, False), (1, True)):
        w(U, "pic_%d_lock" % (i + 1), storefront(rt2, True))
        w(U, "pic_%d_unLock" % (i + 1), storefront(rt2, False))
    w(U, "hp_img_rt1", badge_of(storefront(False, False), MUSTARD, "restaurant 1 icon"))
    w(U, "hp_img_rt2", badge_of(storefront(True, False), STRAW, "restaurant 2 icon"))
    w(U, "zhuanpan", wheel())
    w(U, "zhuanpan_zhen", pointer(), pivot=[0.5, 0.675])  # turns about its axle
    w(U, "pw_icon_glodBig", Art(140, 140, group(icons.coin_pile(), 0, 0, 1.4), "wheel slot: big gold"))
    w(U, "pw_icon_gemB", Art(140, 140, icons.gem(46, 76, 30) + icons.gem(94, 76, 30) + icons.gem(70, 46, 34), "wheel slot: many diamonds"))
    w(U, "pw_icon_gemS", Art(100, 100, icons.gem(50, 52, 36), "wheel slot: few diamonds"))
    w(U, "offer_jinbi", Art(260, 260, group(icons.coin_pile(), 0, 0, 2.6), "gold offer picture"))
    w(U, "offer_zuanshi", Art(260, 260, group(icons.gem(46, 76, 30) + icons.gem(94, 76, 30) + icons.gem(70, 46, 34), 0, 0, 1.85), "diamond offer picture"))
    w(U, "ZhuangShi_jl", card(False, True))
    w(U, "ZhuangShi_jl2", card(True, True))
    w(U, "zs_card", card(False, False))
    w(U, "zs_card_sel", card(True, False))
    # A box hung below a top anchor (kuangD) points up to the guide; one standing on a bottom
    # anchor (kuangT) points down.
    w(U, "kuangD", speech(True), border=[60, 60, 140, 80])
    w(U, "kuangT", speech(False), border=[60, 80, 140, 60])
    w(U, "tab_on", tab(True), border=[50, 40, 50, 40])
    w(U, "tab_off", tab(False), border=[50, 40, 50, 40])
    w(U, "pip_on", pip(True))
    w(U, "pip_off", pip(False))
    for base, f in UPGRADE_ICONS.items():
        for lv in (1, 2, 3):
            a = f(lv)
            w(U, "%s_%d" % (base, lv), Art(180, 180, a.fit(8, 8, 164, 164), "upgrade card icon of %s, level %d" % (base, lv)))
    sp = el("rect", x=0, y=0, width=320, height=180, fill="#FFFFFF")
    for (x, y, r) in ((40, 30, 26), (270, 40, 34), (120, 150, 30), (300, 160, 22), (200, 70, 14)):
        sp += el("circle", cx=x, cy=y, r=r, fill="#F2E6D0", fill_opacity=0.6)
    w(U, "splash_bg", Art(320, 180, sp, "splash background: pale, tinted and stretched by the game"))
    write_settings(U)
