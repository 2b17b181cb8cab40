#!/usr/bin/env python3
"""Writes the program's icon as one self-contained SVG: the burger bar's cheeseburger, stacked
from the dish-layer art the game draws, on a rounded tomato tile in the interface's style.

    make_icon.py <content/art/layers> <out.svg>
"""
import re
import sys
from pathlib import Path

SIZE = 256
# Bottom to top: the layer picture and its centre above the dish's foot (art pixels, y up),
# packed tighter than on the counter so the burger fills a small icon.
STACK = [("mianbao_di_1", 15), ("roubing_1", 34), ("shengcai_1", 47), ("zhishi_1", 56),
         ("mianbao_1", 80)]
DISH_HEIGHT = 108
DISH_WIDTH = 132


def nested(svg_text, x, y):
    """The layer's root <svg> placed at (x, y) inside the icon."""
    body = re.sub(r"<\?xml[^>]*\?>", "", svg_text).strip()
    w = float(re.search(r'<svg[^>]*\swidth="([0-9.]+)"', body).group(1))
    h = float(re.search(r'<svg[^>]*\sheight="([0-9.]+)"', body).group(1))
    body = re.sub(r"<!--.*?-->", "", body, flags=re.S)
    return body.replace("<svg ", f'<svg x="{x - w / 2:g}" y="{y - h / 2:g}" ', 1)


def main():
    layers, out = Path(sys.argv[1]), Path(sys.argv[2])
    scale = 1.5
    # The dish centred on the tile, a little above the middle for the plate's lip.
    ox = (SIZE - DISH_WIDTH * scale) / 2
    oy = (SIZE - DISH_HEIGHT * scale) / 2 - 8
    parts = []
    for name, centre in STACK:
        text = (layers / f"{name}.svg").read_text(encoding="utf-8")
        parts.append(nested(text, DISH_WIDTH / 2, DISH_HEIGHT - centre))
    icon = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <rect x="12" y="20" width="232" height="226" rx="52" fill="#BE4230" stroke="#4A2E21" stroke-width="6" stroke-linejoin="round"/>
  <rect x="12" y="10" width="232" height="222" rx="52" fill="#E8503A" stroke="#4A2E21" stroke-width="6" stroke-linejoin="round"/>
  <rect x="44" y="24" width="120" height="16" rx="8" fill="#FFFFFF" fill-opacity="0.35"/>
  <ellipse cx="128" cy="{oy + DISH_HEIGHT * scale - 6:g}" rx="104" ry="16" fill="#FFF3DC" stroke="#4A2E21" stroke-width="5"/>
  <g transform="translate({ox:g} {oy:g}) scale({scale})">
{chr(10).join(parts)}
  </g>
</svg>
"""
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(icon, encoding="utf-8")


if __name__ == "__main__":
    main()
