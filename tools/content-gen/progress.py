"""The kitchen of a player who goes on from level to level: the gold earned buys upgrades, one at
a time, the cheapest first (the upgrade screen's recommendation), while gold and diamonds allow.
The level targets are set against what such a player's kitchen makes. The same steps are the
content check's (ContentBalance.cpp)."""

# The upgrade card of each station (by CraftingName value), and the cards that unlock with
# another one, as the upgrade screen maps them.
STATION_CARD = {1: 3, 2: 3, 3: 7, 4: 8, 5: 1, 6: 2, 7: 6, 8: 6, 9: 9, 10: 10, 11: 10, 12: 10,
                13: 4, 14: 4, 15: 4, 16: 14, 17: 14, 18: 21, 19: 22, 20: 12, 21: 13, 23: 17,
                24: 17, 25: 23, 26: 24, 27: 26, 28: 26, 29: 26, 30: 25, 31: 25, 32: 25, 33: 15,
                34: 20}
COMPANION = {3: 11, 4: 5, 14: 18, 15: 19, 25: 16}
START_GOLD = 300
FIRST_WIN_DIAMONDS = 1


class Kit:
    """Card levels (1 = not upgraded): make times of station cards, prices of food cards."""

    def __init__(self, k, levels=None):
        self.k = k
        self.levels = dict(levels or {})

    def level(self, card):
        return self.levels.get(card, 1)

    def make_time(self, card):
        times = self.k.records[card]["makeTime"]
        return times[min(self.level(card), len(times)) - 1]

    def price(self, fid):
        if fid in self.k.dishes:
            return sum(self.price(p) for p in self.k.dishes[fid].parts)
        level = 1
        for card, rec in self.k.records.items():
            if fid in rec["foods"]:
                level = self.level(card)
        return self.k.price(fid, level)


def at_top(rec, lv):
    """Whether a card at stored level lv goes no higher (CraftingTableData::AtTop): a card
    counts maxLevel upgrades, and a missing price is the top as well."""
    return lv - 1 >= rec.get("maxLevel", 2) or lv - 1 >= len(rec["gold"])


class Player:
    def __init__(self, k, restaurant):
        self.k = k
        recs = [r for r in k.records.values() if (12 <= r["id"] <= 26) == (restaurant == 1)]
        # The screen's order: station and space cards, then food cards.
        self.cards = ([r["id"] for r in recs if r["foods"] == [-1]] +
                      [r["id"] for r in recs if r["foods"] != [-1]])
        self.kit = Kit(k)
        self.gold, self.diamonds, self.bought = START_GOLD, 0, 0

    def shop(self, open_stations):
        unlocked = set()
        for s in open_stations:
            card = STATION_CARD.get(s)
            if card:
                unlocked.add(card)
                if card in COMPANION:
                    unlocked.add(COMPANION[card])
        while True:
            best, price = None, 0
            for c in self.cards:
                rec = self.k.records[c]
                lv = self.kit.level(c)
                if c not in unlocked or at_top(rec, lv):
                    continue
                if best is None or rec["gold"][lv - 1] < price:
                    best, price = c, rec["gold"][lv - 1]
            if best is None:
                return
            diamonds = self.k.records[best]["diamonds"][self.kit.level(best) - 1]
            if self.gold < price or self.diamonds < diamonds:
                return
            self.gold -= price
            self.diamonds -= diamonds
            self.kit.levels[best] = self.kit.level(best) + 1
            self.bought += 1

    def won(self, gold):
        self.gold += gold
        self.diamonds += FIRST_WIN_DIAMONDS
