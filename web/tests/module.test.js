// The page's pieces that run without a browser, under node: the published
// examples through the module's batch entry, the module's chart distances, the refusal of characters above U+00FF, and the reading
// of clock texts back out of the calculator's lines for the chart.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { readExamples, sameAnswer } from './support/answers.js';
import { PROJECT_DIR, SITE_DIR } from './support/native.js';

let core;
let chart;
before(async () => {
  const { loadCore } = await import(pathToFileURL(resolve(SITE_DIR, 'core.js')));
  core = await loadCore({ wasmBinary: await readFile(resolve(SITE_DIR, 'tavo_core.wasm')) });
  chart = await import(pathToFileURL(resolve(SITE_DIR, 'chart.js')));
});

// The field texts exactly as the dialog reads them, every example too
// (the page reads a few of them as runners mean them, the module's batch
// entry never does).
test('every published example through the module answers byte for byte', async () => {
  const file = process.env.TAVO_EXAMPLES ?? resolve(PROJECT_DIR, 'tests/data/examples.jsonl');
  const examples = readExamples(await readFile(file, 'utf8'));
  assert.ok(examples.length > 0);
  const failures = examples
    .map(({ request, expected }, i) => ({ i, expected, actual: core.calculate(request).answer }))
    .filter(({ actual, expected }) => !sameAnswer(actual, expected));
  assert.deepEqual(failures, []);
});

test('chart distances: the equivalents rows, in km and in miles', () => {
  const km = [1.5, 1.609344, 5, 8, 10, 15, 21.097494, 42.194988];
  assert.deepEqual(km.map((_, row) => core.plotDistance(row, false)), km);
  assert.deepEqual(km.map((_, row) => core.plotDistance(row, true)), km.map((d) => d * 0.621371192237334));
  assert.equal(core.plotDistance(-1, false), 0);
  assert.equal(core.plotDistance(10, false), 0);
});

test('chart distances: the target as the calculator reads the target field', () => {
  const cases = [
    ['10', 'km', 10],
    ['6.2', 'miles', 6.2 * 1.609344],
    ['Half', 'km', 21.097494],
    ['m', 'miles', 42.194988],
    ['h', 'miles', 21.097494],
    [' m', 'km', 0],
    ['', 'miles', 0],
    ['5\u00000', 'km', 5],
    ['\u0000m', 'km', 0],
    ['0'.repeat(78) + '5' + '9', 'km', 5], // the 80th byte is not read
    ['1e400', 'km', Infinity],
  ];
  for (const [target, unit, expectedKm] of cases) {
    const { answer } = core.calculate({ distance: '5', distance_unit: 'km', minutes: '20', target, target_unit: unit });
    assert.ok(answer.startsWith('{"stopped": '), JSON.stringify(target));
    assert.equal(core.plotDistance(8, false), expectedKm, JSON.stringify(target));
  }
});

test('chart distances: the race as the calculator was given it, words read', () => {
  const cases = [
    [{ distance: '10k', distance_unit: 'miles', minutes: '45:00' }, 10],
    [{ distance: '3.1', distance_unit: 'miles', minutes: '18' }, 3.1 * 1.609344],
    [{ distance: 'half', distance_unit: 'miles', hours: '1:40:00' }, 21.097494],
  ];
  for (const [request, expectedKm] of cases) {
    assert.ok(JSON.parse(core.calculateTyped(request).answer).tables, JSON.stringify(request));
    assert.equal(core.plotDistance(9, false), expectedKm, JSON.stringify(request));
  }
});

test('pace axis values, as the calculator writes them', () => {
  assert.deepEqual(core.paceTicks(5.8, 8.3, 6), ['6:00', '6:30', '7:00', '7:30', '8:00']);
  assert.deepEqual(core.paceTicks(8.3, 5.8, 6), []);
});

test('a character above U+00FF is not entered: the answer names the field and the character', () => {
  const cases = [
    [{ distance: '5 €' }, { field: 'distance', character: '€' }],
    [{ minutes: '2\u{1F3C3}' }, { field: 'minutes', character: '\u{1F3C3}' }],
    [{ hours: '\u00ff', target: '\u0100' }, { field: 'target', character: '\u0100' }],
  ];
  for (const [request, expected] of cases) assert.deepEqual(core.calculate(request), expected);
  const { answer } = core.calculate({ distance: '5', distance_unit: 'km', minutes: '20' });
  assert.equal(JSON.parse(answer).index_line, 'TAVO = 49.8');
});

test('clock texts read back for the chart; anything else gives no point', () => {
  const cases = [
    ['5:24.9', 5 + 24.9 / 60],
    ['20:00', 20],
    ['1:03:46', 63 + 46 / 60],
    ['100:00:00', 6000],
    ['9:60.0', 10],
    ['--:--', null],
    ['nan', null],
    ['-inf', null],
    ['-1:30', null],
    ['', null],
  ];
  for (const [text, minutes] of cases) assert.equal(chart.clockMinutes(text), minutes, text);
  const lines = [
    [' 1500              5:24.9', { label: '1500', time: '5:24.9' }],
    ['15 km       1:03:46', { label: '15 km', time: '1:03:46' }],
    [' H Mar          --:--', { label: 'H Mar', time: '--:--' }],
  ];
  for (const [line, expected] of lines) assert.deepEqual(chart.splitEquivalent(line), expected);
});
