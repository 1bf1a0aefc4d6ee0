#!/usr/bin/env python3
"""Whole-process comparison of the (X,Y,Sigma) reader with numpy.loadtxt on the same file.

Writes a (X,Y,Sigma) file of 1,000,000 points (six header lines, then x, y, sigma a line) and
an x-y file holding the very same data lines, then times, turn by turn so that a drift of the
machine's speed hits every command alike:
  - tarvenel-read --format 12 on the (X,Y,Sigma) file,
  - tarvenel-read --format ext on the x-y file (the x-y reader, on the same data lines),
  - numpy.loadtxt(skiprows=6) on the (X,Y,Sigma) file, when numpy is installed.
Prints each command's median and range of wall time and the ratios taken run by run.

  bench/compare_xys_numpy.py [--runs N] [--points N] [--python PYTHON] TARVENEL_READ

numpy is looked for in the interpreter given with --python, else in this one, else in
/usr/bin/python3 (Debian's python3-numpy); without it the script says so and times ours only.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def write_files(folder, points):
    data = "".join(
        "%10.4f %12.3f %9.3f\n" % (5.0 + 0.001 * i, 1000.0 + (i % 977) * 1.25, 30.0 + (i % 13) * 0.5)
        for i in range(points))
    xys = os.path.join(folder, "pattern.xys")
    xy = os.path.join(folder, "pattern.xy")
    with open(xys, "w") as out:
        out.write("Simulated pattern\nline 2\nline 3\nline 4\nline 5\nline 6\n")
        out.write(data)
    with open(xy, "w") as out:
        out.write("Simulated pattern\nwavelength 1.5406\n---\n")
        out.write(data)
    return xys, xy


def python_with_numpy(candidates):
    for python in candidates:
        if not python or not shutil.which(python):
            continue
        found = subprocess.run([python, "-c", "import numpy"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL).returncode == 0
        if found:
            return python
    return None


def run_once(command):
    """Wall seconds and CPU seconds (user + system) of one whole run of the command."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("failed (exit %d): %s" % (process.returncode, " ".join(command)))
    return elapsed, usage.ru_utime + usage.ru_stime


def check_read(tarvenel_read, fmt, path, points):
    shown = subprocess.run([tarvenel_read, "--format", fmt, path], capture_output=True,
                           text=True).stdout
    if "status 0" not in shown or ("npts %d" % points) not in shown:
        sys.exit("tarvenel-read --format %s did not read %s:\n%s" % (fmt, path, shown))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("tarvenel_read", help="path of the tarvenel-read tool (build/tools/)")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--points", type=int, default=1000000)
    parser.add_argument("--python", help="interpreter to run numpy.loadtxt with")
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="tarvenel-xys-")
    try:
        xys, xy = write_files(folder, args.points)
        check_read(args.tarvenel_read, "12", xys, args.points)
        check_read(args.tarvenel_read, "ext", xy, args.points)
        commands = {
            "(X,Y,Sigma) reader": [args.tarvenel_read, "--format", "12", xys],
            "x-y reader, same lines": [args.tarvenel_read, "--format", "ext", xy],
        }
        python = python_with_numpy([args.python, sys.executable, "/usr/bin/python3"])
        if python:
            commands["numpy.loadtxt"] = [
                python, "-c",
                "import sys, numpy; a = numpy.loadtxt(sys.argv[1], skiprows=6); "
                "assert a.shape == (%d, 3)" % args.points, xys]
        else:
            print("numpy is not installed (tried %s): timing ours only; on Debian: "
                  "apt-get install python3-numpy" % ", ".join(
                      p for p in [args.python, sys.executable, "/usr/bin/python3"] if p))

        wall = {name: [] for name in commands}
        cpu = {name: [] for name in commands}
        for command in commands.values():
            run_once(command)  # warm-up: the file in the page cache, the libraries loaded
        for _ in range(args.runs):
            for name, command in commands.items():
                elapsed, used = run_once(command)
                wall[name].append(elapsed)
                cpu[name].append(used)

        print("%d points, %d interleaved runs, load average %.1f %.1f %.1f on %d cores" %
              ((args.points, args.runs) + os.getloadavg() + (os.cpu_count(),)))
        print("  (on a busy machine the CPU time is the steadier figure)")
        for name in commands:
            print("  %-24s wall median %7.1f ms (%.1f - %.1f)   cpu median %7.1f ms (%.1f - %.1f)" %
                  (name, 1e3 * statistics.median(wall[name]), 1e3 * min(wall[name]),
                   1e3 * max(wall[name]), 1e3 * statistics.median(cpu[name]),
                   1e3 * min(cpu[name]), 1e3 * max(cpu[name])))

        def ratio(label, top, bottom):
            for kind, times in (("wall", wall), ("cpu", cpu)):
                pairs = [a / b for a, b in zip(times[top], times[bottom])]
                print("  %-42s %-4s median %.2fx (%.2f - %.2f)" %
                      (label, kind, statistics.median(pairs), min(pairs), max(pairs)))

        ratio("(X,Y,Sigma) / x-y (goal at most 1.3)", "(X,Y,Sigma) reader", "x-y reader, same lines")
        if python:
            ratio("numpy.loadtxt / (X,Y,Sigma) (goal at least 2)", "numpy.loadtxt",
                  "(X,Y,Sigma) reader")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
