"""A plain model of one level's service, to set targets the guests' orders can reach in time.

The same model, with the same constants, is the content check's balance rule (ContentBalance.cpp):
it plays at a person's pace, as the human-paced bot does: one cook serves the seated guests
first come first served, one order at a time; a food costs the cook a number of taps (a walk
and an action each, and the reaction before each) plus half of its station's make time (he does other work while a
griddle or machine runs); a guest sits when its arrival delay has passed and a seat is free (the
line stops while every seat is taken), orders 2.5 s later and is served if the cook is done before
its patience or the level time runs out. The arrival timer starts again in full each time a guest
sits and each time one leaves, so a guest's delay counts from the last of those. Prices are level-1
prices; a served guest pays them plus the whole part of 0.8 of them.
"""

TAP = 1.5 + 0.6    # seconds per tap: the reaction, the walk there and the action
ORDER_DELAY = 2.5  # walk to the seat and the order being written
GUEST_TAPS = 2     # serving and collecting the coins
TIP = 0.8
SHORTEST = 90      # seconds: no level is shorter
LONGEST = 300      # and none is longer


def food_work(k, fid):
    """Cook seconds for one food at level-1 stations."""
    mt = lambda rec: k.records[rec]["makeTime"][0]
    if fid in k.dishes:
        d = k.dishes[fid]
        if d.family == "MilkyTea":
            return 3 * TAP + 0.5 * mt(15)
        cook, topping = (1, 4) if d.family in ("Hamburger", "HotDog") else (12, 25)
        return 4 * TAP + 0.5 * mt(cook) + len(d.toppings) * (2 * TAP + 0.5 * mt(topping))
    if fid in (1, 2):
        return 2 * TAP + 0.5 * mt(3)
    if fid in (28, 29):
        return 2 * TAP + 0.5 * mt(14)
    if fid == 30:
        return 2 * TAP + 0.5 * mt(15)
    return TAP  # snacks


def guest_work(k, demands):
    return sum(food_work(k, f) for f in demands) + GUEST_TAPS * TAP


def pay(k, demands):
    price = sum(k.price(f) for f in demands)
    return price + int(price * TIP)


def serve(k, level, guests):
    """Runs the model; returns (income, served, impatient): impatient guests are those not
    served before half their patience (a no-angry level fails on the first of them)."""
    return run(k, level, guests)[:3]


def finish(k, level, guests):
    """When the model's last guest is done with, served or not, given all the time it needs;
    also for a cook twice as quick, whose guests leave sooner and so hold back the next
    arrivals (each leave restarts the arrival timer)."""
    endless = dict(level, clearanceTime=float("inf"))
    return max(run(k, endless, guests)[3], run(k, endless, guests, quick=0.5)[3])


def seated(k, level, guests):
    """Guests at the counter in the model, on average over the level time."""
    return run(k, level, guests)[4]


def run(k, level, guests, quick=1.0):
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
        done = max(ready, cook) + quick * guest_work(k, demands)
        if done <= ready + g["waitTime"] and done <= level["clearanceTime"]:
            income += pay(k, demands)
            served += 1
            cook = done
            seats[i] = done + 1
            leaves.append(done)
            if done > ready + 0.5 * g["waitTime"]:
                impatient += 1
        else:
            seats[i] = ready + g["waitTime"]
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
