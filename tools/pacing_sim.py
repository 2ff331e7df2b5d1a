#!/usr/bin/env python3
"""Plays the authored data as an active player would and prints when the pacing milestones fall.

The player does one thing per second: merge a pair if there is one, else buy the next planet, an
upgrade level or a creature, else tap the best creature once. Creature purchases stop while
the player saves for a next planet that costs at most SAVING_HOURS of income. Eggs are cracked at
once.
Rewards of the chest, missions, roulette and advertisements are left out, so the times are an
upper bound for a player who uses them.

    tools/pacing_sim.py [resources/Database.json] [--hours N]
    tools/pacing_sim.py --formulas   # the prices and incomes it plays with, as JSON (the game's
                                     # tests hold them against its own formulas)
"""
import argparse
import json
import struct
from pathlib import Path

FIELD_CAPACITY = 16
TAPS_PER_SECOND = 1
# The player stops buying creatures to save for the next planet once it costs at most this long.
SAVING_HOURS = 0.25
SHORT_NAMES = ["", "K", "M", "B", "T", "Qd", "Qt", "Sx", "Sp", "Oc", "Nn", "Dc", "Ud", "Dd",
               "Td", "Qr", "Qu", "Sd", "St", "Od", "Nd", "V", "Uv", "Dv", "Tv", "Qg", "Qv", "Sg",
               "Sv", "Og", "Ov", "T", "Ut", "Dt"]
OPENING_SCHEDULE = [(0, 2), (0.5, 2), (1, 2), (0.5, 2), (1, 1), (0.33, 1), (0.66, 1), (1, 1)]


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def short_amount(text):
    i = 0
    while i < len(text) and (text[i].isdigit() or text[i] == "."):
        i += 1
    number, suffix = text[:i], text[i:]
    decimals = len(number.split(".")[1]) if "." in number else 0
    return int(number.replace(".", "")) * 10 ** (3 * SHORT_NAMES.index(suffix) - decimals)


def show(amount):
    digits = str(max(amount, 0))
    exponent = (len(digits) - 1) // 3 * 3
    lead = digits[: len(digits) - exponent]
    if exponent and digits[len(lead)] != "0":
        lead += "." + digits[len(lead)]
    return lead + (SHORT_NAMES[exponent // 3] if exponent // 3 < len(SHORT_NAMES) else "")


def bought_count_factor(n):
    if n <= 0:
        return 1.0
    if n <= 4:
        return 1.2
    if n <= 7:
        return 2.0
    if n <= 9:
        return 3.0
    if n == 10:
        return 4.0
    return float(n - 7)


def clock(seconds):
    return "%dh %02dm %02ds" % (seconds // 3600, seconds % 3600 // 60, seconds % 60)


class Planet:
    def __init__(self, data, eras, units_offset):
        self.data = data
        self.eras = eras
        self.opened = [data["StartEraDataId"]]
        self.counts = {}  # global index -> creatures on the field
        self.bought = {}  # global index -> soft purchases
        self.price = short_amount(data["UnitPriceModificator"])
        self.income = short_amount(data["UnitIncomeModificator"])
        self.upgrade_modificator = short_amount(data["UpgradesSoftPriceModificator"])
        self.levels = {name: -1 for name in ("EggTimerUpgradeData", "EggCreatureLevelUpgradeData")}
        self.egg_clock = 0.0
        self.units_offset = units_offset
        self.highest = 0
        self.schedule = list(OPENING_SCHEDULE)

    def era_sizes(self):
        return [len(self.eras[e]["UnitDataIds"]) for e in self.opened]

    def era_of(self, index):
        start = 0
        for era, size in enumerate(self.era_sizes()):
            if index < start + size:
                return era, start, size
            start += size
        return None

    def era_count(self, era):
        _, start, size = self.era_of(sum(self.era_sizes()[:era]))
        return sum(c for i, c in self.counts.items() if start <= i < start + size)

    def has_room(self, index):
        located = self.era_of(index)
        return located is not None and self.era_count(located[0]) < FIELD_CAPACITY

    def add(self, index):
        self.counts[index] = self.counts.get(index, 0) + 1
        self.highest = max(self.highest, index)

    def income_per_second(self):
        return sum(count * (1 << index) * self.income for index, count in self.counts.items())

    def egg_interval(self):
        level = self.levels["EggTimerUpgradeData"]
        upgrade = self.data["EggTimerUpgradeData"]["Levels"]
        if level < 0:
            return self.data["DefaultEggTimerInterval"]
        return upgrade[level]["TargetEggTime"]

    def egg_level(self):
        level = self.levels["EggCreatureLevelUpgradeData"]
        upgrade = self.data["EggCreatureLevelUpgradeData"]["Levels"]
        return upgrade[level]["TargetCreatureLevel"] if level >= 0 else 0

    def soft_price(self, index):
        factor = f32(f32(bought_count_factor(self.bought.get(index, 0))) *
                     f32(self.data["UnitBuyPriceIncreaseModificator"]))
        return int(f32(f32(f32(2.79) ** index) * factor)) * self.price


def formulas(database):
    """The creature prices and incomes of every planet for a spread of creatures and purchases."""
    eras = {e["Id"]: e for e in database["ErasData"]["EraDatas"]}
    result = []
    for data in database["PlanetsData"]["PlanetDatas"]:
        planet = Planet(data, eras, 0)
        prices = []
        for index in (0, 1, 2, 5, 9, 13, 21, 34):
            for bought in (0, 1, 4, 5, 8, 10, 11, 20):
                planet.bought[index] = bought
                prices.append([index, bought, str(planet.soft_price(index))])
        incomes = [[index, str((1 << index) * planet.income)] for index in (0, 1, 7, 20, 40, 60)]
        result.append({"id": data["Id"], "softPrices": prices, "incomes": incomes})
    return result


def simulate(database, hours, strategy):
    eras = {e["Id"]: e for e in database["ErasData"]["EraDatas"]}
    planets = database["PlanetsData"]["PlanetDatas"]
    offset = database["UnitsData"]["AvailableForBuyingIndexOffset"]
    critical = database["UnitsData"]["UnitTapCriticalData"]["Settings"]
    tap_expectation, miss = 0.0, 1.0
    for row in critical:
        tap_expectation += miss * row["Chance"] * row["Rate"]
        miss *= 1 - row["Chance"]
    tap_expectation += miss

    soft = 0
    planet = Planet(planets[0], eras, 0)
    owned = 1
    milestones = []
    seen = set()

    def note(name, t):
        if name not in seen:
            seen.add(name)
            milestones.append((t, name, show(planet.income_per_second()) + "/s"))

    planet.add(0)
    planet.add(0)  # the merge tutorial's two eggs
    for t in range(int(hours * 3600)):
        # Eggs: the opening schedule first, then the planet's timer, while the first era has room.
        planet.egg_clock += 1
        if planet.schedule:
            delay, count = planet.schedule[0]
            if planet.egg_clock >= delay:
                planet.schedule.pop(0)
                planet.egg_clock = 0
                for _ in range(count):
                    if planet.era_count(0) < FIELD_CAPACITY:
                        planet.add(planet.egg_level())
        elif planet.egg_clock >= planet.egg_interval():
            if planet.era_count(0) < FIELD_CAPACITY:
                planet.add(planet.egg_level())
                planet.egg_clock = 0
            else:
                planet.egg_clock = planet.egg_interval()

        passive = planet.income_per_second()
        tap_income = int(TAPS_PER_SECOND * tap_expectation * (1 << planet.highest) * planet.income *
                         planet.data["TapModificatorRate"])
        income_rate = passive + tap_income
        soft += passive
        level = planet.highest + 1
        if level % 5 == 0:
            note("creature level %d on %s" % (level, planet.data["Id"]), t)

        # One action per second.
        pair = next((i for i in sorted(planet.counts) if planet.counts[i] >= 2), None)
        units_total = sum(planet.era_sizes())
        if pair is not None and pair + 1 >= units_total:
            era = eras[planet.opened[-1]]
            if era["NextEraIds"]:
                planet.opened.append(era["NextEraIds"][0])
                if len(era["NextEraIds"]) > 1:
                    note("first branch choice (%s)" % era["Id"], t)
                note("era %d opened on %s" % (len(planet.opened), planet.data["Id"]), t)
            else:
                pair = None  # the final creature does not merge
        if pair is not None and planet.has_room(pair + 1):
            planet.counts[pair] -= 2
            if not planet.counts[pair]:
                del planet.counts[pair]
            planet.add(pair + 1)
            note("first merge", t)
            continue

        if owned < len(planets) and level >= planet.data["MapButtonUnitLevelRequired"]:
            nxt = planets[owned]
            if soft >= short_amount(nxt["Price"]):
                soft -= short_amount(nxt["Price"])
                owned += 1
                planet = Planet(nxt, eras, 0)
                planet.add(0)
                note("planet %d bought (%s)" % (owned, nxt["Id"]), t)
                continue

        bought = False
        if level >= planet.data["UpgradesButtonUnitLevelRequired"]:
            for name in planet.levels:
                upgrade = planet.data[name]
                nxt = planet.levels[name] + 1
                if level < upgrade["UnitLevelRequired"] or nxt >= len(upgrade["Levels"]):
                    continue
                entry = upgrade["Levels"][nxt]
                if entry["Currency"] != "Soft":
                    continue
                price = int(entry["Value"]) * planet.upgrade_modificator
                if price <= soft:
                    soft -= price
                    planet.levels[name] = nxt
                    bought = True
                    break
        if bought:
            continue

        saving = False
        if owned < len(planets) and level >= planet.data["MapButtonUnitLevelRequired"]:
            saving = short_amount(planets[owned]["Price"]) <= SAVING_HOURS * 3600 * income_rate
        if level >= planet.data["CreaturesButtonUnitLevelRequired"] and not saving:
            top = max(0, planet.highest - offset)
            choices = [i for i in range(top + 1)
                       if planet.soft_price(i) <= soft and planet.has_room(i)]
            if choices:
                if strategy == "best":
                    index = max(choices, key=lambda i: (1 << i) / planet.soft_price(i))
                else:
                    index = max(choices)
                soft -= planet.soft_price(index)
                planet.bought[index] = planet.bought.get(index, 0) + 1
                planet.add(index)
                note("first creature bought", t)
                continue

        soft += tap_income
    milestones.append((t, "end: soft %s, highest level %d on %s" % (show(soft), planet.highest + 1,
                                                                     planet.data["Id"]),
                       show(planet.income_per_second()) + "/s"))
    return milestones


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    default = Path(__file__).resolve().parent.parent / "resources" / "Database.json"
    parser.add_argument("database", nargs="?", default=str(default))
    parser.add_argument("--hours", type=float, default=24)
    parser.add_argument("--strategy", choices=["highest", "best"], default="highest",
                        help="buy the highest affordable creature, or the one with the most "
                             "income per coin")
    parser.add_argument("--formulas", action="store_true",
                        help="print the prices and incomes the simulation uses, as JSON")
    args = parser.parse_args()
    database = json.loads(Path(args.database).read_text(encoding="utf-8"))
    if args.formulas:
        print(json.dumps(formulas(database)))
        return
    for t, name, income in simulate(database, args.hours, args.strategy):
        print("%12s  %-40s income %s" % (clock(t), name, income))


if __name__ == "__main__":
    main()
