"""The foods, their recipes and what a set of stations can make, from the design."""

from itertools import combinations

COOKABLE = (23, 27, 68, 69)
UNCOOKED_BASE = 30  # the milky tea: supplies add to it without cooking


def recipe_key(ids):
    """Component ids as decimal text, sorted as text, joined by commas (the game's key)."""
    return ",".join(sorted(str(i) for i in ids))


class Dish:
    def __init__(self, fid, family, parts):
        self.id, self.family, self.parts = fid, family, parts

    @property
    def toppings(self):
        return self.parts[2:]


class Kitchen:
    def __init__(self, foods, stations):
        self.plain = {f["id"]: f for f in foods["plain"]}
        self.dishes = {}
        for fam in foods["families"]:
            subsets = [c for n in range(len(fam["toppings"]) + 1)
                       for c in combinations(fam["toppings"], n)]
            if len(subsets) != len(fam["ids"]):
                raise SystemExit("family %s of %d: %d ids for %d dishes" %
                                 (fam["family"], fam["base"], len(fam["ids"]), len(subsets)))
            for fid, tops in zip(fam["ids"], subsets):
                self.dishes[fid] = Dish(fid, fam["family"], [fam["first"], fam["base"]] + list(tops))
        clash = set(self.plain) & set(self.dishes)
        if clash:
            raise SystemExit("ids used twice: %s" % sorted(clash))
        self.recipes = {recipe_key(d.parts): d.id for d in self.dishes.values()}
        self.records = {r["id"]: r for r in stations["records"]}
        self.stations = {int(k): v for k, v in stations["stations"].items()}

    # --- tables -------------------------------------------------------------------------
    def price(self, fid, level=1):
        if fid in self.dishes:
            return sum(self.price(p, level) for p in self.dishes[fid].parts)
        prices = self.plain[fid]["prices"]
        return prices[min(level, len(prices)) - 1]

    def food_rows(self):
        out = []
        for fid in sorted(self.plain):
            out.append({"id": fid, "priceAry": self.plain[fid]["prices"], "compositeId": "-1"})
        for fid in sorted(self.dishes):
            d = self.dishes[fid]
            out.append({"id": fid, "priceAry": [self.price(fid, lv) for lv in (1, 2, 3)],
                        "compositeId": recipe_key(d.parts)})
        return out

    def sprite_names(self):
        out = []
        for fid in sorted(self.plain):
            for layer in self.plain[fid].get("layers", []):
                out.append({"name": layer, "id": fid})
        return out

    # --- what stations make --------------------------------------------------------------
    def makeable(self, station_values):
        """Every food the stations can hand to a guest (closure of the recipe rule)."""
        have, cookers, adds, tops = set(), set(), [], []
        for v in station_values:
            s = self.stations.get(v, {})
            kind = s.get("kind")
            if kind in ("drink", "supply", "tea"):
                have.add(s["food"])
            elif kind == "cooker":
                cookers.update(s["cooks"])
            elif kind == "adds":
                adds.append(s["food"])
            elif kind == "topping":
                tops.append(s["food"])
        # A raw food is only usable once something cooks it.
        have = {f for f in have if f not in COOKABLE or f in cookers}
        grown = True
        while grown:
            grown = False
            for f in list(have):
                for c in adds:  # a supply joins a cooked base or the milky tea
                    if f in COOKABLE or f == UNCOOKED_BASE:
                        r = self.recipes.get(recipe_key([f, c]))
                        if r and r not in have:
                            have.add(r)
                            grown = True
                if f in self.dishes and self.dishes[f].family != "MilkyTea":
                    for t in tops:  # a topping joins an open dish that lacks it
                        if t in self.dishes[f].parts:
                            continue
                        r = self.recipes.get(recipe_key(self.dishes[f].parts + [t]))
                        if r and r not in have:
                            have.add(r)
                            grown = True
        return have

    def sellable(self, fid):
        """Foods a guest orders: drinks, snacks, dishes and the milky tea, never bare parts."""
        if fid in self.dishes:
            return True
        return not self.plain[fid].get("layers") or fid == UNCOOKED_BASE
