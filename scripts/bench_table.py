"""Prints two sets of benchmark runs side by side: for each number of each benchmark, its median and range on each
side, and the ratio of the medians.

    python3 bench_table.py --base FILE... --result FILE... [--base-label NAME] [--result-label NAME]

Each FILE is what one run of the benchmarks wrote with --benchmark_out_format=json.
"""

import argparse
import json
import math
import re
import statistics
import sys

# Parts of a name that Google Benchmark adds for how a benchmark is run, not for what it measures.
RUN_SUFFIXES = re.compile(
    r"/(?:iterations|repeats|min_time|min_warmup_time):[^/]*"
    r"|/(?:manual|real|process)_time(?=/|$)"
)

# What the JSON says of a run, besides its numbers.
NOT_NUMBERS = {
    "name",
    "family_index",
    "per_family_instance_index",
    "run_name",
    "run_type",
    "repetitions",
    "repetition_index",
    "threads",
    "iterations",
    "time_unit",
    "aggregate_name",
    "aggregate_unit",
    "label",
    "error_occurred",
    "error_message",
    "skipped",
    "skip_message",
    "big_o",
    "rms",
    "complexity",
}

TIMES = ("real_time", "cpu_time")
TIME_NAMES = {"real_time": "real time", "cpu_time": "CPU time"}
NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def row_name(entry):
    """The benchmark's name without what Google Benchmark adds, so that the same benchmark lines up whatever its
    iterations, timing or aggregate."""
    name = entry["name"]
    if entry.get("run_type") == "aggregate":
        name = entry.get("run_name") or name.removesuffix("_" + entry.get("aggregate_name", ""))
    return RUN_SUFFIXES.sub("", name)


class Side:
    """Every value of every number of every benchmark in one side's runs."""

    def __init__(self, files=()):
        self.values = {}  # row -> number -> list of values; times in nanoseconds
        self.errors = {}  # row -> message
        self.unread = []
        for file in files:
            try:
                with open(file, encoding="utf-8") as stream:
                    entries = json.load(stream).get("benchmarks", [])
            except (OSError, ValueError) as error:
                self.unread.append(f"{file}: {error}")
                continue
            self.add_run(entries)

    def add_run(self, entries):
        # A benchmark with repetitions may report each of them, or only their statistics. The repetitions are what
        # the median and range are taken of; without them, the median of the repetitions stands for the run.
        repeated = {row_name(e) for e in entries if e.get("run_type", "iteration") != "aggregate"}
        for entry in entries:
            row = row_name(entry)
            if entry.get("run_type") == "aggregate" and (row in repeated or entry.get("aggregate_name") != "median"):
                continue
            if entry.get("error_occurred") or entry.get("skipped"):
                self.errors[row] = entry.get("error_message") or entry.get("skip_message") or "skipped"
                self.values.setdefault(row, {})
                continue

            numbers = self.values.setdefault(row, {})
            unit = entry.get("time_unit", "ns")
            for key, value in entry.items():
                if key in NOT_NUMBERS or isinstance(value, bool) or not isinstance(value, (int, float)):
                    continue
                if key in TIMES:
                    value *= NANOSECONDS.get(unit, 1.0)
                numbers.setdefault(key, []).append(float(value))


def figure(value):
    """Four significant digits, without an exponent."""
    if value == 0 or not math.isfinite(value):
        return f"{value:g}"
    # Rounded first, so that 0.99996 counts as 1.000 and not 1.0000.
    decimals = max(0, 3 - math.floor(math.log10(abs(float(f"{value:.4g}")))))
    return f"{value:.{decimals}f}"


def summary(values, scale):
    if not values:
        return "", None
    values = [v / scale for v in values]
    median = statistics.median(values)
    return f"{figure(median)} ({figure(min(values))}..{figure(max(values))})", median


def ratio(result, base):
    if result is None or base is None or base == 0:
        return ""
    return f"{result / base:.3f}"


def time_unit(*sides):
    """The largest unit in which the longer of the sides' median real times is at least one."""
    medians = [statistics.median(side["real_time"]) for side in sides if side.get("real_time")]
    longest = max(medians, default=0.0)
    return next((unit for unit, scale in reversed(NANOSECONDS.items()) if longest >= scale), "ns")


def lines_of(base, result, base_label, result_label):
    """The table's lines, as columns: what is measured, the base, the result, and the ratio of their medians."""
    # Each row that only the base has comes after the one that it follows there.
    rows = list(result.values)
    previous = None
    for row in base.values:
        if row not in rows:
            rows.insert(rows.index(previous) + 1 if previous is not None else 0, row)
        previous = row

    lines = [("", base_label, result_label, "result / base")]
    for row in rows:
        lines.append((row, "", "", ""))
        numbers = list(TIMES)
        for side in (result, base):
            numbers += [n for n in side.values.get(row, {}) if n not in numbers]

        unit = time_unit(base.values.get(row, {}), result.values.get(row, {}))
        for number in numbers:
            if number in TIMES:
                name, scale = f"{TIME_NAMES[number]}, {unit}", NANOSECONDS.get(unit, 1.0)
            else:
                name, scale = number, 1.0
            base_text, base_median = summary(base.values.get(row, {}).get(number, []), scale)
            result_text, result_median = summary(result.values.get(row, {}).get(number, []), scale)
            if base_text or result_text:
                lines.append(("  " + name, base_text, result_text, ratio(result_median, base_median)))
    return lines


def print_table(base, result, base_label, result_label):
    lines = lines_of(base, result, base_label, result_label)
    widths = [max(len(line[column]) for line in lines) for column in range(4)]
    for line in lines:
        print("  ".join(text.ljust(width) for text, width in zip(line, widths)).rstrip())

    for label, side in ((base_label, base), (result_label, result)):
        for row, message in side.errors.items():
            print(f"{label}: {row}: {message}")
        for message in side.unread:
            print(f"{label}: could not read {message}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--base", nargs="*", default=[], metavar="FILE")
    parser.add_argument("--result", nargs="*", default=[], metavar="FILE")
    parser.add_argument("--base-label", default="base")
    parser.add_argument("--result-label", default="result")
    arguments = parser.parse_args()
    print_table(Side(arguments.base), Side(arguments.result), arguments.base_label, arguments.result_label)


if __name__ == "__main__":
    sys.exit(main())
