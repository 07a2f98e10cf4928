#!/usr/bin/env python3
"""Start-up benchmark: the real converter window against a bare Qt window with the same controls.

In each language asked for, both probes start with that language's translations and dialog font.
Starts each probe many times, alternating, on the display in $DISPLAY (run it under xvfb-run).
For every start it takes the time from just before exec to the moment the probe reports its
window's first complete paint, and the peak resident memory (VmHWM) at that moment; callgrind
counts the instructions of one start of each. Then, in English, it opens the About window once
per run in the Zelk probe and times it to its first paint.
"""
import argparse
import glob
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

    about = [start(zelk, "en", "--about")[2]["about_first_paint_ns"] / 1e6
             for _ in range(options.runs)]
    print("About window, first opening to its first paint:")
    print(f"  Zelk            {summary(about, 'ms')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
