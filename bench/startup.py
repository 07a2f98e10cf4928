#!/usr/bin/env python3
"""Start-up benchmark: the real converter window against a bare Qt window with the same controls.

In each language asked for, both probes start with that language's translations and dialog font.
Starts each probe many times, alternating, on the display in $DISPLAY (run it under xvfb-run).
For every start it takes the time from just before exec to the moment the probe reports its
window's first complete paint, and the peak resident memory (VmHWM) at that moment; callgrind
counts the instructions of one start of each. Then, in English, it opens the About window once
per run in the Zelk probe and times it to its first paint.

Fails, writing no figures, when Zelk's instructions to first paint exceed --max-ratio times the
bare window's, or its median peak memory the bare window's by more than --max-more-memory, in any
language: what Zelk adds to a bare Qt window's start-up must stay small.
"""
import argparse
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def environment(language):
    return dict(os.environ, LANGUAGE=language, LANG="C.UTF-8", LC_ALL="C.UTF-8")


def start(probe, language, *args):
    """Runs a probe once; returns (ms from exec to first paint, MiB peak resident, its output)."""
    began = time.monotonic_ns()
    done = subprocess.run([probe, *args], capture_output=True, text=True, timeout=60, check=True,
                          env=environment(language))
    fields = {}
    for line in done.stdout.split():
        key, _, value = line.partition("=")
        fields[key] = int(value)
    return (fields["first_paint_ns"] - began) / 1e6, fields["vmhwm_kib"] / 1024, fields


def instructions(probe, language):
    """Instructions a probe executes from exec to its first complete paint, counted by callgrind:
    the same for the same binary and display, however busy the machine is."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + folder + "/cg.%p",
                        probe], capture_output=True, text=True, timeout=600, check=True,
                       env=environment(language))
        # The probe dumps the counts at its first paint: that dump is numbered 1.
        (dump,) = glob.glob(folder + "/cg.*.1")
        with open(dump) as counts:
            for line in counts:
                if line.startswith("summary:"):
                    return int(line.split()[1])
    raise RuntimeError(f"no instruction count from {probe}")


def summary(values, unit):
    values = sorted(values)
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return (f"median {statistics.median(values):7.2f} {unit}   "
            f"quartiles {q[0]:7.2f} - {q[2]:7.2f}   min {values[0]:7.2f}   max {values[-1]:7.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the folder the bench preset built (build/bench/bench)")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--languages", default="en,de,ja,ar",
                        help="the languages to start in, as LANGUAGE names them")
    parser.add_argument("--write-figures", metavar="FILE",
                        help="put the figures into FILE (Markdown) between its markers")
    parser.add_argument("--micro", metavar="JSON",
                        help="with --write-figures, Google Benchmark's results to add")
    parser.add_argument("--max-ratio", type=float, default=1.02,
                        help="the most instructions Zelk may take to its first paint, as a "
                        "multiple of the bare window's")
    parser.add_argument("--max-more-memory", type=float, default=1.0, metavar="MIB",
                        help="the most peak resident memory Zelk may take at its first paint "
                        "beyond the bare window's, in MiB (medians)")
    options = parser.parse_args()
    zelk = os.path.join(options.build, "zelk_startup_probe")
    bare = os.path.join(options.build, "bare_startup_probe")

    rows = []
    for language in options.languages.split(","):
        # One start of each first, not counted: it warms the disk cache and the font cache.
        start(zelk, language)
        start(bare, language)
        times = {"zelk": [], "bare": []}
        memory = {"zelk": [], "bare": []}
        for _ in range(options.runs):
            for name, probe in (("bare", bare), ("zelk", zelk)):
                ms, mib, _ = start(probe, language)
                times[name].append(ms)
                memory[name].append(mib)
        counts = {name: instructions(probe, language)
                  for name, probe in (("bare", bare), ("zelk", zelk))}
        print(f"== {language}: start-up to first paint, {options.runs} runs each, alternating")
        print(f"  bare Qt window  {summary(times['bare'], 'ms')}")
        print(f"  Zelk            {summary(times['zelk'], 'ms')}")
        print("  peak resident memory at first paint (VmHWM):")
        print(f"  bare Qt window  {summary(memory['bare'], 'MiB')}")
        print(f"  Zelk            {summary(memory['zelk'], 'MiB')}")
        rows.append((language, counts["zelk"] / 1e6, counts["bare"] / 1e6,
                     counts["zelk"] / counts["bare"],
                     statistics.median(times["zelk"]), statistics.median(times["bare"]),
                     statistics.median(memory["zelk"]), statistics.median(memory["bare"])))

    print("\nFrom exec to first paint, Zelk against a bare Qt window in the same language:")
    print("  language   instructions (M)        ratio   time, median (ms)    peak memory (MiB)")
    print("             Zelk      bare                  Zelk     bare         Zelk    bare   diff")
    for language, zi, bi, ratio, zt, bt, zm, bm in rows:
        print(f"  {language:8} {zi:8.2f}  {bi:8.2f}    {ratio:6.3f}   {zt:7.1f}  {bt:7.1f}"
              f"      {zm:6.2f}  {bm:6.2f}  {zm - bm:+5.2f}")

    over = [(language, ratio) for language, _, _, ratio, *_ in rows if ratio > options.max_ratio]
    for language, ratio in over:
        print(f"FAILED: in {language}, Zelk takes {ratio:.3f} times the bare window's "
              f"instructions to its first paint, more than {options.max_ratio}", file=sys.stderr)
    heavier = [(language, zm, bm) for language, *_, zm, bm in rows
               if zm - bm > options.max_more_memory]
    for language, zm, bm in heavier:
        print(f"FAILED: in {language}, Zelk's peak memory at its first paint is {zm:.2f} MiB, "
              f"{zm - bm:+.2f} MiB beyond the bare window's {bm:.2f} MiB, more than "
              f"{options.max_more_memory} MiB", file=sys.stderr)
    if over or heavier:
        return 1

    about = [start(zelk, "en", "--about")[2]["about_first_paint_ns"] / 1e6
             for _ in range(options.runs)]
    print("About window, first opening to its first paint:")
    print(f"  Zelk            {summary(about, 'ms')}")
    if options.write_figures:
        write_figures(options.write_figures, options.runs, rows, about, options.micro)
        print(f"Figures written to {options.write_figures}")
    return 0


FIGURES_BEGIN = "<!-- The figures below are written by scripts/bench.sh: do not edit them. -->"
FIGURES_END = "<!-- End of the figures. -->"


def machine():
    """The machine and the Qt the figures were measured on, in a sentence's words."""
    with open("/proc/cpuinfo") as f:
        model = next((line.split(":", 1)[1].strip() for line in f
                      if line.startswith("model name")), "an unknown processor")
    release = {}
    with open("/etc/os-release") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            release[key] = value.strip('"')
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6t64"],
                        capture_output=True, text=True)
    if qt.returncode != 0:
        qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                            capture_output=True, text=True)
    version = qt.stdout.split("+")[0] or "unknown"
    return (f"{os.cpu_count()} cores of {model}, {release.get('PRETTY_NAME', 'Linux')}, "
            f"Qt {version}")


def write_figures(path, runs, rows, about, micro):
    """Puts the figures into the Markdown file between its two markers."""
    lines = [FIGURES_BEGIN, "",
             f"Measured {time.strftime('%Y-%m-%d')} on {machine()}; medians of {runs} starts.",
             "",
             "| language | instructions, Zelk | bare Qt | ratio | start-up, Zelk | bare Qt "
             "| peak memory, Zelk | bare Qt | more |",
             "|---|---|---|---|---|---|---|---|---|"]
    for language, zi, bi, ratio, zt, bt, zm, bm in rows:
        lines.append(f"| {language} | {zi:.2f} M | {bi:.2f} M | {ratio:.3f} | {zt:.0f} ms "
                     f"| {bt:.0f} ms | {zm:.2f} MiB | {bm:.2f} MiB | {zm - bm:+.2f} MiB |")
    lines += ["", f"The About window's first opening to its first paint: "
              f"{statistics.median(about):.1f} ms."]
    if micro:
        with open(micro) as f:
            results = json.load(f)["benchmarks"]
        medians = [r for r in results if r.get("aggregate_name") == "median"]
        lines += ["", "| benchmark | median time |", "|---|---|"]
        for r in medians:
            lines.append(f"| `{r['run_name']}` | {r['real_time']:.1f} {r['time_unit']} |")
    lines += ["", FIGURES_END]
    with open(path) as f:
        text = f.read()
    begin, end = text.find(FIGURES_BEGIN), text.find(FIGURES_END)
    if begin < 0 or end < begin:
        raise SystemExit(f"{path} has no place for the figures (the two markers)")
    with open(path, "w") as f:
        f.write(text[:begin] + "\n".join(lines) + text[end + len(FIGURES_END):])


if __name__ == "__main__":
    sys.exit(main())
