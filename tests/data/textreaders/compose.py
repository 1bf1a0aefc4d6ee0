#!/usr/bin/env python3
"""Writes the small reader fixtures of this folder. Run it from here after changing a shape;
the files are committed, so the tests never need it."""

# Profile values shared by the layouts: 12 points from 10.0 by 0.1, a peak near 10.5.
XS = [10.0 + 0.1 * i for i in range(12)]
OBS = [100, 120, 180, 400, 1200, 1600, 900, 300, 150, 110, 105, 100]
CALC = [98, 125, 170, 420, 1150, 1580, 950, 290, 140, 112, 100, 101]
# Reflections: position, phase mark (0 for phase 1, -100 for phase 2 since ymax 1600), h k l.
REFL = [(10.30, 0, (1, 0, 0)), (10.45, -100, (1, 1, 0)), (10.52, 0, (1, 1, -1)),
        (10.80, -100, (2, 0, 0)), (11.00, 0, (0, 0, 2))]


def write(name, lines, eol="\n"):
    with open(name, "w", newline="") as f:
        f.write(eol.join(lines) + eol)


def f(value, w, d):
    return f"{value:{w}.{d}f}"


def header7(nph, n, l1, l2, g1, g2, g3):
    # I3,I7,5F12.5
    return f"{nph:3d}{n:7d}" + "".join(f(v, 12, 5) for v in (l1, l2, g1, g2, g3))


def headings(length):
    # The layout is told only by the trimmed length of this line: 46 for +3, 52 for -3.
    text = "2Theta\tYobs\tYcal\tYobs-Ycal\tBackg\tPosr\tCode"
    if length == 52:
        text += "\tPhase"
    return text.rjust(length)


def profile_line(x, o, c, sep="\t"):
    # F12.4,4(A,F8.0): x, observed, calculated, difference, background
    return f(x, 12, 4) + sep + f(o, 8, 1) + sep + f(c, 8, 1) + sep + f(o - c, 8, 1) + sep + f(50, 8, 1)


def refl_plus3(pos, mark, hkl):
    # F12.4,37X,I8,A,A,3I3,A,A,I3
    h, k, l = hkl
    return f(pos, 12, 4) + " " * 37 + f"{mark:8d}" + "\t(" + f"{h:3d}{k:3d}{l:3d}" + ")\t" + f"{1:3d}"


def refl_minus3_tail(pos, mark, hkl):
    # A,F12.4,A,I8,A,A,3I3,A,A,I3 after the profile fields
    h, k, l = hkl
    return "\t" + f(pos, 12, 4) + "\t" + f"{mark:8d}" + "\t(" + f"{h:3d}{k:3d}{l:3d}" + ")\t" + f"{1:3d}"


def plus3(title="Quartz, column layout +3", header=None, counts="  3  2  0  0  1",
          regions=("      10.15000      10.25000",), head=None, profile=None, refl=None):
    header = header or header7(2, 12, 1.54056, 1.54439, 0.01, 0.0, 0.0)
    head = head if head is not None else headings(46)
    profile = profile if profile is not None else [profile_line(x, o, c) for x, o, c in zip(XS, OBS, CALC)]
    refl = refl if refl is not None else [refl_plus3(*r) for r in REFL]
    return [title, header, counts, *regions, head, *profile, *refl]


def minus3():
    lines = ["Quartz, column layout -3", header7(2, 12, 1.54056, 1.54439, 0.01, 0.0, 0.0),
             "  3  2", "  0  0", "  1", "      10.15000      10.25000", headings(52)]
    for i, (x, o, c) in enumerate(zip(XS, OBS, CALC)):
        line = profile_line(x, o, c)
        if i < len(REFL):
            line += refl_minus3_tail(*REFL[i])
        lines.append(line)
    return lines


def old_layout():
    # 8(F7.0,1X) for intensities, 8I10 for the codes, 10F8.3 for the positions.
    def rows(values, per, fmt):
        return ["".join(fmt(v) for v in values[i:i + per]) for i in range(0, len(values), per)]
    codes = [(8 * (1 if m == 0 else 2) + 1) * 2**24 + (h + 128) * 65536 + (k + 128) * 256 + (l + 128)
             for _, m, (h, k, l) in REFL]
    return (["Quartz, old layout", "3111  profile of an older refinement run",
             f(11.1, 8, 3) + f(10.0, 8, 3) + f(0.1, 8, 5) + f"{0:8d}",
             f"{2:3d}{12:7d}" + f(1.54056, 10, 5) + f(1.54439, 10, 5) + f(0.01, 10, 5)
             + f(0.0, 10, 5) + f(0.0, 10, 5),
             f"{3:5d}{2:5d}{0:5d}{0:5d}"]
            + rows(OBS, 8, lambda v: f(v, 7, 0) + " ")
            + rows(CALC, 8, lambda v: f(v, 7, 0) + " ")
            + rows(codes, 8, lambda v: f"{v:10d}")
            + rows([r[0] for r in REFL], 10, lambda v: f(v, 8, 3))
            + [f"{1:8d}", f(10.15, 8, 2) + f(10.25, 8, 2)])


write("profile_plus3.prf", plus3())
write("profile_minus3.prf", minus3())
write("profile_old.prf", old_layout())
# Time of flight by the eight-column header with flag 1, zero shift 5.0.
tof_x = [1000.0 + 10.0 * i for i in range(12)]
write("profile_tof.prf", plus3(
    title="Time-of-flight bank 1",
    header=header7(1, 12, 0.0, 0.0, 5.0, 7.5, 0.25) + f"{1:5d}",
    counts="  5  0  1", regions=("    1000.00000    1100.00000",),
    profile=[profile_line(x, o, c) for x, o, c in zip(tof_x, OBS, CALC)],
    refl=[refl_plus3(1000.0 + 20 * i, 0, (1, i, 0)) for i in range(5)]))

# One file per error box of the column-layout reader.
base = plus3()
def variant(name, index, text, cut=None):
    lines = list(base[:cut] if cut is not None else base)
    if index is not None:
        lines[index] = text
    write(name, lines)
variant("error_header7.prf", 1, header7(2, 12, 1.54056, 1.54439, 0.0, 0.0, 0.0)[:40] + "x" +
        header7(2, 12, 1.54056, 1.54439, 0.0, 0.0, 0.0)[41:])
variant("error_header8.prf", 1, header7(2, 12, 1.54056, 1.54439, 0.0, 0.0, 0.0) + "    x")
variant("error_columns.prf", 1, header7(2, 12, 1.54056, 1.54439, 0.0, 0.0, 0.0)[:-12])
variant("error_counts.prf", 2, "  3  x  0  0  1")
write("error_propagation.prf", base[:2] + ["  3  2  1  0  0"])
variant("error_regions.prf", 3, "      10.15000      1O.25000")
write("error_headings.prf", base[:2] + ["  3  2  0  0  0"])
variant("error_profile_plus3.prf", 8, profile_line(10.3, 400, 420).replace("400.0", "4OO.0"))
variant("error_reflection_plus3.prf", 18, refl_plus3(10.45, -100, (1, 1, 0)).replace("-100", "-1O0"))
m3 = minus3()
m3[9] = m3[9].replace("180.0", "18O.0")
write("error_profile_minus3.prf", m3)
variant("error_layout.prf", 4, headings(47))

# CSV export of a diffractometer's software: many header lines, a [Scan points] section, a count
# with a blank after its comma, no "Title 1" line, CR LF line ends.
csv = ["[Measurement conditions]", "File name,D:\\scans\\quartz_std.raw", "Sample identification,quartz std",
       "Comment,Configuration=Reflection-Transmission Spinner, Owner=user",
       "Comment,Goniometer=Theta/Theta; Minimum step size 2Theta:0.001",
       "Measurement Date / Time,14-3-2019 11:02:43", "Raw Data Origin,ASCII",
       "Scan Axis,Gonio", "Start Position [2Th.],10.0084", "End Position [2Th.],10.1921",
       "Step Size [2Th.],0.0167", "Scan Step Time [s],10.1600", "Scan Type,CONTINUOUS",
       "Offset [2Th.],0.0000", "Divergence Slit Type,Fixed", "Anode Material,Cu",
       "K-Alpha1 [A],1.54060", "K-Alpha2 [A],1.54443", "Generator Settings,40 mA, 45 kV",
       "No. of points, 12", "[Scan points]", "Angle,Intensity"]
csv += [f"{10.0084 + 0.0167 * i:.4f},{v:.2f}" for i, v in enumerate(OBS)]
write("csv_export.csv", csv, eol="\r\n")
write("csv_titled.csv", ["Title 1,Corundum standard", "No. of points,4", "Angle,Intensity",
                         "20.0000,10.5", "20.0200,11.25", "20.0400,1234.5", "100.0234,12345.67"])
# The count is within the lines that follow it, but only three of them are data.
write("csv_short.csv", ["Title 1,Short scan", "No. of points,6", "[Scan points]", "Comment,stopped early",
                        "Angle,Intensity",
                        "30.00,5.0", "30.02,7.0", "30.04,6.0"])

# x-y files: a title line, free header lines, "---", then points.
write("xy_dashes.xy", ["! written by a conversion script", "Silicon standard", "wavelength 1.5406",
                       "---"] + [f"{x:.2f} {o:.1f}" for x, o in zip(XS, OBS)])
write("xy_sigma_crlf.xy", ["# comment", "Silicon with sigmas", "----------------"]
      + [f"  {x:.2f}  {o:.1f}  {o ** 0.5:.2f}" for x, o in zip(XS, OBS)], eol="\r\n")
write("xy_tabs.xy", ["Tab-separated columns", "---"] + [f"{x:.2f}\t{o:.1f}" for x, o in zip(XS, OBS)])
write("xy_no_dashes.xy", ["Two columns without a separator line"]
      + [f"{x:.2f} {o:.1f}" for x, o in zip(XS, OBS)])
write("xy_blank_after_data.xy", ["Blank line ends the data", "---"]
      + [f"{x:.2f} {o:.1f}" for x, o in zip(XS[:5], OBS[:5])] + ["", "trailing notes 1 2 3 4"])
write("xy_comments_between.xy", ["Comments inside the data", "---", "10.0 100.0", "! a comment",
                                 "# another", "10.1 120.0 11.0", "  ! not a comment: ends the data",
                                 "10.2 180.0"])
