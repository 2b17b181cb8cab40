"""The balance report of tools/bot-levels: balance.json and a one-page index.html whose charts
are inline SVG (no script, nothing fetched), one block per restaurant."""

import html
import json
import os

NAMES = {0: "Burger bar", 1: "Dessert café"}
COLOURS = {"instant": "#3b7dd8", "human": "#d8573b", "seats": "#999999", "upgrades": "#3ba55c"}
W, H, PAD = 640, 170, 38


def summary(levels):
    """Per restaurant and pace: levels won, time used, margins, seated share."""
    out = []
    for rt in sorted({l["restaurant"] for l in levels}):
        for pace in sorted({l["pace"] for l in levels if l["restaurant"] == rt}):
            ls = [l for l in levels if l["restaurant"] == rt and l["pace"] == pace]
            played = [l for l in ls if "timeUsed" in l]
            times = sorted(l["timeUsed"] for l in played)
            gold = [l for l in played if l["targetType"] == 1]
            share = [l["seated"] / l["seats"] for l in played if l.get("seats")]
            busiest = sorted(share)[-max(1, len(share) // 5):] if share else []
            out.append({
                "restaurant": rt, "pace": pace, "levels": len(ls),
                "won": sum(1 for l in ls if l["result"] == "won"),
                "timeUsedMin": times[0] if times else 0,
                "timeUsedMedian": times[len(times) // 2] if times else 0,
                "timeUsedMax": times[-1] if times else 0,
                "levelTimeMax": max((l["time"] for l in ls), default=0),
                "goldMarginFirst": gold[0]["margin"] if gold else 0,
                "goldMarginLast": gold[-1]["margin"] if gold else 0,
                "goldMarginMin": min((l["margin"] for l in gold), default=0),
                "seatedShareBusiestFifth": round(sum(busiest) / len(busiest), 3) if busiest else 0,
                "upgrades": max((l.get("upgrades", 0) for l in ls), default=0),
            })
    return out


def polyline(points, colour, dashed=False):
    dash = ' stroke-dasharray="4 3"' if dashed else ""
    pts = " ".join("%.1f,%.1f" % p for p in points)
    return ('<polyline fill="none" stroke="%s" stroke-width="1.8"%s points="%s"/>' %
            (colour, dash, pts))


def chart(title, series, first, last, top, unit="", guides=()):
    """A line chart: series is [(label, colour, {level: value}, dashed)]."""
    top = top or 1
    x = lambda lv: PAD + (lv - first) * (W - 2 * PAD) / max(1, last - first)  # noqa: E731
    y = lambda v: H - PAD / 2 - v * (H - PAD - 14) / top  # noqa: E731
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" role="img" '
             'aria-label="%s">' % (W, H, html.escape(title))]
    parts.append('<text x="%d" y="14" font-size="13" font-weight="bold">%s</text>' %
                 (PAD, html.escape(title)))
    for frac in (0, 0.5, 1):
        v = top * frac
        parts.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#ddd"/>' %
                     (PAD, W - PAD, y(v), y(v)))
        parts.append('<text x="%d" y="%.1f" font-size="10" text-anchor="end">%g%s</text>' %
                     (PAD - 4, y(v) + 3, round(v, 2), unit))
    for g in guides:
        parts.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#aaa" '
                     'stroke-dasharray="2 4"/>' % (PAD, W - PAD, y(g), y(g)))
    for lv in range(first, last + 1):
        if lv == first or lv % 10 == 0:
            parts.append('<text x="%.1f" y="%d" font-size="10" text-anchor="middle">%d</text>' %
                         (x(lv), H - 4, lv))
    lx = W - PAD
    for label, colour, values, dashed in series:
        pts = [(x(lv), y(v)) for lv, v in sorted(values.items())]
        if len(pts) > 1:
            parts.append(polyline(pts, colour, dashed))
        elif pts:
            parts.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="%s"/>' % (pts[0] + (colour,)))
        lx -= 8 + 7 * len(label)
        parts.append('<text x="%d" y="28" font-size="11" fill="%s">%s</text>' %
                     (lx, colour, html.escape(label)))
    parts.append("</svg>")
    return "".join(parts)


def restaurant_charts(rt, levels):
    ls = [l for l in levels if l["restaurant"] == rt and "timeUsed" in l]
    if not ls:
        return []
    first, last = min(l["level"] for l in ls), max(l["level"] for l in ls)
    paces = sorted({l["pace"] for l in ls})
    by = lambda pace, key: {l["level"]: l[key] for l in ls if l["pace"] == pace}  # noqa: E731
    gold = [l for l in ls if l["targetType"] == 1]
    margins = [("%s bot" % p, COLOURS[p], {l["level"]: l["margin"] for l in gold if l["pace"] == p},
                False) for p in paces]
    top_margin = max([2.0] + [l["margin"] for l in gold])
    times = [("%s: time used" % p, COLOURS[p], by(p, "timeUsed"), False) for p in paces]
    times.append(("level time", COLOURS["seats"], by(paces[0], "time"), True))
    seated = [("%s: seated" % p, COLOURS[p], by(p, "seated"), False) for p in paces]
    seated.append(("open seats", COLOURS["seats"], by(paces[0], "seats"), True))
    ups = [("%s: upgrades" % p, COLOURS[p], by(p, "upgrades"), False) for p in paces
           if any("upgrades" in l for l in ls if l["pace"] == p)]
    out = []
    out.append(chart("Gold margin: gold earned / target, gold-target levels", margins,
                     first, last, top_margin, guides=(1.0,)))
    out.append(chart("Level time and time used (s)", times, first, last,
                     max(300, max(l["time"] for l in ls))))
    out.append(chart("Guests seated on average, against the open seats", seated, first, last, 4))
    if ups:
        out.append(chart("Upgrades bought before the level", ups, first, last,
                         max(max(v.values(), default=1) for _, _, v, _ in ups)))
    return out


def restaurant_block(rt, levels):
    charts = restaurant_charts(rt, levels)
    if not charts:
        return ""
    played = {l["level"] for l in levels if l["restaurant"] == rt}
    lost = [l for l in levels if l["restaurant"] == rt and l["result"] != "won"]
    out = ["<h2>%s</h2>" % NAMES.get(rt, "Restaurant %d" % rt)]
    out.append("<p>%d levels played per pace; not won: %s.</p>" % (
        len(played), ", ".join("%s %d" % (l["pace"], l["level"]) for l in lost) or "none"))
    return "\n".join(out + charts)


def charts_svg(levels):
    """Every chart on one SVG sheet, a column per restaurant (for a picture of the report)."""
    columns = [(rt, restaurant_charts(rt, levels)) for rt in sorted({l["restaurant"] for l in levels})]
    rows = max((len(c) for _, c in columns), default=0)
    width, height = W * len(columns) + 10, 30 + rows * (H + 8)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'font-family="sans-serif"><rect width="100%%" height="100%%" fill="white"/>' %
             (width, height)]
    for i, (rt, charts) in enumerate(columns):
        parts.append('<text x="%d" y="20" font-size="16" font-weight="bold">%s</text>' %
                     (i * W + PAD, html.escape(NAMES.get(rt, str(rt)))))
        for j, c in enumerate(charts):
            parts.append('<g transform="translate(%d,%d)">%s</g>' % (i * W, 30 + j * (H + 8), c))
    parts.append("</svg>")
    return "".join(parts)


def write(directory, levels, progressing=False):
    os.makedirs(directory, exist_ok=True)
    levels = sorted(levels, key=lambda l: (l["restaurant"], l["pace"], l["level"]))
    doc = {"progressing": progressing, "summary": summary(levels), "levels": levels}
    with open(os.path.join(directory, "balance.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    rows = "".join(
        "<tr><td>%s</td><td>%s</td><td>%d/%d</td><td>%g–%g (median %g)</td><td>%.2f → %.2f "
        "(lowest %.2f)</td><td>%.0f%%</td><td>%d</td></tr>" % (
            NAMES.get(s["restaurant"], s["restaurant"]), s["pace"], s["won"], s["levels"],
            s["timeUsedMin"], s["timeUsedMax"], s["timeUsedMedian"], s["goldMarginFirst"],
            s["goldMarginLast"], s["goldMarginMin"], 100 * s["seatedShareBusiestFifth"],
            s["upgrades"]) for s in doc["summary"])
    page = """<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Countertop balance report</title>
<style>body{font-family:sans-serif;margin:16px;max-width:1320px}
svg{margin:4px 8px 4px 0;background:#fafafa;border:1px solid #eee}
table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:2px 8px;font-size:13px}
h2{margin:14px 0 2px}p{margin:2px 0 6px;font-size:13px}</style></head><body>
<h1>Countertop balance report</h1>
<p>%s. Margin: what the bot earned over the level's target (1 is the line between a win and a
loss). Seated: guests at the counter, averaged over the level's playing time.</p>
<table><tr><th>restaurant</th><th>pace</th><th>won</th><th>time used (s)</th>
<th>gold margin, first → last</th><th>seated / seats, busiest fifth</th><th>upgrades</th></tr>
%s</table>
%s
</body></html>
""" % ("Each restaurant played in order by a player who buys the upgrades the gold allows"
       if progressing else "Each level played fresh by a player who has won the ones before",
       rows, "\n".join(restaurant_block(rt, levels)
                       for rt in sorted({l["restaurant"] for l in levels})))
    with open(os.path.join(directory, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    with open(os.path.join(directory, "charts.svg"), "w", encoding="utf-8") as f:
        f.write(charts_svg(levels))
