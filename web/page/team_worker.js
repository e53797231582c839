// The team view's worker: `tavo --csv` run by the module (web/roster_wasm.h)
// on a roster file read in slices, off the page's thread.
//
// Takes one message, { file, options } (a File or Blob; the option texts of
// ROSTER_OPTIONS and the flags `splits` and `band`), and posts back:
//   { kind: 'rows', parts, shown }  the next records written: Blob parts of
//     the output, in order, and the first SHOWN_RECORDS records' cells as
//     texts for the table (display only: the download is the parts);
//   { kind: 'progress', rows, bytesRead }  at most every quarter second;
//   { kind: 'done', status, errors, rows, bytesRead }  the exit status tavo --csv
//     gives and what it writes on standard error.
// The page stops a run by ending the worker; a worker answers one roster.
import createTavoCore from './tavo_core.mjs';

const ROSTER_OPTIONS = ['distances', 'goal', 'band_every', 'band_split'];
// The header and this many rows are shown in the page's table.
const SHOWN_RECORDS = 501;
// Output is passed on to the page when this much has gathered, or at the
// next progress report.
const PART_BYTES = 4 << 20;

// One record as this program's CSV writer writes it (cells quoted when they
// hold the separator, a quote or a line break, quotes doubled), cut into
// its cells. Only the writer's own output comes here, never a roster.
function recordCells(text, separator) {
  const cells = [];
  const end = text.endsWith('\r\n') ? text.length - 2 : text.length - 1;
  let at = 0;
  for (;;) {
    let cell = '';
    if (text[at] === '"') {
      at++;
      for (;;) {
        const quote = text.indexOf('"', at);
        cell += text.slice(at, quote);
        at = quote + 1;
        if (text[at] !== '"') break;
        cell += '"';
        at++;
      }
    } else {
      let next = text.indexOf(separator, at);
      if (next < 0 || next > end) next = end;
      cell = text.slice(at, next);
      at = next;
    }
    cells.push(cell);
    if (at >= end) return cells;
    at++; // the separator
  }
}

// Loaded as the worker starts, before a roster comes: the page keeps one
// worker ready.
const coreLoading = createTavoCore();

self.onmessage = async ({ data: { file, options } }) => {
  const core = await coreLoading;
  const reader = new FileReaderSync();
  const decoder = new TextDecoder();
  let readTo = 0;
  let parts = [];
  let partBytes = 0;
  let shown = [];
  let records = 0; // those passed one by one
  let rowsDone = 0;
  let separator = ',';

  const post = () => {
    if (parts.length === 0 && shown.length === 0) return;
    self.postMessage({ kind: 'rows', parts: [new Blob(parts)], shown });
    parts = [];
    partBytes = 0;
    shown = [];
  };
  core.rosterRead = (most) => {
    const end = Math.min(readTo + most, file.size);
    const bytes = new Uint8Array(reader.readAsArrayBuffer(file.slice(readTo, end)));
    readTo = end;
    return bytes;
  };
  core.rosterWrite = (bytes, oneRecord) => {
    parts.push(bytes);
    partBytes += bytes.length;
    if (oneRecord) {
      const text = decoder.decode(bytes);
      // The header ends with the warnings column, after the separator.
      if (records === 0) separator = text[text.lastIndexOf('warnings') - 1];
      shown.push(recordCells(text, separator));
      records++;
    }
    if (partBytes >= PART_BYTES) post();
  };
  core.rosterProgress = (rows, bytesRead) => {
    rowsDone = rows;
    post();
    self.postMessage({ kind: 'progress', rows, bytesRead });
  };

  const heap = () => core.HEAPU8;
  // The option texts as UTF-8 bytes, as a terminal gives them to tavo.
  const encoder = new TextEncoder();
  ROSTER_OPTIONS.forEach((key, option) => {
    const bytes = encoder.encode(options[key] ?? '');
    heap().set(bytes, core._tavo_roster_option(option, bytes.length));
  });
  const status = core._tavo_roster_run(options.splits ? 1 : 0, options.band ? 1 : 0, SHOWN_RECORDS);
  post();
  const errorStart = core._tavo_roster_errors();
  let errorEnd = errorStart;
  while (heap()[errorEnd] !== 0) errorEnd++;
  const errors = decoder.decode(heap().slice(errorStart, errorEnd));
  self.postMessage({ kind: 'done', status, errors, rows: rowsDone, bytesRead: readTo });
};
