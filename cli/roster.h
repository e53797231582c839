// The roster: CSV in, one request a row, CSV out.
//
// The header row names the columns, in any case and order (spaces around a
// name do not count): `distance` and `time` are needed, `target` is
// optional; each holds the short form's texts ("5km", "marathon";
// "[h:]m:s"). Every row is written back with all its cells unchanged and in
// place, followed by the result columns (result_cells.h) and `warnings`:
// the row's messages joined by "; ". A row that cannot be read (an empty or
// unreadable cell) or that a check stops keeps its place with empty
// results; a row with fewer cells than the header has the rest taken as
// empty, and empty cells beyond the header are no cells. The output has the
// input's byte-order mark, separator (the header's: a comma, a semicolon or
// a tab, csv_records.h) and line ending (CRLF when the header ends with
// one, else LF).
//
// A roster answered before is answered again: when the header ends with
// the result columns of a run, in the order a run writes them (the standard
// ones, those of any extras, `warnings`), those columns and their cells are
// left out and the new results written in their place, with a note on
// `errors`; the output is the one the roster without them would have.
//
// Returns 0 when every row was answered, 1 when a row could not be read or
// was stopped, 2 when the input has no header, lacks a needed column, names
// one twice, has a column named as a result column other than an earlier
// run's (or --distances names one twice), or when a record is not
// well-formed CSV (csv_records.h), has
// more cells than the header, or is overlong: what went wrong, with its
// line, on `errors`; the rows before it are answered, none after it. A
// failing read (input_file.h) is passed on to the caller after the rows
// answered so far are written.
//
//   name,distance,time / Ann,5km,20:00 -> name,distance,time,tavo,... / Ann,5km,20:00,49.8,6:26.2,...
//   Bob,5km,                          -> Bob,5km,,,,...,no time
//   (no time column)                  -> 2, "tavo: the CSV header has no \"time\" column"
#pragma once

#include <istream>
#include <ostream>

#include "cli/byte_stream.h"
#include "cli/progress.h"
#include "request/request.h"

namespace tavo::cli {

// `extras` adds the columns of the extra results asked for, after the
// standard ones (result_cells.h) and before `warnings`; the warnings of the
// chosen distances join the row's messages.
int run_roster(ByteInput& in, ByteOutput& out, ByteOutput& errors, RowProgress* progress = nullptr,
               const ExtraRequest& extras = {});
// The same over streams (stream_bytes.h), for the command line and the
// tests: a read that throws is passed on after what was written is
// flushed (roster_streams.cpp, apart so that a build without exceptions
// can take this file).
int run_roster(std::istream& in, std::ostream& out, std::ostream& errors, Progress* progress = nullptr,
               const ExtraRequest& extras = {});

}  // namespace tavo::cli
