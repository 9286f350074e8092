#!/usr/bin/env python3
"""Stands in for the benchmarks in test_bench: it answers as Google Benchmark does. Each line of the file "names"
beside it is a benchmark, which takes 1 ns.

Like Google Benchmark, it exits 0 whether or not the pattern is valid or matches anything, and then leaves the file
that --benchmark_out names empty.
"""

import json
import pathlib
import re
import sys

options = dict(argument.removeprefix("--").split("=", 1) for argument in sys.argv[1:] if "=" in argument)
out = options.get("benchmark_out")
if out:
    open(out, "w", encoding="utf-8").close()

try:
    pattern = re.compile(options.get("benchmark_filter", "."))
except re.error as error:
    print(f"Could not compile benchmark re: {error}", file=sys.stderr)
    sys.exit(0)

names = pathlib.Path(sys.argv[0]).with_name("names").read_text(encoding="utf-8").splitlines()
names = [name for name in names if pattern.search(name)]
if not names:
    print(f"Failed to match any benchmarks against regex: {pattern.pattern}", file=sys.stderr)
elif options.get("benchmark_list_tests") == "true":
    print("\n".join(names))
else:
    entries = [{"name": name, "run_type": "iteration", "iterations": 1, "real_time": 1.0, "cpu_time": 1.0,
                "time_unit": "ns"} for name in names]
    for name in names:
        print(f"{name}  1 ns  1 ns  1")
    if out:
        pathlib.Path(out).write_text(json.dumps({"context": {}, "benchmarks": entries}), encoding="utf-8")
