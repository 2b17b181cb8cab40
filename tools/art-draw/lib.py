"""Tiny SVG helpers for drawing Countertop sprites in one style."""
import json, os

OUT = "#4A2E21"
SRC = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROOT = os.path.join(SRC, "content", "art")
WRITTEN = {}


def dark(c, f=0.18):
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % tuple(int(v * (1 - f)) for v in (r, g, b))


def light(c, f=0.35):
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % tuple(int(v + (255 - v) * f) for v in (r, g, b))


def fmt(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return s
    return str(v)


def el(tag, **a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k == "viewbox":
            k = "viewBox"
        parts.append('%s="%s"' % (k, fmt(v)))
    return "<%s %s/>" % (tag, " ".join(parts))


def shape(tag, fill, sw=4, shadow=(3, 4), stroke=OUT, opacity=None, **g):
    """A filled outlined shape with its darker copy on the lower right."""
    s = ""
    if shadow:
        g2 = dict(g)
        t = g2.pop("transform", None)
        tr = "translate(%s %s)" % shadow + (" " + t if t else "")
        s += el(tag, fill=dark(fill), transform=tr, **g2)
    s += el(tag, fill=fill, stroke=stroke, stroke_width=sw if sw else None,
            stroke_linejoin="round", fill_opacity=opacity, **g)
    return s


def flat(tag, fill, sw=None, **g):
    if sw:
        return el(tag, fill=fill, stroke=OUT, stroke_width=sw, stroke_linejoin="round",
                  stroke_linecap="round", **g)
    return el(tag, fill=fill, **g)


def line(d, sw=2, color=OUT, opacity=None):
    return el("path", d=d, fill="none", stroke=color, stroke_width=sw, stroke_linecap="round",
              stroke_linejoin="round", stroke_opacity=opacity)


def hl(cx, cy, rx, ry, rot=-30):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#FFFFFF", fill_opacity=0.35,
              transform="rotate(%s %s %s)" % (rot, cx, cy))


def hlbar(x, y, w, h):
    return el("rect", x=x, y=y, width=w, height=h, rx=h / 2, fill="#FFFFFF", fill_opacity=0.35)


def group(body, tx=0, ty=0, s=1, rot=None, flip=False):
    t = "translate(%s %s)" % (fmt(tx), fmt(ty))
    if rot:
        t += " rotate(%s)" % fmt(rot)
    if s != 1 or flip:
        t += " scale(%s %s)" % (fmt(-s if flip else s), fmt(s))
    return '<g transform="%s">%s</g>' % (t, body)


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


class Art:
    """A drawing: width, height and SVG body, reusable inside other drawings."""

    def __init__(self, w, h, body, note=""):
        self.w, self.h, self.body, self.note = w, h, body, note

    def fit(self, x, y, w, h):
        """This drawing scaled to fit the box (x, y, w, h), centred."""
        s = min(w / self.w, h / self.h)
        return group(self.body, x + (w - self.w * s) / 2, y + (h - self.h * s) / 2, s)


def pretty(body):
    return body.replace("/><", "/>\n  <").replace("><g", ">\n  <g").replace("</g><", "</g>\n  <")


def write(atlas, name, art, pivot=None, border=None):
    d = os.path.join(ROOT, atlas)
    os.makedirs(d, exist_ok=True)
    w, h = int(round(art.w)), int(round(art.h))
    note = "  <!-- %s -->\n" % art.note if art.note else ""
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w, h, w, h)) + note + "  " + pretty(art.body) + "\n</svg>\n"
    with open(os.path.join(d, name + ".svg"), "w") as f:
        f.write(text)
    assert name not in WRITTEN or WRITTEN[name][0] == atlas, name
    WRITTEN[name] = (atlas, pivot, border)


def write_settings(atlas, patterns=None):
    """sprites.json for an atlas: explicit pivots/borders of written sprites."""
    sprites = {}
    for p, v in (patterns or {}).items():
        sprites[p] = v
    for n, (a, pivot, border) in sorted(WRITTEN.items()):
        if a != atlas:
            continue
        e = {}
        if pivot:
            e["pivot"] = pivot
        if border:
            e["border"] = border
        if e:
            sprites[n] = e
    data = {"default": {"pivot": "center"}, "sprites": sprites}
    with open(os.path.join(ROOT, atlas, "sprites.json"), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")
