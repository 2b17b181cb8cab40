"""Small icons in a 100 x 100 box, drawn in the outline style."""
from lib import *
import math

W = "#FFFFFF"


def gear(col="#C9D3DB"):
    teeth = ""
    for i in range(8):
        a = i * 45
        teeth += el("rect", x=44, y=10, width=12, height=18, rx=3, fill=col, stroke=OUT, stroke_width=4,
                    transform="rotate(%d 50 50)" % a)
    return teeth + flat("circle", col, 4, cx=50, cy=50, r=28) + flat("circle", "#FFF3DC", 4, cx=50, cy=50, r=10)


def coin(cx, cy, r):
    return (shape("circle", "#FFC83D", cx=cx, cy=cy, r=r) +
            el("circle", cx=cx, cy=cy, r=r * 0.68, fill="none", stroke="#D1A332", stroke_width=2) +
            hl(cx - r * 0.4, cy - r * 0.4, r * 0.25, r * 0.15))


def gem(cx, cy, s, col="#49C6F5"):
    d = "M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (cx - s, cy - s * 0.4, cx - s * 0.5, cy - s, cx + s * 0.5, cy - s,
                                              cx + s, cy - s * 0.4, cx, cy + s)
    b = shape("path", col, d=d)
    b += line("M%s %s L%s %s L%s %s L%s %s L%s %s" % (cx - s, cy - s * 0.4, cx + s, cy - s * 0.4, cx, cy + s,
                                                  cx - s * 0.35, cy - s * 0.4, cx, cy - s), 2)
    b += el("path", d="M%s %s L%s %s L%s %s Z" % (cx - s * 0.5, cy - s * 0.9, cx - s * 0.2, cy - s * 0.9, cx - s * 0.6, cy - s * 0.45),
            fill=W, fill_opacity=0.5)
    return b


def padlock(cx=50, cy=56, s=1.0):
    b = el("path", d="M-18 0 L-18 -16 A18 18 0 0 1 18 -16 L18 0", fill="none", stroke=OUT, stroke_width=14)
    b += el("path", d="M-18 0 L-18 -16 A18 18 0 0 1 18 -16 L18 0", fill="none", stroke="#C9D3DB", stroke_width=7)
    b += shape("rect", "#FFC83D", x=-28, y=-4, width=56, height=44, rx=10)
    b += flat("circle", OUT, cx=0, cy=12, r=6) + flat("rect", OUT, x=-3, y=14, width=6, height=14, rx=3)
    return group(b, cx, cy - 10 * s, s)


def tick(col="#6DD74F"):
    d = "M18 52 L40 74 L84 28"
    return line(d, 22, OUT) + line(d, 12, col)


def cross(col="#FFFFFF"):
    d = "M28 28 L72 72 M72 28 L28 72"
    return line(d, 22, OUT) + line(d, 12, col)


def plus(col="#FFFFFF"):
    d = "M50 22 L50 78 M22 50 L78 50"
    return line(d, 22, OUT) + line(d, 12, col)


def play(col="#FFFFFF"):
    return flat("path", col, 5, d="M34 22 L80 50 L34 78 Z")


def pause(col="#FFFFFF"):
    return flat("rect", col, 5, x=26, y=22, width=16, height=56, rx=5) + flat("rect", col, 5, x=58, y=22, width=16, height=56, rx=5)


def arrow_left(col="#FFFFFF"):
    return flat("path", col, 5, d="M18 50 L50 20 L50 38 L82 38 L82 62 L50 62 L50 80 Z")


def arrow_up(col="#6DD74F"):
    return flat("path", col, 5, d="M50 12 L84 48 L64 48 L64 86 L36 86 L36 48 L16 48 Z")


def speaker(on, col="#FFFFFF"):
    b = flat("path", col, 5, d="M14 38 L30 38 L52 20 L52 80 L30 62 L14 62 Z")
    if on:
        b += line("M62 36 Q72 50 62 64", 6, OUT) + line("M72 26 Q88 50 72 74", 6, OUT)
    else:
        b += line("M64 36 L86 64 M86 36 L64 64", 14, OUT) + line("M64 36 L86 64 M86 36 L64 64", 7, "#FE5A47")
    return b


def note(on, col="#FFFFFF"):
    b = flat("path", col, 5, d="M38 20 L80 12 L80 66 A12 10 0 1 1 72 56 L72 30 L46 35 L46 74 A12 10 0 1 1 38 64 Z")
    if not on:
        b += line("M14 86 L86 14", 14, OUT) + line("M14 86 L86 14", 7, "#FE5A47")
    return b


def film(col="#FFFFFF"):
    b = flat("rect", col, 5, x=10, y=26, width=60, height=48, rx=10)
    b += flat("path", col, 5, d="M70 44 L90 30 L90 70 L70 56 Z")
    b += flat("path", "#FE5A47", 3, d="M32 38 L50 50 L32 62 Z")
    return b


def brush():
    b = flat("rect", "#7B4A36", 4, x=44, y=8, width=14, height=48, rx=6, transform="rotate(30 50 50)")
    b += flat("rect", "#C9D3DB", 4, x=40, y=52, width=22, height=12, rx=3, transform="rotate(30 50 50)")
    b += flat("path", "#F27C9B", 4, d="M40 64 L62 64 Q64 88 48 94 Q40 84 40 64 Z", transform="rotate(30 50 50)")
    return b


def store():
    b = shape("rect", "#FFF3DC", x=16, y=42, width=68, height=46, rx=4)
    b += flat("rect", "#4FB3E8", 4, x=40, y=58, width=20, height=30)
    aw = ""
    for i in range(4):
        aw += flat("path", "#E8503A" if i % 2 == 0 else "#FFFFFF", 3, d="M%d 20 L%d 20 L%d 44 Q%d 52 %d 44 Z" % (10 + i * 20, 30 + i * 20, 30 + i * 20, 20 + i * 20, 10 + i * 20))
    return b + aw


def wheel():
    b = flat("circle", "#FFF3DC", 5, cx=50, cy=52, r=38)
    for i in range(8):
        a = math.radians(i * 45)
        a2 = math.radians(i * 45 + 45)
        if i % 2 == 0:
            b += el("path", d="M50 52 L%.1f %.1f A34 34 0 0 1 %.1f %.1f Z" % (50 + 34 * math.cos(a), 52 + 34 * math.sin(a), 50 + 34 * math.cos(a2), 52 + 34 * math.sin(a2)), fill="#F4B63F")
    b += flat("circle", "#E8503A", 4, cx=50, cy=52, r=9) + flat("path", "#E8503A", 4, d="M42 4 L58 4 L50 20 Z")
    return b


def house(col="#F27C9B"):
    return shape("path", "#FFF6E6", d="M20 48 L50 20 L80 48 L80 86 L20 86 Z") + flat("path", col, 5, d="M10 50 L50 12 L90 50 L80 58 L50 30 L20 58 Z") + flat("rect", "#7B4A36", 4, x=42, y=60, width=16, height=26)


def pin():
    return shape("path", "#E8503A", d="M50 92 Q20 56 20 38 A30 30 0 0 1 80 38 Q80 56 50 92 Z") + flat("circle", "#FFFFFF", 4, cx=50, cy=38, r=12)


def giftbox(col="#2FA39A", rib="#FFC83D"):
    b = shape("rect", col, x=16, y=44, width=68, height=46, rx=6)
    b += shape("rect", light(col, 0.2), x=10, y=32, width=80, height=18, rx=6)
    b += flat("rect", rib, 3, x=43, y=32, width=14, height=58)
    b += flat("path", rib, 4, d="M50 32 Q30 6 24 22 Q22 32 50 32 Q70 6 76 22 Q78 32 50 32 Z")
    return b


def clock():
    return shape("circle", "#FFFFFF", cx=50, cy=52, r=38) + line("M50 52 L50 28 M50 52 L66 60", 6) + flat("rect", "#E8503A", 4, x=40, y=6, width=20, height=10, rx=4)


def guest_head():
    b = shape("circle", "#FFD6B0", cx=50, cy=54, r=36)
    b += shape("path", "#7B4A36", d="M14 50 Q14 14 50 16 Q86 14 86 50 Q60 30 14 50 Z", shadow=None)
    b += flat("circle", "#3A2A26", cx=38, cy=58, r=5) + flat("circle", "#3A2A26", cx=62, cy=58, r=5)
    b += line("M42 72 q8 6 16 0", 3)
    return b


def coin_pile():
    b = ""
    for (x, y) in ((30, 70), (70, 70), (50, 70), (40, 52), (60, 52), (50, 34)):
        b += coin(x, y, 18)
    return b


def infinity():
    d = "M50 50 C40 30 14 30 14 50 C14 70 40 70 50 50 C60 30 86 30 86 50 C86 70 60 70 50 50 Z"
    return line(d, 18, OUT) + line(d, 10, "#FFC83D")


def no_sign(inner):
    """A rule icon: the thing, crossed by a red no-sign (shape, not just colour)."""
    return (inner + el("circle", cx=50, cy=50, r=40, fill="none", stroke=OUT, stroke_width=16) +
            el("circle", cx=50, cy=50, r=40, fill="none", stroke="#FE5A47", stroke_width=9) +
            line("M22 78 L78 22", 16, OUT) + line("M22 78 L78 22", 9, "#FE5A47"))


def burnt_thing():
    b = shape("path", "#2E2522", d="M20 62 l8 -10 l14 -4 l12 4 l14 -4 l10 10 l0 10 l-12 8 l-14 -2 l-12 4 l-16 -6 Z")
    b += line("M44 40 c-8 -6 8 -10 0 -18 M60 40 c-8 -6 8 -10 0 -18", 5, "#9A918C")
    return b


def leaving():
    b = guest_head()
    return group(b, 10, 10, 0.6) + flat("path", "#4FB3E8", 4, d="M56 60 L80 60 L80 48 L96 66 L80 84 L80 72 L56 72 Z")


def angry_face():
    b = shape("circle", "#FFD6B0", cx=50, cy=54, r=34)
    b += line("M30 42 L44 50 M70 42 L56 50", 5) + flat("circle", "#3A2A26", cx=40, cy=58, r=4) + flat("circle", "#3A2A26", cx=60, cy=58, r=4)
    b += line("M38 76 q12 -10 24 0", 4)
    return b


def trash_thing():
    b = shape("path", "#2FA39A", d="M28 36 L72 36 L66 90 L34 90 Z") + flat("rect", "#2FA39A", 4, x=22, y=26, width=56, height=10, rx=4)
    b += group(shape("ellipse", "#8A4B2D", cx=0, cy=0, rx=14, ry=8), 50, 16, 1, 20)
    return b


def key(col="#FFC83D", hollow=False):
    if hollow:
        d = "M30 50 m-18 0 a18 18 0 1 0 36 0 a18 18 0 1 0 -36 0 M48 50 L88 50 M76 50 L76 64 M86 50 L86 60"
        return el("path", d=d, fill="none", stroke=OUT, stroke_width=6, stroke_dasharray="8 6", stroke_linecap="round")
    b = el("path", d="M46 44 L90 44 L90 56 L84 56 L84 66 L74 66 L74 56 L46 56 Z", fill=dark(col), transform="translate(3 4)")
    b += flat("path", col, 4, d="M46 44 L90 44 L90 56 L84 56 L84 66 L74 66 L74 56 L46 56 Z")
    b += shape("circle", col, cx=30, cy=50, r=20) + flat("circle", "#FFF3DC", 4, cx=30, cy=50, r=8)
    return b


def star(col="#FFB400", hollow=False):
    d = star_path(50, 52, 44, 20)
    if hollow:
        return el("path", d=d, fill="#FFFFFF", fill_opacity=0.4, stroke=OUT, stroke_width=5, stroke_dasharray="9 6", stroke_linejoin="round")
    return el("path", d=d, fill=dark(col), transform="translate(3 4)") + flat("path", col, 5, d=d) + hl(38, 36, 8, 5)


def hand_point():
    b = shape("path", "#FFD6B0", d="M40 96 L40 40 Q40 28 50 28 Q60 28 60 40 L60 60 Q70 54 76 62 Q86 58 90 68 Q98 66 100 78 L100 100 Q100 124 80 126 L58 126 Q44 120 40 96 Z")
    b += flat("rect", "#FFFFFF", 4, x=52, y=120, width=44, height=22, rx=6)
    return b


def flame_icon():
    return flat("path", "#FF7A2F", 5, d="M50 92 C22 92 16 66 30 48 C32 58 38 62 42 58 C36 42 46 24 58 12 C58 32 84 42 80 66 C78 84 66 92 50 92 Z") + flat("path", "#FFD23F", d="M50 86 C38 86 34 74 42 64 C46 70 52 68 52 62 C60 68 62 86 50 86 Z")


def question():
    d = "M34 36 Q34 16 52 16 Q70 16 70 34 Q70 46 56 52 L56 64"
    return line(d, 20, OUT) + line(d, 11, "#FFFFFF") + flat("circle", "#FFFFFF", 5, cx=56, cy=82, r=8)


def globe():
    b = shape("circle", "#4FB3E8", cx=50, cy=50, r=38)
    b += flat("path", "#7CCB4E", 3, d="M26 30 Q40 22 46 34 Q40 46 28 44 Q20 38 26 30 Z") + flat("path", "#7CCB4E", 3, d="M56 56 Q70 50 76 62 Q70 78 58 76 Q50 66 56 56 Z")
    b += el("ellipse", cx=50, cy=50, rx=16, ry=38, fill="none", stroke=OUT, stroke_width=2) + line("M12 50 L88 50", 2)
    return b


def letter():
    return shape("rect", "#FFFFFF", x=12, y=24, width=76, height=54, rx=8) + line("M14 28 L50 56 L86 28", 4)


def shield():
    return shape("path", "#2FA39A", d="M50 10 L84 22 Q84 68 50 90 Q16 68 16 22 Z") + tick("#FFFFFF").replace('stroke-width="22"', 'stroke-width="14"').replace('stroke-width="12"', 'stroke-width="7"')


def person():
    return shape("circle", "#FFD6B0", cx=50, cy=34, r=20) + shape("path", "#4FB3E8", d="M16 90 Q16 58 50 58 Q84 58 84 90 Z")
