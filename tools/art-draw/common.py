"""The common atlas: currencies, dial, bubbles, tap mark, mood icons, coin piles, particles."""
from lib import *
import icons, chars, math

C = "common"


def btn(col, w=320, h=130):
    b = flat("rect", dark(col), 4, x=4, y=14, width=w - 8, height=h - 18, rx=40)
    b += flat("rect", col, 4, x=4, y=4, width=w - 8, height=h - 20, rx=40)
    b += hlbar(30, 16, w - 60, 24)
    return Art(w, h, b, "button face, nine-sliced: %s over a darker lip" % col)


def timer_bg():
    b = shape("circle", "#FFFFFF", cx=50, cy=50, r=44)
    for i in range(12):
        b += line("M50 12 L50 %d" % (18 if i % 3 else 22), 3, "#C9D3DB").replace("/>", ' transform="rotate(%d 50 50)"/>' % (i * 30))
    return Art(100, 100, b, "dial face under the progress ring")


def ring(col, urgent):
    b = el("circle", cx=50, cy=50, r=38, fill="none", stroke=OUT, stroke_width=16)
    b += el("circle", cx=50, cy=50, r=38, fill="none", stroke=col, stroke_width=9)
    if urgent:  # jagged outer teeth: urgent reads by shape too
        for i in range(12):
            b += flat("path", col, 3, d="M44 6 L50 -4 L56 6 Z", transform="rotate(%d 50 50)" % (i * 30))
    return Art(100, 100, b, ("urgent dial ring, orange with flame teeth" if urgent else "progress ring, green") + "; filled radially by the game")


def needle():
    b = flat("path", "#E8503A", 3, d="M46 52 L50 14 L54 52 Z") + flat("circle", OUT, cx=50, cy=50, r=7) + el("circle", cx=50, cy=50, r=3, fill="#FFFFFF")
    return Art(100, 100, b, "dial needle, turns about the dial centre")


def fire():
    return Art(80, 90, group(icons.flame_icon(), 0, -6, 0.85), "fire effect over an urgent dial")


def bubble(n):
    w = 40 + 100 * n
    h = 150
    d = "M24 8 L%d 8 Q%d 8 %d 30 L%d 100 Q%d 122 %d 122 L64 122 L34 146 L40 122 L24 122 Q4 122 4 100 L4 30 Q4 8 24 8 Z" % (
        w - 24, w - 4, w - 4, w - 4, w - 4, w - 24)
    b = shape("path", "#FFFFFF", d=d)
    for i in range(n):
        b += el("ellipse", cx=70 + 100 * i, cy=94, rx=42, ry=12, fill="#E6ECEF")
    b += hlbar(24, 16, w * 0.4, 8)
    return Art(w, h, b, "order bubble with %d slot%s" % (n, "s" if n > 1 else ""))


def checkmark():
    b = el("ellipse", cx=50, cy=86, rx=34, ry=10, fill="#4A2E21", fill_opacity=0.25)
    b += flat("path", "#6DD74F", 4, d="M30 20 L70 20 L70 46 L86 46 L50 80 L14 46 L30 46 Z")
    b += hlbar(36, 26, 12, 5)
    return Art(100, 100, b, "tap mark: a bouncing arrow over the tapped station")


def smoke_mark():
    b = ""
    for (x, y, r) in ((36, 66, 22), (60, 58, 26), (50, 34, 22), (78, 40, 16)):
        b += shape("circle", "#9A918C", cx=x, cy=y, r=r, shadow=None)
    b += icons.no_sign("").replace('stroke="#FE5A47"', 'stroke="#FE5A47"') if False else ""
    b += flat("path", "#2E2522", 3, d="M40 88 l6 -10 l6 6 l6 -10 l6 8 l-4 8 Z")
    return Art(110, 100, b, "burnt mark: grey smoke cloud over a station")


def emoji(mood):
    f = {"kaixin": chars.icon_hearts, "bukaixin": chars.icon_sweat, "shengqi": chars.icon_steam}[mood]
    body = {"kaixin": f(36, 46), "bukaixin": f(40, 14), "shengqi": f(40, 36)}[mood]
    return Art(80, 80, body, "mood icon: " + {"kaixin": "hearts (delighted)", "bukaixin": "sweat drop (worried)", "shengqi": "steam puff (angry)"}[mood])


def pile(tip):
    b = ""
    coins = [(22, 62), (58, 62), (40, 62), (30, 46), (50, 46), (40, 30)]
    if tip:
        b += flat("rect", "#7CCB4E", 4, x=10, y=20, width=62, height=34, rx=4, transform="rotate(-14 40 36)")
        b += el("circle", cx=40, cy=36, r=8, fill="none", stroke=OUT, stroke_width=2, transform="rotate(-14 40 36)")
    for x, y in coins:
        b += icons.coin(x + 4, y + 4, 14)
    if tip:
        b += flat("circle", "#C9D3DB", 4, cx=74, cy=64, r=12)
    return Art(96 if tip else 86, 84, b, "coin pile on the counter" + (" with a tip note" if tip else ""))


def build():
    write(C, "btn_green", btn("#6DD74F"), border=[48, 48, 48, 48])
    write(C, "btn_blue", btn("#4FB3E8"), border=[48, 48, 48, 48])
    write(C, "btn_red", btn("#FE5A47"), border=[48, 48, 48, 48])
    write(C, "btn_yellow", btn("#FFC83D"), border=[48, 48, 48, 48])
    b = icons.gem(40, 42, 32)
    write(C, "zuanshi", Art(80, 80, b, "diamond"))
    b = el("path", d=chars.HEART, fill="#E6ECEF", stroke=OUT, stroke_width=4, stroke_linejoin="round", stroke_dasharray="10 6")
    b += line("M42 18 L36 32 L46 40 L38 56", 3, "#9AA5AE")
    write(C, "heart_empty", Art(84, 76, b, "lost patience or energy heart: pale, dashed, cracked"))
    write(C, "timer_bg", timer_bg())
    write(C, "timer_ring", ring("#6DD74F", False))
    write(C, "timer_ring_urgent", ring("#FF9F1C", True))
    write(C, "timer_needle", needle())
    write(C, "timer_fire", fire())
    for n in (1, 2, 3):
        write(C, "order_bubble_%d" % n, bubble(n))
    write(C, "checkmark", checkmark())
    write(C, "burnt_smoke", smoke_mark())
    for m in ("kaixin", "bukaixin", "shengqi"):
        write(C, "emoji_" + m, emoji(m))
    write(C, "qiandui", pile(False))
    write(C, "qiandui_xiaofei", pile(True))
    write(C, "gou", Art(100, 100, icons.tick(), "done tick"))
    write(C, "suo", Art(100, 100, icons.padlock(), "padlock for locked things"))
    write(C, "xing", Art(100, 100, icons.star(), "star mark"))
    write(C, "xing_hui", Art(100, 100, icons.star(hollow=True), "star not yet reached: hollow, dashed"))
    write(C, "yaoshi", Art(100, 100, icons.key(), "level key"))
    write(C, "yaoshi_hui", Art(100, 100, icons.key(hollow=True), "key not yet reached: dashed outline"))
    b = shape("circle", "#2FA39A", cx=40, cy=40, r=34) + el("circle", cx=40, cy=40, r=24, fill="none", stroke=dark("#2FA39A"), stroke_width=2)
    b += group(icons.brush(), 14, 14, 0.52)
    write(C, "zhuangshibi", Art(80, 80, b, "decoration coin: teal coin with a brush"))
    write(C, "lizi_xing", Art(40, 40, flat("path", "#FFE27A", 2, d=star_path(20, 20, 18, 7, 4)), "sparkle particle"))
    write(C, "lizi_yuan", Art(24, 24, el("circle", cx=12, cy=12, r=10, fill="#FFFFFF", fill_opacity=0.9), "soft dot particle (tinted by the effect)"))
    write(C, "lizi_yan", Art(48, 48, el("circle", cx=24, cy=24, r=20, fill="#9A918C", fill_opacity=0.7), "smoke puff particle"))
    write_settings(C, {"dengzi": {"pivot": "bottom"}, "panel": {"border": [40, 40, 40, 40]}})
