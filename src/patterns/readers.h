#pragma once
// Every file reader of the program. Each fills record cur_pattern of the shared state from
// an input the caller has opened (and closes afterwards), and returns its status: 1 failed,
// 0 when the record holds at least one point. A reader reads from the input's current
// position, which is the start of the file, and rewinds only where its format needs two walks.
//
// The usual course, in the frame of reader_frame.h:
//
//   int read_instrm_1_file(PlotParametros& state, TextInput& input) {
//     pattern_profile* record = current_record(state);
//     if (!record) return 1;
//     reset_record(*record);
//     float start = 0, step = 0, end = 0;
//     if (!read_list(input, ReadList() << start << step << end)) return 1;
//     const int npts = end > start ? point_count(start, step, end) : 0;
//     if (npts < 1 || !count_backed_by_lines(input, npts, 10)) return 1;
//     record->npts = npts;
//     if (!allocate_record(*record, RecordShape::instrument, npts)) return 1;
//     static const FormattedLayout data_lines("10(F2.0,F6.0)");
//     RealArray2D& y = record->YPf;
//     if (!read_fixed(input, data_lines, ReadList().interleaved(npts, {y.row_data(2), y.row_data(1)}))) return 1;
//     fill_x_grid(*record, start, step);
//     ... the reader's own corrections ...
//     int status = 1;
//     finish_record(*record, status);
//     return status;
//   }
#include "patterns/plot_parametros.h"
#include "utilities/units.h"

// Instrument formats, rows 1 to 14 of the data-format list.
int read_instrm_0_file(PlotParametros& state, TextInput& input);   // Free format
int read_instrm_1_file(PlotParametros& state, TextInput& input);   // D1A/D2B (Rietveld-Hewat format)
int read_instrm_2_file(PlotParametros& state, TextInput& input);   // D1B (DEC-10)
int read_instrm_3_file(PlotParametros& state, TextInput& input);   // D1B/D20 (ILL)
int read_instrm_4a_file(PlotParametros& state, TextInput& input);  // Synchrotron (Brookhaven)
int read_instrm_4b_file(PlotParametros& state, TextInput& input);  // Synchrotron (DBWS)
int read_instrm_5_file(PlotParametros& state, TextInput& input);   // Two Axis (General format)
int read_instrm_6_file(PlotParametros& state, TextInput& input);   // D1A/D2B/K9R (Standard format)
int read_instrm_7_file(PlotParametros& state, TextInput& input);   // D4/D20L
int read_instrm_8_file(PlotParametros& state, TextInput& input);   // DMC ( Paul Scherrer Institut)
int read_instrm_9_file(PlotParametros& state, TextInput& input);   // Socabim Software
int read_instrm_10_file(PlotParametros& state, TextInput& input);  // (X,Y,Sigma) format
int read_instrm_11_file(PlotParametros& state, TextInput& input);  // Variable time X-ray data
int read_instrm_12_file(PlotParametros& state, TextInput& input);  // GSAS format

// Text files: CSV (row 15 of the list and the extension "cs"), x-y (the extension "xy").
int read_csv_file(PlotParametros& state, TextInput& input);
int read_xy_file(PlotParametros& state, TextInput& input);

// Refinement profiles (the extension "pr", and the "Quendrik" row of the profile list).
int read_prf_file(PlotParametros& state, TextInput& input);
