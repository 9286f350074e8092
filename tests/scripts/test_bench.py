"""scripts/bench, in a throwaway repository whose build only copies a stand-in for the benchmarks."""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPTS = HERE.parents[1] / "scripts"

# Appended to the project's lib.sh: the build puts the stand-in and the tree's names where the benchmarks would be.
STAND_INS = """
set_up() { :; }
build() {
    local folder=$root/build/$1/benchmarks
    mkdir -p "$folder"
    cp "$root/benchmarks/names" "$folder/names"
    cp "$root/benchmarks/stand_in.py" "$folder/v563_benchmarks"
    chmod +x "$folder/v563_benchmarks"
}
on_virtual_screen() { "$@"; }
"""


class Repository:
    """Four commits: the first without scripts, then three with them, the last of which adds Editor/open."""

    def __init__(self, folder):
        self.root = pathlib.Path(folder, "repository")
        self.root.mkdir()
        self.environment = {**os.environ, "HOME": folder, "XDG_CACHE_HOME": f"{folder}/cache",
                            "GIT_CONFIG_GLOBAL": os.devnull, "GIT_CONFIG_NOSYSTEM": "1",
                            "GIT_AUTHOR_NAME": "test", "GIT_AUTHOR_EMAIL": "test", "GIT_COMMITTER_NAME": "test",
                            "GIT_COMMITTER_EMAIL": "test"}
        self.git("init", "-q")
        self.write("README.md", "A start.\n")
        self.commit("Start without scripts")

        self.write("scripts/bench", (SCRIPTS / "bench").read_text())
        self.write("scripts/bench_table.py", (SCRIPTS / "bench_table.py").read_text())
        self.write("scripts/windows.sh", (SCRIPTS / "windows.sh").read_text())
        self.write("scripts/lib.sh", (SCRIPTS / "lib.sh").read_text() + STAND_INS)
        self.write("benchmarks/stand_in.py", (HERE / "bench_stand_in.py").read_text())
        self.write("benchmarks/names", "Chain/a\nChain/b\n")
        self.write(".gitignore", "/build/\n")
        self.commit("Add the scripts")
        self.write("README.md", "A second start.\n")
        self.commit("Change the README")
        self.write("benchmarks/names", "Chain/a\nChain/b\nEditor/open\n")
        self.commit("Add Editor/open")

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def git(self, *arguments):
        return subprocess.run(["git", *arguments], cwd=self.root, env=self.environment, check=True,
                              capture_output=True, text=True).stdout.strip()

    def commit(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def bench(self, *arguments):
        return subprocess.run(["bash", "scripts/bench", *arguments], cwd=self.root, env=self.environment,
                              capture_output=True, text=True, timeout=120)

    def sha(self, revision):
        return self.git("rev-parse", revision)

    def folders(self, name):
        folder = self.root / "build" / name
        return sorted(path.name for path in folder.iterdir()) if folder.is_dir() else []


def errors(run):
    return [line.removeprefix("error: ") for line in run.stderr.splitlines() if line.startswith("error: ")]


class Bench(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.repository = Repository(folder.name)

    def keep_twenty_old_results(self):
        """Twenty result folders of earlier comparisons, the oldest first."""
        results = self.repository.root / "build" / "bench"
        names = [f"20260101T0000{second:02}-{second}" for second in range(20)]
        for age, name in enumerate(reversed(names), start=1):
            (results / name).mkdir(parents=True)
            os.utime(results / name, (time.time() - 60 * age,) * 2)
        return names

    def test_a_comparison_prints_a_row_for_each_benchmark_on_either_side(self):
        run = self.repository.bench("--base", "HEAD~1", "--runs", "2")
        self.assertEqual(run.returncode, 0, run.stderr)
        rows = [line for line in run.stdout.splitlines() if line and not line.startswith(" ")]
        self.assertEqual(rows, ["Chain/a", "Chain/b", "Editor/open"])

    def test_without_a_base_it_runs_what_the_pattern_matches(self):
        run = self.repository.bench("Chain")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual([line.split()[0] for line in run.stdout.splitlines()], ["Chain/a", "Chain/b"])

    def test_a_pattern_that_runs_nothing_fails_and_says_on_which_side(self):
        # The base has no Editor/open.
        nothing = "nothing in {} benchmarks matches '{}'"
        invalid = "'(' is not a valid pattern for {} benchmarks: "
        cases = [
            (["--base", "HEAD~1", "NoSuchBenchmark"], [nothing.format("the base's", "NoSuchBenchmark"),
                                                       nothing.format("this tree's", "NoSuchBenchmark")]),
            (["--base", "HEAD~1", "Editor"], [nothing.format("the base's", "Editor")]),
            (["--base", "HEAD~1", "("], [invalid.format("the base's"), invalid.format("this tree's")]),
            (["NoSuchBenchmark"], [nothing.format("this tree's", "NoSuchBenchmark")]),
            (["("], [invalid.format("this tree's")]),
        ]
        for arguments, expected in cases:
            with self.subTest(arguments):
                shutil.rmtree(self.repository.root / "build" / "bench", ignore_errors=True)
                kept = self.keep_twenty_old_results()

                run = self.repository.bench(*arguments)
                self.assertNotEqual(run.returncode, 0)
                said = errors(run)
                self.assertEqual(len(said), len(expected), run.stderr)
                for line, start in zip(said, expected):
                    self.assertTrue(line.startswith(start), f"{line!r} does not start with {start!r}")
                self.assertEqual(self.repository.folders("bench"), kept)

    def test_a_comparison_keeps_its_result_and_the_nineteen_newest_before_it(self):
        kept = self.keep_twenty_old_results()
        run = self.repository.bench("--base", "HEAD~1", "--runs", "1")
        self.assertEqual(run.returncode, 0, run.stderr)

        folders = self.repository.folders("bench")
        self.assertEqual(len(folders), 20)
        self.assertEqual(set(kept) - set(folders), {kept[0]})
        [new] = set(folders) - set(kept)
        files = sorted(path.name for path in (self.repository.root / "build" / "bench" / new).iterdir())
        self.assertEqual(files, ["base-1.json", "result-1.json"])

    def test_a_base_without_the_scripts_is_removed_and_the_three_bases_kept_stay(self):
        good = ["HEAD~2", "HEAD~1", "HEAD"]
        for revision in good:
            self.assertEqual(self.repository.bench("--base", revision, "--runs", "1").returncode, 0)
        kept = sorted(self.repository.sha(revision) for revision in good)

        # Unpacked already, as an earlier scripts/bench left it, or not.
        early = self.repository.root / "build" / "base" / self.repository.sha("HEAD~3")
        for left_behind in (False, True):
            with self.subTest(left_behind=left_behind):
                if left_behind:
                    early.mkdir(exist_ok=True)
                    (early / "README.md").write_text("A start.\n")
                run = self.repository.bench("--base", "HEAD~3", "--runs", "1")
                self.assertNotEqual(run.returncode, 0)
                self.assertEqual(errors(run), ["HEAD~3 has no scripts/lib.sh to build it with"])
                self.assertEqual(self.repository.folders("base"), kept)

    def test_the_table_names_the_revision_of_this_tree_and_says_when_it_has_changed(self):
        short = self.repository.git("rev-parse", "--short", "HEAD")
        cases = [
            ("", short),  # What the script writes into build/ is no change.
            ("README.md", f"{short} with uncommitted changes"),
            ("resources/images/new.png", f"{short} with uncommitted changes"),  # The build takes every picture.
        ]
        for changed, label in cases:
            with self.subTest(changed=changed):
                if changed:
                    self.repository.write(changed, "changed\n")
                run = self.repository.bench("--base", "HEAD~1", "--runs", "1")
                self.assertEqual(run.returncode, 0, run.stderr)
                header = re.split(r"\s{2,}", run.stdout.splitlines()[0].strip())
                self.assertEqual(header, [f"base {self.repository.sha('HEAD~1')[:7]}", label, "result / base"])
                self.repository.git("checkout", "-q", ".")
                self.repository.git("clean", "-q", "-f", "-d")


if __name__ == "__main__":
    unittest.main()
