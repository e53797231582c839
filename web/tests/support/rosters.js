// Rosters for the team view's tests, and what `tavo --csv` answers them:
// hand-made ones for every kind of row and of bad file, generated ones of
// any size, the roster fuzzer's corpus, and the module run on the same bytes.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';

import { NATIVE_TAVO, PROJECT_DIR } from './native.js';

const HEADER = 'name,distance,time,target\n';
// A roster's rows, and the options of each case as `tavo --csv` takes them
// (the team view's option fields): { name, bytes, options }.
export const HAND_MADE_ROSTERS = [
  ['good rows', HEADER + 'Ann Lee,5km,20:00,10km\nBob,10km,45:00,half\nCid,marathon,3:10:00,\nDee,1mi,5:30,5km\n'],
  ['refused and stopped rows', HEADER + 'Eve,5km,,\nFay,,20:00,\nGus,5km,0:00,\nHal,5km,9:00,\nIda,12 furlongs,20:00,\nJo,5km,20:00,100km\nKim,5km,20:x0,\n'],
  ['warned rows', HEADER + 'Lou,1500m,3:50,marathon\nMay,marathon,2:30:00,1500m\nNed,100m,0:20,\n'],
  ['quoted cells with commas, quotes and line breaks', HEADER + '"Smith, Ann",5km,20:00,\n"Ann ""Speedy"" Lee",10km,45:00,\n"two\nlines",half,1:40:00,\n"x\r\ny",5km,"21:00",\n'],
  ['a UTF-8 byte-order mark', '\uFEFF' + HEADER + 'Zoë,5km,20:00,10km\n'],
  ['CRLF line ends', HEADER.replace('\n', '\r\n') + 'Ann,5km,20:00,10km\r\nBob,10km,45:00,\r\n'],
  ['semicolons', 'name;distance;time\nAnn;5km;20:00\n"Lee; Bob";10km;45:00\n'],
  ['tabs, as pasted from a spreadsheet', 'name\tdistance\ttime\ttarget\nAnn\t5km\t20:00\t10km\nBob\t10km\t45:00\t\n'],
  ['columns in another order and case, spaces', ' Time ,DISTANCE, club\n20:00,5km,East\n45:00 , 10 km ,West\n'],
  ['a roster answered before', null],
  ['fewer cells than the header, empty cells beyond it', HEADER + 'Ann,5km\nBob,5km,20:00,,,\n\n\nCid,5km,21:00,\n'],
  ['splits, distances and a band', HEADER + 'Ann,5km,20:00,10km\nBob,10km,45:00,\n', { splits: true, distances: '3000m,2mi', band: true, band_every: '1mi' }],
  ['a band goal each row checks', HEADER + 'Ann,5km,20:00,10km\nBob,10km,45:00,marathon\n', { goal: '42:00' }],
  ['an option that cannot be read', HEADER + 'Ann,5km,20:00,\n', { goal: '3:1x' }],
  ['an empty file', ''],
  ['no time column', 'name,distance,finish\nAnn,5km,20:00\n'],
  ['no distance column', 'name,time\nAnn,20:00\n'],
  ['a column named twice', 'distance,time,Time\n5km,20:00,21:00\n'],
  ['not CSV (one column)', 'Dear coach, here are the times\nAnn ran 20 minutes\n'],
  ['a stray quote after good rows', HEADER + 'Ann,5km,20:00,\nBob "B",10km,45:00,\nCid,5km,21:00,\n'],
  ['text after a closing quote', HEADER + 'Ann,5km,20:00,\n"Bob"x,10km,45:00,\n'],
  ['a quote never closed', HEADER + 'Ann,5km,20:00,\n"Bob,10km,45:00,\nCid,5km,21:00,\n'],
  ['more cells than the header', HEADER + 'Ann,5km,20:00,,\nSmith, Bob,10km,45:00,\nCid,5km,21:00,\n'],
  ['a binary file', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 0x49, 0x48, 0x44, 0x52, 0, 0, 1, 0, 0x22, 0xff, 0xfe, 0x2c])],
  ['bytes that are not UTF-8 and a NUL', Buffer.concat([Buffer.from(HEADER + 'An\xe9,5km,20:00,\n', 'latin1'), Buffer.from('B\0b,5km\0,20:00,\n')])],
  ['a record longer than a mebibyte', HEADER + 'Ann,5km,20:00,\n"' + 'x'.repeat((1 << 20) + 10) + '",5km,20:00,\n'],
].map(([name, text, options = {}]) => ({ name, bytes: typeof text === 'string' ? Buffer.from(text, 'utf8') : text, options }));

// The command line's arguments for a case's options.
export function commandLine(options) {
  const words = [];
  if (options.splits) words.push('--splits');
  if (options.band) words.push('--band');
  for (const [key, flag] of [['distances', '--distances'], ['goal', '--goal'], ['band_every', '--band-every'], ['band_split', '--band-split']]) {
    if (options[key]) words.push(`${flag}=${options[key]}`);
  }
  return words;
}

// What `tavo --csv` writes and returns for these bytes: { status, out, errors } (Buffers).
export function nativeRoster(bytes, options = {}) {
  if (!existsSync(NATIVE_TAVO)) throw new Error(`no native tavo at ${NATIVE_TAVO}: build it first`);
  const run = spawnSync(NATIVE_TAVO, ['--csv', ...commandLine(options)], { input: bytes, maxBuffer: 1 << 30 });
  return { status: run.status, out: run.stdout, errors: run.stderr };
}

// `count` rows of a roster, the same for a seed: mostly good rows, some
// refused, stopped and warned, names with commas and quotes.
export function generatedRoster(count, seed = 1) {
  let state = seed;
  const next = (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
  };
  const distances = ['5km', '10km', '1mi', 'half', 'marathon', '1500m', '8 km', '3.1 mi', '15km', '12 furlongs', ''];
  const lines = [HEADER];
  for (let i = 0; i < count; i++) {
    const distance = distances[next(distances.length)];
    const minutes = 10 + next(200);
    const time = next(50) === 0 ? '' : `${Math.floor(minutes / 60)}:${String(minutes % 60).padStart(2, '0')}:${String(next(60)).padStart(2, '0')}`;
    const target = ['', '10km', 'marathon', '5km', '100km'][next(5)];
    const name = next(10) === 0 ? `"Smith, ""Runner"" ${i}"` : `Runner ${i}`;
    lines.push(`${name},${distance},${time},${target}\n`);
  }
  return Buffer.from(lines.join(''), 'utf8');
}

// The roster answered before: the native output of the first case.
HAND_MADE_ROSTERS.find((c) => c.bytes === null).bytes = null;
export function withAnsweredBefore(cases) {
  return cases.map((c) => (c.bytes !== null ? c : { ...c, bytes: nativeRoster(HAND_MADE_ROSTERS[0].bytes).out }));
}

// The roster fuzzer's inputs (its committed seeds, and what fuzzing found),
// each as the fuzzer reads it: its first byte says whether a header goes
// before the rest.
export function fuzzerRosters() {
  const rosters = [];
  for (const folder of ['fuzz/corpus/roster_fuzzer', 'build-fuzz/corpus/roster_fuzzer']) {
    const path = resolve(PROJECT_DIR, folder);
    if (!existsSync(path)) continue;
    for (const file of readdirSync(path)) {
      const data = readFileSync(resolve(path, file));
      if (data.length === 0) continue;
      const rest = data.subarray(1);
      rosters.push({ name: `${folder}/${file}`, bytes: data[0] % 2 === 0 ? Buffer.concat([Buffer.from(HEADER), rest]) : rest });
    }
  }
  return rosters;
}

// The module's roster run on the same bytes, fed in the chunks it asks
// for, as the team view's worker runs it (the first three records passed
// one by one, the rest in parts).
export function moduleRoster(core, bytes, options = {}) {
  let at = 0;
  const written = [];
  core.rosterRead = (most) => {
    const piece = bytes.subarray(at, Math.min(at + most, bytes.length));
    at += piece.length;
    return piece;
  };
  core.rosterWrite = (piece) => written.push(Buffer.from(piece));
  core.rosterProgress = () => {};
  const encoder = new TextEncoder();
  ['distances', 'goal', 'band_every', 'band_split'].forEach((key, option) => {
    const text = encoder.encode(options[key] ?? '');
    core.HEAPU8.set(text, core._tavo_roster_option(option, text.length));
  });
  const status = core._tavo_roster_run(options.splits ? 1 : 0, options.band ? 1 : 0, 3);
  const start = core._tavo_roster_errors();
  let end = start;
  while (core.HEAPU8[end] !== 0) end++;
  return { status, out: Buffer.concat(written), errors: Buffer.from(core.HEAPU8.slice(start, end)) };
}
