#!/usr/bin/env python3
"""Writes the instrument-format fixtures of this folder.

Each file is small and composed by hand for one shape: the main path of a format, the shapes
that real files take (CR LF line ends, tabs, a blank first line, trailing blank lines), binary
garbage, and headers whose counts disagree with the data. tst_instrument_readers.cpp holds the
expected results. Run it from anywhere; it rewrites the files next to itself.
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, text, crlf=False):
    data = text.replace("\n", "\r\n") if crlf else text
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data.encode("latin-1") if isinstance(data, str) else data)


def rj(value, width):
    """A value right-justified in a fixed field; it must fit."""
    s = str(value)
    assert len(s) <= width, (s, width)
    return s.rjust(width)


def lines_of(items, per_line):
    return ["".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]


# ---------------------------------------------------------------- free format (row 1)
free_y = [100 * i for i in range(1, 22)]
write("free_title.dat",
      "! Silicon standard, 21 points\n"
      "# written by hand\n"
      "10.0 1.0 30.0 Silicon\n"
      + " ".join(map(str, free_y[0:5])) + "\n"
      + " ".join(map(str, free_y[5:14])) + "\n"
      + " ".join(map(str, free_y[14:17])) + "\n"
      + str(free_y[17]) + "\n"
      + " ".join(map(str, free_y[18:21])) + "\n")

# Blank first line, CR LF, a quoted title, tabs and commas between the intensities, trailing
# blank lines. Intensities 0, -4, then k*k for k = 3..21.
sq = [0, -4] + [k * k for k in range(3, 22)]
write("free_crlf_tabs.dat",
      "\n"
      "10 1 30 'Si standard 2'\n"
      + "\t".join(map(str, sq[0:4])) + "\n"
      + ", ".join(map(str, sq[4:12])) + "\n"
      + " ,".join(map(str, sq[12:21])) + "\n"
      "\n\n", crlf=True)

# Lines passed over: commas (getnum does not split at them), two numbers and a word. The
# header is then 10 0.5 20: 21 points.
write("free_passed_over.dat",
      "10,1,30\n"
      "10 1 abc\n"
      "   10 0.5 20\n"
      + " ".join(str(5 * i) for i in range(1, 22)) + "\n")

write("free_20_points.dat", "10 1 29\n" + " ".join(["7"] * 20) + "\n")
write("free_eight_comments.dat", "".join(f"! comment {i}\n" for i in range(8))
      + "10 1 30\n" + " ".join(["7"] * 21) + "\n")
write("free_short_data.dat", "10 1 30\n" + " ".join(["7"] * 15) + "\n")


def bank_line(count, start, step):
    # columns 5 to 41: a real and the count; 42 to 46 unused; 47 on: start and step
    return "BANK" + f" 1 {count}".ljust(37) + "CONST" + f" {start} {step}"


write("free_bank.dat",
      "# GSAS-like bank header\n"
      "  " + bank_line(21, 10.0, 0.5) + "\n"
      + " ".join(str(i) for i in range(1, 22)) + "\n")
write("free_bank_huge.dat", bank_line(2000000000, 10.0, 0.5) + "\n1 2 3\n")
write("free_step_zero.dat", "10 0 30\n" + " ".join(["7"] * 30) + "\n")
write("free_step_tiny.dat", "10 1e-30 30\n" + " ".join(["7"] * 30) + "\n")
write("free_step_absurd.dat", "10 1e-6 30\n" + " ".join(["7"] * 30) + "\n")

random.seed(4)
write("garbage.bin", bytes(random.randrange(256) for _ in range(3000)))

# ------------------------------------------------------- Rietveld-Hewat (row 2)
# start 10, step 0.5, end 15.5: 12 points, layout 10(F2.0,F6.0), cells then counts.
hewat_pairs = [(2, 100), (0, 400), (4, 0)] + [(1, 100 * i) for i in range(4, 13)]
extra = [(9, 99999), (9, 99999)]  # after point 12 on the last line: not read
fields = [rj(c, 2) + rj(n, 6) for c, n in hewat_pairs + extra]
write("hewat_basic.dat", "  10.00  0.50  15.50\n" + "\n".join(lines_of(fields, 10)) + "\n")
write("hewat_crlf_short.dat",
      "10.0 0.5\n15.5\n" + lines_of(fields, 10)[0] + "\n", crlf=True)

# ----------------------------------------------------------------- DEC-10 (row 3)
# Counts 100 + i for point i; points 1 and 400 hold 7777 and 8888, which the reader patches.
dec = [100 + i for i in range(1, 401)]
dec[0], dec[399] = 7777, 8888
head = ("D1B DEC-10 RUN 1234\n"
        "Nickel powder 300K\n"
        "  1234  5678\n"
        "monitor 100000\n"
        "free line five\n")
body = ["  5.000" + "".join(rj(v, 6) for v in dec[0:10])]
for k in range(1, 40):
    pts = dec[10 * k:10 * k + 10]
    # The first count of a continuation line stands in the 7-column angle field, written
    # with a point so that no decimals are implied; the tenth 6-column field is never read.
    body.append(rj(f"{pts[0]}.", 7) + "".join(rj(v, 6) for v in pts[1:10]) + "999999")
write("dec10_full.dat", head + "\n".join(body) + "\n")
# Header, first data line and one continuation line whose first count has no point: F7.3
# gives it three implied decimals (120 reads 0.120). The file then ends.
write("dec10_implied.dat", head + body[0] + "\n" + rj(120, 7) + "".join(rj(v, 6) for v in range(121, 130)) + "\n")
write("dec10_header_short.dat", head.split("\n", 4)[0] + "\n" + "Title\n1 2\nfour\n")

# -------------------------------------------------------------------- ILL (row 4)


def ill_file(start, step, count, pairs):
    line4 = (rj("1000000.", 13) + rj("12.5", 9) + " "
             + "".join(rj(v, 8) + " " for v in [f"{start:.3f}", "1.000", "2.000", "3.000",
                                                 "4.000", "5.000", f"{step:.3f}"]))
    data = [rj(c, 2) + rj(n, 8) for c, n in pairs]
    return ("    1\n"
            " D20 nickel sample    14-DEC-26  ignored title text\n"
            "  1 123456 2026\n"
            + line4 + "\n"
            + rj(count, 4) + "\n"
            + "\n".join(lines_of(data, 10)) + "\n")


ill_pairs = [(2, 100), (0, 300), (1, 0)] + [(1, 10 * i) for i in range(4, 26)] + [(9, 99999999)] * 2
write("ill_basic.dat", ill_file(10.0, 0.1, 25, ill_pairs))
write("ill_start_180_5.dat", ill_file(180.5, 0.1, 25, ill_pairs))
write("ill_start_180.dat", ill_file(180.0, 0.1, 25, ill_pairs))
write("ill_zero_count.dat", ill_file(10.0, 0.1, 0, ill_pairs))
write("ill_count_too_big.dat", ill_file(10.0, 0.1, 9999, ill_pairs))
write("ill_count_short.dat", ill_file(10.0, 0.1, 31, ill_pairs))

# ------------------------------------------------------------- Brookhaven (row 5)
bh1 = [100 * i for i in range(1, 13)]
bh1[4] = 0
bh2 = [i for i in range(1, 13)]
bh2[5] = 0
bh1 += [77777, 77777]
bh2 += [88888, 88888]
blocks = []
for b in range(0, 14, 10):
    blocks.append("".join(rj(f"{v}.", 8) for v in bh1[b:b + 10]))
    blocks.append("".join(rj(f"{v}.", 8) for v in bh2[b:b + 10]))
write("brookhaven_basic.dat",
      "! X7A synchrotron\n!\n   ! indented comment\n  10.0 0.5 15.5\n" + "\n".join(blocks) + "\n")
write("brookhaven_four_numbers.dat", "10.0 0.5 15.5 3\n" + "\n".join(blocks) + "\n")


# ------------------------------------------------------------------- DBWS (row 6)
def dbws_file(tag, nblocks, block, data_lines):
    lines = [f"DBWS header line {n}" for n in range(1, 26)]
    lines.append(f"{tag} X7A run 42")                 # record 26
    lines.append("record 27")
    lines.append(f"{nblocks} 1000.0 0.0")            # record 28: blocks, r, unused
    lines.append("record 29")
    lines.append(" ".join(str(v) for v in block))     # record 30
    return "\n".join(lines + data_lines) + "\n"


def dbws_line(tag, counts, monitor):
    if tag == "AUG86":  # 51X,F10.0,1X,F10.0: monitor then counts
        return " " * 51 + rj(f"{monitor}.", 10) + " " + rj(f"{counts}.", 10)
    return " " * 24 + rj(f"{counts}.", 7) + " " + rj(f"{monitor}.", 7)  # 24X,F7.0,1X,F7.0


dbws_counts = [1000, 2000, 3000, 4000, 5000, 6000, 1100, 1200, 1300, 1400, 1500, 1600]
dbws_block = [10.0, 0.02, 10.1, 2.0, 100.0, 5.0]  # start step end d e f: 6 points
write("dbws_oct85.dat", dbws_file("OCT85", 1, dbws_block,
                                  [dbws_line("OCT85", c, 50100) for c in dbws_counts[:6]]))
write("dbws_aug86.dat", dbws_file("AUG86", 1, dbws_block,
                                  [dbws_line("AUG86", c, 50100) for c in dbws_counts[:6]]))
write("dbws_two_blocks.dat", dbws_file("FEB86", 2, dbws_block,
                                       [dbws_line("FEB86", c, 50100) for c in dbws_counts]))
write("dbws_bad_tag.dat", dbws_file("JAN99", 1, dbws_block,
                                    [dbws_line("OCT85", c, 50100) for c in dbws_counts[:6]]))
write("dbws_short.dat", dbws_file("OCT85", 1, dbws_block,
                                  [dbws_line("OCT85", c, 50100) for c in dbws_counts[:4]]))


# --------------------------------------------------------------- Two Axis (row 7)
def twoaxis_file(count, flag, mon1, mon2, start, step, end, values, sigmas=None):
    line4 = (rj(count, 6) + " " + rj("10.000", 10) + rj("0.100", 10) + rj(flag, 5)
             + rj(f"{mon1:.1f}", 10) + rj(f"{mon2:.1f}", 10))
    line5 = rj(start, 10) + rj(step, 10) + rj(end, 10)
    text = "Two axis run\nline two\nline three\n" + line4 + "\n" + line5 + "\n"
    text += "\n".join(" ".join(map(str, values[i:i + 7])) for i in range(0, len(values), 7)) + "\n"
    if sigmas is not None:
        text += "\n".join(" ".join(map(str, sigmas[i:i + 5])) for i in range(0, len(sigmas), 5)) + "\n"
    return text


ta_y = [8, 18, 0, 32, 50, 72, 98, 128, 162, 200, 242, 288]
write("twoaxis_monitors.dat", twoaxis_file(12, 0, 2000, 1000, "10.0", "0.10", "11.1", ta_y))
ta_sig = [1.5, 0, 2.5, 3, 3, 3, 3, 3, 3, 3, 3, 4]
write("twoaxis_sigmas.dat", twoaxis_file(12, 1, 0, 0, "10.0", "0.10", "11.1", ta_y, ta_sig))
write("twoaxis_sigmas_short.dat", twoaxis_file(12, 1, 0, 0, "10.0", "0.10", "11.1", ta_y, ta_sig[:7]))
write("twoaxis_short.dat", twoaxis_file(12, 0, 2000, 1000, "10.0", "0.10", "11.1", ta_y[:9]))


# -------------------------------------------------------- Standard format (row 8)
def standard_file(title, step, start, monitors, lines):
    return (title + "\n" + " " * 16 + rj(step, 8) + "\n" + rj(start, 8) + "\n"
            + monitors + "\n" + "\n".join(lines) + "\n")


def std_line(pairs):
    return "".join(rj(c, 2) + rj(n, 6) for c, n in pairs)


std_pairs = [(0, 400), (2, 0)] + [(1, 10 * i) for i in range(3, 31)]
std_lines = [std_line(std_pairs[i:i + 10]) for i in range(0, 30, 10)]
end_mark = std_line([(1, -1000)] + [(1, 5)] * 9)
write("standard_endmark.dat",
      standard_file("Y2O3 standard D2B", "0.050", "10.000", rj("500.", 8) + rj("250.", 8),
                    std_lines + [end_mark, std_line([(1, 1)] * 10)]))
write("standard_eof.dat",
      standard_file("Y2O3 no end mark", "0.050", "10.000", rj("500.", 8) + rj("250.", 8), std_lines))
write("standard_bad_monitors.dat",
      standard_file("Y2O3 bad monitors", "0.050", "10.000", "  monitors unknown",
                    std_lines + [end_mark]))
write("standard_endmark_first.dat",
      standard_file("Empty", "0.050", "10.000", rj("500.", 8) + rj("250.", 8), [end_mark]))
write("standard_step_zero.dat",
      standard_file("Zero step", "0.000", "10.000", rj("500.", 8) + rj("250.", 8), std_lines))
write("standard_step_tiny.dat",
      standard_file("Tiny step", "1.0E-30", "10.000", rj("500.", 8) + rj("250.", 8), std_lines))
write("standard_crlf.dat",
      standard_file("CRLF standard", "0.050", "10.000", rj("500.", 8) + rj("250.", 8),
                    std_lines + [end_mark]), crlf=True)

# -------------------------------------------------------------- D4/D20L (row 9)
d4 = [(f"{10 + 0.2 * i:.2f}", f"{100.0 * (i + 1):.1f}", f"{3.0 if i % 2 == 0 else 0.0:.1f}")
      for i in range(12)]
d4[2] = ("1040", d4[2][1], d4[2][2])  # F7.2 with no point: two implied decimals, 10.40
d4_fields = [rj(x, 7) + " " + rj(y, 8) + " " + rj(s, 5) for x, y, s in d4]
d4_head = "   12 1.000 D4 nickel 1.5K" + " " * 50 + "END-OF-TITLE-AND-MORE"
write("d4_basic.dat", d4_head + "\n" + "\n".join(lines_of(d4_fields, 5)) + "\n")
write("d4_blank_count.dat", "      1.000 D4 blank count\n" + "\n".join(lines_of(d4_fields, 5)) + "\n")
# Ten triplets of twelve: the data end at a line boundary.
write("d4_short.dat", d4_head + "\n" + "\n".join(lines_of(d4_fields[:10], 5)) + "\n")
write("d4_count_huge.dat", "99999 1.000 D4 huge count\n" + "\n".join(lines_of(d4_fields, 5)) + "\n")


# ------------------------------------------------------------------ DMC (row 10)
def dmc_file(header3, counts, sigmas):
    c = [rj(f"{v}.", 8) for v in counts]
    s = [rj(f"{v}.", 8) for v in sigmas]
    return ("DMC Si 2026 standard\nline two is not used\n" + header3 + "\n"
            + "\n".join(lines_of(c, 10)) + "\n" + "\n".join(lines_of(s, 10)) + "\n")


dmc_counts = [10 * i for i in range(1, 26)]
dmc_sig = [2] + [3] * 24
write("dmc_basic.dat", dmc_file("  10.0  0.5  22.0", dmc_counts, dmc_sig))
write("dmc_cut_back.dat", dmc_file("0 1 9.6", dmc_counts[:10], dmc_sig[:10]))
write("dmc_short.dat", dmc_file("  10.0  0.5  22.0", dmc_counts, dmc_sig[:18]))
write("dmc_step_zero.dat", dmc_file("  10.0  0.0  22.0", dmc_counts, dmc_sig))

# --------------------------------------------------------------- Socabim (row 11)
write("socabim_cps.uxd",
      "; Socabim UXD file\n_FILEVERSION=1\n_2THETA=10.0\n_STEPSIZE=0.02\n_STEPTIME=2.0\n"
      "_STEPCOUNT=4\n_CPS\n100;200\n300;400\n")
write("socabim_2theta_blank.uxd",
      "_2THETA=20.0\n  _STEPSIZE=0.05\n_STEPCOUNT=3\n_2THETACOUNTS\n"
      "   20.00      50\n   20.05      60\n   20.10      70\n\nEnd of data\n")
write("socabim_tab_crlf.uxd",
      "\n_2THETA=5\n_STEPSIZE=0.1\n_STEPTIME=1\n_STEPCOUNT=6\n_COUNTS\n"
      "0\t10\t20\n30\t40\t50\n", crlf=True)
write("socabim_2theta_comma.uxd",
      "_2THETA=20.0\n_STEPSIZE=0.05\n_STEPCOUNT=3\n_2THETACOUNTS\n20.00,50\n20.05,60\n20.10,70\n")
write("socabim_one_more.uxd",
      "_2THETA=20.0\n_STEPSIZE=0.05\n_STEPCOUNT=3\n_COUNTS\n1 2\n3 4\n")
write("socabim_one_fewer.uxd",
      "_2THETA=20.0\n_STEPSIZE=0.05\n_STEPCOUNT=3\n_COUNTS\n1 2\n")
write("socabim_lower_case.uxd",
      "_2THETA=20.0\n_STEPSIZE=0.05\n_STEPCOUNT=2\n_counts\n1\n2\n")
write("socabim_count_huge.uxd",
      "_2THETA=20.0\n_STEPSIZE=0.05\n_STEPCOUNT=2000000000\n_COUNTS\n1\n2\n")
write("socabim_no_start.uxd", "_STEPSIZE=0.05\n_STEPCOUNT=2\n_COUNTS\n1\n2\n")
write("socabim_cps_no_time.uxd", "_2THETA=20.0\n_STEPSIZE=0.05\n_STEPCOUNT=2\n_CPS\n1\n2\n")


# ----------------------------------------------------------- (X,Y,Sigma) (row 12)
def xys(header, data):
    return "\n".join(header + data) + "\n"


six = ["Title line", "line 2", "line 3", "line 4", "line 5", "line 6"]
write("xysigma_plain.dat", xys(six, ["10.0 100 10", "10.5 0 3", "11.0 -5 0", "11.5 400 20"]))
write("xysigma_inter.dat", xys(["XYDATA", "INTER 2.0 0.5 0 0", "TEMP 300.0", "l4", "l5", "l6"],
                               ["10 100 10", "11 200 20", "12 300 30"]))
write("xysigma_no_sigma.dat", xys(six, ["10 100 0", "11 0 0", "12 300 0.0"]))
write("xysigma_trailing_blank.dat", xys(six, ["10 100 10", "11 200 20", "", "   ", ""]))
write("xysigma_crlf_tabs.dat", xys(six, ["10\t100\t10", "11\t200\t20"]), crlf=True)
write("xysigma_blank_inside.dat", xys(six, ["10 100 10", "", "11 200 20"]))
write("xysigma_four_numbers.dat", xys(six, ["10 100 10", "11 200 20 5"]))
write("xysigma_option.dat", xys(["XYDATA", "INTER 1 1 1.0 0", "l3", "l4", "l5", "l6"], ["10 100 10"]))
write("xysigma_header_short.dat", "XYDATA\nINTER 1 1 0 0\n")
write("xysigma_temperature.dat", xys(["XYDATA", "TEMPERATURE 300", "l3", "l4", "l5", "l6"], ["10 100 10"]))


# --------------------------------------------------------- Variable time (row 13)
def vartime_file(header5, pairs):
    f = [rj(f"{t}", 6) + rj(f"{c}", 10) for t, c in pairs]
    return ("Variable time Si\nline 2\nline 3\nline 4\n" + header5 + "\n"
            + "\n".join(lines_of(f, 5)) + "\n")


write("vartime_basic.dat", vartime_file("10 0.1 10.2", [("1.0", "100.0"), ("2.0", "400.0"), ("1.0", "100.0")]))
write("vartime_zero_time.dat", vartime_file("10 0.1 10.2", [("1.0", "100.0"), ("0.0", "400.0"), ("1.0", "100.0")]))
write("vartime_short.dat", vartime_file("10 0.1 11.0", [("1.0", "100.0")] * 6))


# ------------------------------------------------------------------ GSAS (row 14)
def gsas(bank, data_lines, before=("GSAS pattern title", "Instrument parameter file: inst.prm")):
    return "\n".join(list(before) + [bank] + data_lines) + "\n"


std = [("", 0), ("2", 500)] + [("1", 100 * i) for i in range(3, 13)]
# 10(F2.0,F6.0): two columns of counters, six of count, ten pairs on each line of 80 columns.
std_f = [rj(k, 2) + rj(m, 6) for k, m in std]
write("gsas_std.gsa", gsas("BANK 1 12 2 CONST 1000.00 5.00 0 0 STD",
                           [l.ljust(80) for l in lines_of(std_f, 10)]))
write("gsas_std_default_type.gsa", gsas("BANK 1 12 2 CONST 1000.00 5.00",
                                        lines_of(std_f, 10)), )
write("gsas_std_crlf.gsa", gsas("BANK 1 12 2 CONST 1000.00 5.00 0 0 STD", lines_of(std_f, 10)),
      crlf=True)
# Written out field by field, not through rj: the first data line is one of a real instrument
# file. Columns of each pair: 1-2 counters, 3-8 count (tst_instrument_readers.cpp holds the
# values read off them by hand).
write("gsas_std_real.gsa",
      "GSAS file of a real instrument\n"
      "BANK 1 22 3 CONST 2400 5 0 0\n"
      " 1   162 1   178 1   155 1   166 1   180 1   181 1   170 1   170 1   165 1   183\n"
      "10 12345 2     0       7 1999999 3   300 1    -5 4 2000. 1  1 2  5  1000 1   162\n"
      " 2   400 1    50\n")
esd = [(100, 10), (400, 20), (0, 0), (900, 30), (1600, 40), (2500, 50)]
esd_f = [rj(f"{c}.", 8) + rj(f"{e}.", 8) for c, e in esd]
write("gsas_esd.gsa", gsas("BANK 1 6 2 CONST 1000 5 0 0 ESD", lines_of(esd_f, 5)))
alt = [("3200", "5000", "1000"), ("3232", "10000", "2000"), ("3264", "20000", "3000")]
alt_f = [rj(x, 8) + rj(y, 7) + rj(e, 5) for x, y, e in alt]
write("gsas_alt_ralf.gsa", gsas("BANK 1 3 1 RALF 3200 32 0 0 ALT", lines_of(alt_f, 4)))
write("gsas_alt_const.gsa", gsas("BANK 1 3 1 CONST 3200 32 0 0 ALT", lines_of(alt_f, 4)))
write("gsas_alt_ralf_one.gsa", gsas("BANK 1 1 1 RALF 3200 32 0 0 ALT", lines_of(alt_f[:1], 4)))
write("gsas_fxye.gsa", gsas("BANK 1 3 3 CONST 1000 5 0 0 FXYE", ["10.0 100 10", "10.05 200 14", "10.1 300 17"]))
write("gsas_std_ralf.gsa", gsas("BANK 1 12 2 RALF 1000 5 0 0 STD", lines_of(std_f, 10)))
write("gsas_esd_slog.gsa", gsas("BANK 1 6 2 SLOG 1000 5 0 0 ESD", lines_of(esd_f, 5)))
write("gsas_bank_line8.gsa", gsas("BANK 1 12 2 CONST 1000 5 0 0 STD", lines_of(std_f, 10),
                                  before=[f"comment {i}" for i in range(7)]))
write("gsas_count_huge.gsa", gsas("BANK 1 2000000000 2 CONST 1000 5 0 0 STD", lines_of(std_f, 10)))
write("gsas_short.gsa", gsas("BANK 1 25 3 CONST 1000 5 0 0 ESD", lines_of(esd_f, 5)))
write("gsas_no_coefficients.gsa", gsas("BANK 1 6 2 CONST", lines_of(esd_f, 5)))
write("gsas_bad_field.gsa", gsas("BANK 1 six 2 CONST 1000 5 0 0 STD", lines_of(std_f, 10)))
