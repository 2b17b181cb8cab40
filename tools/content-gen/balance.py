"""A plain model of one level's service, to set targets the guests' orders can reach in time.

The same model, with the same constants, is the content check's balance rule (ContentBalance.cpp).
It plays at a person's pace, as the human-paced bot does: one cook serves the seated guests first
come first served, one order at a time; a food costs the cook a number of taps (the reaction, the
walk there and the action each) plus half of its station's make time (he does other work while a
griddle or machine runs), and handing it over one more tap; a guest sits when its arrival delay
has passed and a seat is free (the line stops while every seat is taken) and orders 2.5 s later.
Its foods are handed over one by one, each giving back 0.3 of its patience; a guest is served if
the last comes before its patience or the level time runs out, else it pays for what it got. The
arrival timer starts again in full each time a guest sits and each time one leaves, so a guest's
delay counts from the last of those. Make times and prices are those of the kitchen a player has
who goes on from level to level buying upgrades (progress.py); a served guest pays the prices plus
the whole part of 0.8 of them. The cook's seconds are scaled by the restaurant's COOK_PACE, so
that over a restaurant the model earns what the human-paced bot does; what it still misses per
level (which guests a person lets go on a busy counter) is measured (calibration.py).
"""

import progress

TAP = 1.5 + 0.6    # seconds per tap: the reaction, the walk there and the action
ORDER_DELAY = 2.5  # walk to the seat and the order being written
GUEST_TAPS = 2     # serving and collecting the coins
TIP = 0.8
BONUS = 0.3        # of the patience, given back by each food handed over
# Of a make time the cook waits for: he works on meanwhile, on the order's other foods too.
FIRST, LATER = 0.5, 0.25
# The model cook's seconds against the human-paced bot's, by restaurant: fitted so the model earns
# what the bot earns on average over a restaurant's levels.
COOK_PACE = {0: 0.68, 1: 0.82}
SHORTEST = 90      # seconds: no level is shorter
LONGEST = 300      # and none is longer


def food_work(k, fid, share=0.5, kit=None):
    """Cook seconds for one food with the kit's stations (level 1 without one); `share` of each
    make time is waited for."""
    kit = kit or progress.Kit(k)

    def mt(card):
        return share * kit.make_time(card)

    if fid in k.dishes:
        d = k.dishes[fid]
        if d.family == "MilkyTea":
            return 3 * TAP + mt(15)
        cook, topping = (1, 4) if d.family in ("Hamburger", "HotDog") else (12, 25)
        return 4 * TAP + mt(cook) + len(d.toppings) * (2 * TAP + mt(topping))
    if fid in (1, 2):
        return 2 * TAP + mt(3)
    if fid in (28, 29):
        return 2 * TAP + mt(14)
    if fid == 30:
        return 2 * TAP + mt(15)
    return TAP  # snacks


def guest_work(k, demands):
    return sum(food_work(k, f) for f in demands) + GUEST_TAPS * TAP


def pay(k, demands, kit=None):
    kit = kit or progress.Kit(k)
    price = sum(kit.price(f) for f in demands)
    return price + int(price * TIP)


def serve(k, level, guests, kit=None, pace=1.0):
    """Runs the model; returns (income, served, impatient): impatient guests are those not
    served before half their patience (a no-angry level fails on the first of them)."""
    return run(k, level, guests, quick=pace, kit=kit)[:3]


def finish(k, level, guests, kit=None, pace=1.0):
    """When the model's last guest is done with, served or not, given all the time it needs;
    also for a cook twice as quick, whose guests leave sooner and so hold back the next
    arrivals (each leave restarts the arrival timer)."""
    endless = dict(level, clearanceTime=float("inf"))
    return max(run(k, endless, guests, quick=pace, kit=kit)[3],
               run(k, endless, guests, quick=0.5 * pace, kit=kit)[3])


def seated(k, level, guests, kit=None, pace=1.0):
    """Guests at the counter in the model, on average over the level time."""
    return run(k, level, guests, quick=pace, kit=kit)[4]


def run(k, level, guests, quick=1.0, kit=None):
    kit = kit or progress.Kit(k)
    seats = [0.0] * max(1, level["barCounterNum"])
    start = cook = 0.0  # start: when the arrival timer last started
    leaves = []
    income = served = impatient = 0
    last = 0.0
    sat = 0.0  # guest-seconds at the counter within the level time
    end = level["clearanceTime"]
    for g in guests:
        demands = [int(x) for x in g["demandId"].split(",")]
        arrive = start + g["timeInterval"]
        for t in sorted(leaves):
            if start < t < arrive:
                arrive = t + g["timeInterval"]
        i = min(range(len(seats)), key=lambda s: seats[s])
        clock = max(arrive, seats[i])
        start = clock
        ready = clock + ORDER_DELAY
        # The foods are made and handed over one by one; each one handed over gives back 0.3
        # of the patience, and a guest who runs out of it pays for what it got, without tip.
        wait = g["waitTime"]
        deadline = ready + wait
        t = max(ready, cook)
        got = []
        calm = True
        for f in demands:
            d = t + quick * (food_work(k, f, FIRST if not got else LATER, kit) + TAP)
            if d > deadline or d > end:
                break
            calm = calm and d <= deadline - 0.5 * wait
            got.append(f)
            t = d
            deadline = d + min(wait, deadline - d + BONUS * wait)
        if len(got) == len(demands):
            done = t + quick * TAP  # the coins
            income += pay(k, demands, kit)
            served += 1
            cook = done
            seats[i] = done + 1
            leaves.append(done)
            if not calm:
                impatient += 1
        else:
            if got:
                income += sum(kit.price(f) for f in got)
                cook = min(deadline, end)  # the cook was on the next food when the guest left
            seats[i] = deadline
            leaves.append(seats[i])
            impatient += 1
        last = max(last, leaves[-1])
        if end != float("inf"):
            sat += max(0.0, min(leaves[-1], end) - min(clock, end))
    return income, served, impatient, last, sat / end if end != float("inf") else 0.0


def print_report(rt, figs):
    print("restaurant %d: level type target k1 k2 model margin time seats guests served seated"
          % rt)
    for f in figs:
        print("  %2d %s %5d %5d %5d %5d %5.2f %4d %d %2d %2d %4.2f" % (
            f["level"], "gold " if f["type"] == 1 else "guest", f["target"], f["k1"], f["k2"],
            f["model"], f["margin"], f["time"], f["seats"], f["guests"], f["served"],
            f["seated"]))
    times = sorted(f["time"] for f in figs)
    print("  level time %d..%d s, median %d" % (times[0], times[-1], times[len(times) // 2]))
