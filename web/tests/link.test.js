// A request's link read and written under node: the units a link names or
// the saved ones, what it cannot read, and what stays out of an address.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { SITE_DIR } from './support/native.js';

let link;
before(async () => {
  link = await import(pathToFileURL(resolve(SITE_DIR, 'link.js')));
});

const KM = { distance_unit: 'km', target_unit: 'km' };
const EMPTY = { distance: '', hours: '', minutes: '', seconds: '', target: '' };

test('reading a link: its texts as given, its units or the saved ones, what it cannot read said', () => {
  const cases = [
    ['?distance=10&minutes=40', KM, { ...EMPTY, ...KM, distance: '10', minutes: '40' }, []],
    ['?distance=10&distance_unit=MILES&target_unit=Km', KM, { ...EMPTY, ...KM, distance: '10', distance_unit: 'miles' }, []],
    // Texts exactly as given, spaces, plus signs and controls included.
    ['?distance=+3.1+&seconds=%097&target=h%00', KM, { ...EMPTY, ...KM, distance: ' 3.1 ', seconds: '\t7', target: 'h\u0000' }, []],
    ['?distance_unit=', KM, { ...EMPTY, ...KM }, []],
    ['?distance_unit=mi', KM, { ...EMPTY, ...KM },
      [{ field: 'distance', message: 'The link\'s distance_unit is "mi", not a unit: give km or miles.' }]],
    ['?target=5&target=6&target=7', KM, { ...EMPTY, ...KM },
      [{ field: 'target', message: 'The link gives target 3 times ("5", "6", "7"): give it once.' }]],
    ['?distance=5&x=1&DISTANCE=6&x=2', KM, { ...EMPTY, ...KM, distance: '5' },
      [{ field: null, message: 'The link holds "x", "DISTANCE", which the page does not read: its keys are distance, hours, minutes, seconds, target, distance_unit, target_unit.' }]],
    [`?hours=${'9'.repeat(50)}&h=${'8'.repeat(50)}`, KM, { ...EMPTY, ...KM, hours: '9'.repeat(50) },
      [{ field: null, message: `The link holds "h", which the page does not read: its keys are distance, hours, minutes, seconds, target, distance_unit, target_unit.` }]],
  ];
  for (const [search, saved, request, problems] of cases) {
    assert.deepEqual(link.readLink(search, saved), { request, problems }, search);
  }
  assert.equal(link.isLink(''), false);
  assert.equal(link.isLink('?'), false);
  assert.equal(link.isLink('?utm_source=mail'), true);
});

test('writing a link: every text as typed, a text over 79 characters left out; read back, the same request', () => {
  const request = { distance: ' 3.1&x=1#%?+\u00e9\u0000m', hours: '', minutes: 'x'.repeat(80), seconds: 'y'.repeat(79), target: 'h', ...KM };
  const query = link.linkQuery(request);
  const read = link.readLink(query, { distance_unit: 'miles', target_unit: 'miles' });
  assert.deepEqual(read, { request: { ...request, minutes: '' }, problems: [] });
  assert.equal(new URLSearchParams(query).has('minutes'), false);
  assert.ok(link.linkQuery({ ...request, distance: 'z'.repeat(20000) }).length < 300);
});
