"""What the bots made of each level against the model: the ratios calibrate.py measured from a
balance report (content/design/calibration.json). The model is a serial cook and cannot tell
which guests a player lets go on a busy counter; the measured ratio carries that per level, so
the targets follow the margin curve the bots play to. A level without a figure takes the model
as it is."""

import json
import os

PATH = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                    "content", "design", "calibration.json")
# The instant bot must beat each target by this much as well.
INSTANT_MARGIN = 1.05
# A measured ratio is held within these bounds, so one odd run cannot move a target far.
LOW, HIGH = 0.6, 1.6


def read(path=PATH):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Measured:
    def __init__(self, restaurant, table=None):
        table = read() if table is None else table
        self.levels = table.get(str(restaurant), {})

    def ratios(self, level):
        """(human, instant): the bots' figure over the model's for the level."""
        h, i = self.levels.get(str(level), [1.0, 1.0])
        return min(HIGH, max(LOW, h)), min(HIGH, max(LOW, i))
