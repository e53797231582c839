// The roster for the web page's team view: `tavo --csv` in the module, run
// in a Web Worker on a file read in slices.
//
// The worker gives the option texts through tavo_roster_option (0
// "distances", 1 "goal", 2 "band_every", 3 "band_split": --distances,
// --goal, --band-every and --band-split; an empty text is an option not
// given) and calls tavo_roster_run with the two flags and a count of
// records to pass one by one. The run then pulls the roster's bytes from
// the module's `rosterRead(most)` (which gives a Uint8Array of `most` bytes
// unless the file ends: the command line's reader fills its chunk the same
// way), hands out what it writes, in order, as copies to
// `rosterWrite(bytes, oneRecord)`: the first `single_records` records (the
// header, then rows) one a call with oneRecord true, then the rest in parts
// of about a mebibyte. It tells `rosterProgress(rows, bytesRead)` at most
// every quarter of a second and once at the end (the count of rows
// answered), after passing on all written so far, and
// returns the exit status `tavo --csv` gives: 0, 1 or 2. What the command
// line writes on standard error is then tavo_roster_errors(): its very
// bytes, "tavo: ..." lines.
//
//   "name,distance,time\nAnn,5km,20:00\n", 501 -> rosterWrite("name,distance,time,tavo,...\n", true),
//                                                 rosterWrite("Ann,5km,20:00,49.8,...\n", true); 0
//   ""                                    -> 2, errors "tavo: the CSV is empty: ..."
//   goal "3:1x"                           -> 2, errors "tavo: --goal: ...", nothing written
#pragma once

#include <cstddef>

extern "C" {

char* tavo_roster_option(int option, std::size_t length);
int tavo_roster_run(int splits, int band, int single_records);
const char* tavo_roster_errors();
}
