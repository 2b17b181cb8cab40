"""One restaurant's level and guest tables from its curves, unlocks and tutorial orders."""

import math
import random

import balance
import calibration
import progress

LOOKS = 6  # guest templates 1..6


def curve(points, level, step=False):
    """Linear between [level, value] anchors (or the last anchor at or below, for steps)."""
    pts = sorted(points)
    if level <= pts[0][0]:
        return pts[0][1]
    for (l0, v0), (l1, v1) in zip(pts, pts[1:]):
        if level < l1:
            return v0 if step else v0 + (v1 - v0) * (level - l0) / (l1 - l0)
    return pts[-1][1]


def stations_at(rt, k, level):
    """Stations a player can use in a level: every level's unlocks up to it, and stations an
    upgrade grants once its card's station was open before the level."""
    have = set()
    first = {}
    for l in range(1, level + 1):
        for s in rt["unlocks"].get(str(l), []):
            have.add(s)
            first.setdefault(s, l)
    for v, s in k.stations.items():
        via = s.get("via")
        if via and via[1] in first and first[via[1]] < level:
            have.add(v)
    return have


def menu_at(rt, k, level):
    cache = rt.setdefault("_menus", {})
    if level not in cache:
        made = k.makeable(stations_at(rt, k, level))
        hold = {int(f): l for f, l in rt["menuFrom"].items()}
        cache[level] = sorted(f for f in made if k.sellable(f) and hold.get(f, 0) <= level)
    return cache[level]


def order(rng, menu, weights, size):
    return [rng.choices(menu, weights)[0] for _ in range(size)]


def breather(rt, level):
    """A level that opens a station, and the one after it, run a shorter, calmer line."""
    opened = lambda l: l > 1 and bool(rt["unlocks"].get(str(l)))  # noqa: E731
    return opened(level) or opened(level - 1)


def build(rt, k):
    level_rows, guest_table, figures = [], {}, []
    player = progress.Player(k, rt["restaurant"])
    pace = balance.COOK_PACE[rt["restaurant"]]
    measured = calibration.Measured(rt["restaurant"])
    for level in range(1, rt["levels"] + 1):
        c = rt["curves"]
        # Between levels the player buys what the gold allows, with the stations open so far.
        player.shop(stations_at(rt, k, max(1, level - 1)))
        kit = player.kit
        menu = menu_at(rt, k, level)
        weights = []
        for f in menu:
            fresh = any(f not in menu_at(rt, k, l) for l in range(max(1, level - 2), level))
            # New foods come often for a few levels; plain dishes more often than loaded ones.
            plain = 3 - len(k.dishes[f].toppings) if f in k.dishes else 1
            weights.append(3 if fresh else max(1, plain))
        special = rt["special"].get(str(level), [-1])
        fixed = rt["orders"].get(str(level))
        calm_line = breather(rt, level)
        count = len(fixed) if fixed else int(round(curve(c["guests"], level)))
        if not fixed and calm_line:
            count = max(4, int(round(count * 0.8)))
        if not fixed and (2 in special or 3 in special):
            count = max(4, int(round(count * 0.8)))  # a shorter, calmer line
        guest_level = level in rt["guestTargetLevels"]
        top = int(curve(c["items"], level, step=True))
        if 2 in special or 3 in special or guest_level:
            # Every guest must be served in good time, or the guests served count: smaller
            # orders, so more guests can be.
            top = min(top, 2)
        sizes = {1: [1], 2: [2, 3], 3: [2, 4, 2]}[top]
        seats = int(curve(c["seats"], level, step=True))
        longest = int(curve(c["maxTime"], level))
        if guest_level and not fixed:
            # Guests served count: a longer level with a longer line, so a target of whole
            # guests can follow the margin curve closely (one guest is a smaller share).
            longest = min(balance.LONGEST, int(longest * 1.4))
            count = int(round(count * 1.3))
        if 2 in special or 3 in special:
            longest = balance.LONGEST  # every guest must be served, so the whole line comes
        # A level where no guest may leave (2) or get angry (3) slows its line down until the
        # model serves every guest (before half its patience, for 3).
        for calm in (1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0):
            rng = random.Random(rt["seed"] * 1000 + level)
            guests = []
            # A calmer line is a shorter one too, so it still fits the longest level time.
            n = count if fixed or calm == 1.0 else max(4, int(round(count / calm)))
            for i in range(n):
                if fixed:
                    demands = fixed[i]
                elif i < len(rt["first"].get(str(level), [])):
                    demands = rt["first"][str(level)][i]
                else:
                    demands = order(rng, menu, weights, rng.choices(range(1, top + 1), sizes)[0])
                # Guests come a few seconds apart, so the counter fills as the level goes on;
                # a full counter holds the line back by itself.
                gap = curve(c["interval"], level) * (1.25 if calm_line else 1.0)
                if calm > 1.0:
                    gap *= 1.5  # a rule that every guest be served (in good time): a calmer line
                gap = 1 if i == 0 else max(2, int(round(gap)) + rng.randint(-1, 1))
                wait = int(round((curve(c["patience"], level) + 6 * (len(demands) - 1)) * calm))
                # Some later guests order in two stages: the first food, then the rest.
                staged = (len(demands) > 1 and level >= rt["twoStage"][0] and not fixed and
                          rng.random() < rt["twoStage"][1])
                guests.append({"id": i + 1, "imageId": rng.randint(1, LOOKS),
                               "demandId": ",".join(str(d) for d in demands),
                               "timeInterval": gap, "waitTime": wait,
                               "specialType": 1 if staged else -1})
            row = {"id": level, "barCounterNum": seats}
            # Long enough for the line as the model serves it, never past the level's longest
            # time: guests still in line then simply do not come.
            paced = balance.finish(k, row, guests, kit)
            time = int(math.ceil((paced + 10) / 10.0)) * 10
            row["clearanceTime"] = max(balance.SHORTEST, min(longest, time))
            income, served, impatient = balance.serve(k, row, guests, kit, pace)
            # The rules that every guest be served are held against the plain cook: a person
            # who slips once loses the level.
            _, all_served, plain_impatient = balance.serve(k, row, guests, kit)
            if (2 not in special or all_served == n) and (3 not in special or plain_impatient == 0):
                count = n
                break
        else:
            raise SystemExit("restaurant %d level %d: no line calm enough for its rules %s" %
                             (rt["restaurant"], level, special))
        margin_wanted = curve(c["margin"], level)
        # The model's figure as the bots measured it on this level: the human-paced one sets the
        # target by the margin curve, and the instant one must beat it too.
        human, instant = measured.ratios(level)
        if guest_level:
            k2 = count
            expect = served * human
            # The whole number of guests whose margin comes nearest the curve's (a guest more or
            # less moves it by a tenth or so); on a tie the easier one.
            low = max(1, int(expect / margin_wanted))
            target = min((low + 1, low), key=lambda t: (abs(expect / t - margin_wanted), t))
            target = max(1, min(count, target, int(served * instant / calibration.INSTANT_MARGIN)))
            k1 = (target + k2) // 2
            row.update(targetNum=target, targetAmount=0, targetType=2)
            keys = {"targetNumKey": [k1, k2], "targetAmountKey": [0, 0]}
            model = served
        else:
            expect = income * human
            target = max(5, int(min(expect / margin_wanted,
                                    income * instant / calibration.INSTANT_MARGIN)) // 5 * 5)
            k1 = target + int((expect - target) * 0.35) // 5 * 5
            k2 = target + int((expect - target) * 0.7) // 5 * 5
            row.update(targetNum=0, targetAmount=target, targetType=1)
            keys = {"targetNumKey": [0, 0], "targetAmountKey": [k1, k2]}
            model = income
        margin = expect / float(target)
        reward = max(20, (10 * target if guest_level else target) // 2)
        row.update(specialFail=special, rewardGlod=reward,
                   rewardDiamonds=1, rewardDecorate=1,
                   unlockCrafting=rt["unlocks"].get(str(level), [-1]))
        row.update(keys)
        row["hardType"] = 1 if (level in rt["hard"] or special != [-1]) else 0
        level_rows.append(row)
        guest_table["level_%d" % level] = guests
        figures.append({"level": level, "type": row["targetType"], "target": target, "k1": k1,
                        "k2": k2, "model": model, "expect": expect, "margin": margin,
                        "time": row["clearanceTime"],
                        "seats": seats, "guests": count, "served": served,
                        "seated": balance.seated(k, row, guests, kit, pace),
                        "upgrades": player.bought})
        player.won(income)
    return level_rows, guest_table, figures
