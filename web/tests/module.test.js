// The page's pieces that run without a browser, under node: the published
// examples through the module's batch entry, the module's chart numbers and
// axis values, and the refusal of characters above U+00FF.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { readExamples, sameAnswer } from './support/answers.js';
import { PROJECT_DIR, SITE_DIR } from './support/native.js';

let core;
before(async () => {
  const { loadCore } = await import(pathToFileURL(resolve(SITE_DIR, 'core.js')));
  core = await loadCore({ wasmBinary: await readFile(resolve(SITE_DIR, 'tavo_core.wasm')) });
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

const MILES_PER_KM = 0.621371192237334;

test('chart points: the equivalents rows, the target and the race, in km and in miles', () => {
  const km = [1.5, 1.609344, 5, 8, 10, 15, 21.097494, 42.194988];
  core.calculate({ distance: '5', distance_unit: 'km', minutes: '20', target: 'Half', target_unit: 'km' });
  const inKm = core.chartPoints(false);
  assert.deepEqual(inKm.races.map((point) => point.distance), km);
  assert.deepEqual(core.chartPoints(true).races.map((point) => point.distance), km.map((d) => d * MILES_PER_KM));
  assert.equal(inKm.target.distance, 21.097494);
  // The race's own pace: 4:00.0 per km, 6:26.2 per mile (within the tenth
  // its text is rounded to).
  assert.deepEqual(inKm.race, { distance: 5, pace: 4 });
  assert.ok(Math.abs(core.chartPoints(true).race.pace - (6 + 26.2 / 60)) < 0.05 / 60);
  // The 10 km's pace per km, 41:28 over 10 km: 4:08.8.
  assert.ok(Math.abs(inKm.races[4].pace - (4 + 8.8 / 60)) < 0.05 / 60);
  // Easy, threshold, intervals and reps per km: 5:08, 4:17, 3:56, 3:41.
  const shown = [5 + 8 / 60, 4 + 17 / 60, 3 + 56 / 60, 3 + 41 / 60];
  inKm.training.forEach((pace, i) => assert.ok(Math.abs(pace - shown[i]) < 0.5 / 60, `${pace}`));
});

test('chart points: none for no target, no training speed, a stopped request', () => {
  core.calculate({ distance: '5', distance_unit: 'km', minutes: '20', target: '1', target_unit: 'km' });
  assert.equal(core.chartPoints(false).target, null);
  core.calculate({ distance: '5', distance_unit: 'km', seconds: '20' });
  assert.deepEqual(core.chartPoints(false).training, [null, null, null, null]);
  core.calculate({ distance: '5', distance_unit: 'km' });
  const stopped = core.chartPoints(false);
  assert.deepEqual([...stopped.races, stopped.target, stopped.race], Array(10).fill(null));
  // A typed request refused field by field: nothing calculated, no points.
  assert.ok(JSON.parse(core.calculateTyped({ distance: 'far', minutes: '20' }).answer).refused);
  assert.equal(core.chartPoints(false).race, null);
  // A typed request read as runners write it: its race as read.
  assert.ok(JSON.parse(core.calculateTyped({ distance: 'half', distance_unit: 'miles', hours: '1:40:00' }).answer).tables);
  assert.equal(core.chartPoints(false).race.distance, 21.097494);
});

test('pace axis values, as the calculator writes them', () => {
  assert.deepEqual(core.paceTicks(5.8, 8.3, 6), ['6:00', '6:30', '7:00', '7:30', '8:00']);
  assert.deepEqual(core.paceTicks(8.3, 5.8, 6), []);
  assert.deepEqual(core.paceTickMinutes(5.8, 8.3, 6), [6, 6.5, 7, 7.5, 8]);
  assert.deepEqual(core.paceTickMinutes(3.6, 4.3, 6), [220 / 60, 230 / 60, 4, 250 / 60]);
  assert.deepEqual(core.paceTickMinutes(8.3, 5.8, 6), []);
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

