"""The table that scripts/bench prints when it compares two builds."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))

from bench_table import Side, figure, lines_of  # noqa: E402


def entry(name, real=1.0, cpu=1.0, unit="ns", **more):
    return {"name": name, "run_type": "iteration", "real_time": real, "cpu_time": cpu, "time_unit": unit, **more}


def aggregate(name, statistic, real, unit="ns"):
    return {**entry(f"{name}_{statistic}", real, real, unit), "run_type": "aggregate", "run_name": name,
            "aggregate_name": statistic}


def side(*runs):
    result = Side()
    for run in runs:
        result.add_run(run)
    return result


def table(base, result):
    """Each row's name, and for each of its numbers the base's text, the result's text and the ratio."""
    rows = {}
    for name, base_text, result_text, ratio in lines_of(base, result, "base", "result")[1:]:
        if name.startswith("  "):
            rows[current][name.strip()] = (base_text, result_text, ratio)
        else:
            current = name
            rows[name] = {}
    return rows


class Rows(unittest.TestCase):
    def test_a_benchmark_lines_up_whatever_google_benchmark_adds_to_its_name(self):
        cases = [
            ("Editor/open first/iterations:5/manual_time", "Editor/open first", "Editor/open first"),
            ("chain_music/defaults_512/min_time:1.000", "chain_music/defaults_512/min_time:0.500s",
             "chain_music/defaults_512"),
            ("compareSwitch/manual_time", "compareSwitch/real_time", "compareSwitch"),
            ("constructAndPrepare/presets:500/repeats:3", "constructAndPrepare/presets:500",
             "constructAndPrepare/presets:500"),
        ]
        for base_name, result_name, row in cases:
            with self.subTest(base_name):
                rows = table(side([entry(base_name)]), side([entry(result_name)]))
                self.assertEqual(list(rows), [row])
                self.assertEqual(rows[row]["real time, ns"][2], "1.000")

    def test_repetitions_count_each_and_statistics_only_stand_in_for_them(self):
        repeated = [entry("a", real) for real in (1.0, 2.0, 6.0)]
        repeated += [aggregate("a", "mean", 3.0), aggregate("a", "median", 2.0), aggregate("a", "stddev", 2.6)]
        only_statistics = [aggregate("a", "median", 4.0), aggregate("a", "stddev", 1.0)]

        rows = table(side(repeated), side(only_statistics, only_statistics))
        self.assertEqual(list(rows), ["a"])
        self.assertEqual(rows["a"]["real time, ns"], ("2.000 (1.000..6.000)", "4.000 (4.000..4.000)", "2.000"))

    def test_a_row_on_one_side_only_is_blank_on_the_other_and_keeps_its_place(self):
        rows = table(side([entry("a"), entry("gone"), entry("c")]), side([entry("a"), entry("c"), entry("new")]))
        self.assertEqual(list(rows), ["a", "gone", "c", "new"])
        self.assertEqual(rows["gone"]["real time, ns"], ("1.000 (1.000..1.000)", "", ""))
        self.assertEqual(rows["new"]["CPU time, ns"], ("", "1.000 (1.000..1.000)", ""))

    def test_each_number_has_its_median_and_range_over_the_runs_in_one_unit(self):
        runs = ((2, 10), (4, 30), (3, 20))
        base = side(*([entry("a", real, 1.0, "ms", **{"% of a core": core})] for real, core in runs))
        result = side(*([entry("a", real, 1.0, "us", **{"% of a core": 5, "x reference": 1.1})]
                        for real in (1500, 1000, 2000)))

        rows = table(base, result)
        self.assertEqual(rows["a"]["real time, ms"], ("3.000 (2.000..4.000)", "1.500 (1.000..2.000)", "0.500"))
        self.assertEqual(rows["a"]["% of a core"], ("20.00 (10.00..30.00)", "5.000 (5.000..5.000)", "0.250"))
        self.assertEqual(rows["a"]["x reference"], ("", "1.100 (1.100..1.100)", ""))

    def test_a_failed_benchmark_is_reported_and_its_zeros_are_not_counted(self):
        failed = {**entry("a", 0.0, 0.0), "error_occurred": True, "error_message": "could not save"}
        base = side([failed], [entry("a", 5.0)])
        rows = table(base, side([entry("a", 5.0)]))
        self.assertEqual(rows["a"]["real time, ns"], ("5.000 (5.000..5.000)", "5.000 (5.000..5.000)", "1.000"))
        self.assertEqual(base.errors, {"a": "could not save"})

    def test_a_run_that_left_no_file_or_half_a_file_is_reported_and_the_others_count(self):
        with tempfile.TemporaryDirectory() as folder:
            whole, half = pathlib.Path(folder, "whole.json"), pathlib.Path(folder, "half.json")
            text = json.dumps({"benchmarks": [entry("a", 7.0)]})
            whole.write_text(text)
            half.write_text(text[: len(text) // 2])

            read = Side([whole, half, pathlib.Path(folder, "none.json")])
        self.assertEqual(read.values, {"a": {"real_time": [7.0], "cpu_time": [1.0]}})
        self.assertEqual(len(read.unread), 2)


class Figures(unittest.TestCase):
    def test_four_significant_digits_even_where_rounding_reaches_the_next_power_of_ten(self):
        cases = [(0.99996, "1.000"), (9.99951, "10.00"), (999.96, "1000"), (0.0012345, "0.001234"),
                 (123456.0, "123456"), (-0.5, "-0.5000"), (0.0, "0")]
        for value, text in cases:
            with self.subTest(value):
                self.assertEqual(figure(value), text)


if __name__ == "__main__":
    unittest.main()
