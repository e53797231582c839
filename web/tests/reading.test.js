// What runners type, read as they mean it: each text typed into the page
// is read as `tavo` reads the same words on its command line, the page says
// how it read them, and a text it cannot read is marked at its field with
// nothing calculated.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { dumps } from './support/answers.js';
import { calculateThroughFields, calculationCount, openBrowser, openPage, shownAnswer } from './support/browser.js';
import { nativeWords } from './support/native.js';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

const answerShown = async (page) => dumps({ ...(await shownAnswer(page)), stopped: false });

test('typed texts: how the page reads them, and the same answer as tavo given the same words', async () => {
  const cases = [
    // A unit in the text wins over the unit chosen beside the field.
    [{ distance: '10k', distance_unit: 'miles', minutes: '45:00' }, '10 km in 45:00', ['10k', '45:00']],
    [{ distance: '5km', distance_unit: 'miles', minutes: '20:00', target: 'mile', target_unit: 'km' },
      '5 km in 20:00, target 1 mile', ['5km', '20:00', '--target', 'mile']],
    // A clock in the Minutes box is the whole time, not its minutes.
    [{ distance: 'mile', distance_unit: 'km', minutes: '4:30' }, '1 mile in 4:30.0', ['mile', '4:30']],
    [{ distance: '1500m', distance_unit: 'miles', minutes: '4:05.5' }, '1500 m in 4:05.5', ['1500m', '4:05.5']],
    [{ distance: '10 km', distance_unit: 'miles', minutes: '45 min' }, '10 km in 45:00', ['10 km', '45min']],
    [{ distance: 'half', hours: '1:39:44' }, 'the half-marathon in 1:39:44', ['half', '1:39:44']],
    [{ distance: '10K', distance_unit: 'km', seconds: '45 min' }, '10 km in 45:00', ['10K', '45 min']],
    [{ distance: ' 3.1mi ', minutes: '18:30', target: '10k' }, '3.1 miles in 18:30, target 10 km',
      ['3.1mi', '18:30', '--target', '10k']],
    [{ distance: 'Marathon', hours: '3:10:00', target: 'half' }, 'the marathon in 3:10:00, target the half-marathon',
      ['marathon', '3:10:00', '--target', 'half']],
    [{ distance: 'marathon', hours: '3h 10min' }, 'the marathon in 3:10:00', ['marathon', '3h10min']],
    // Plain numbers are read with the unit chosen, as the calculator reads them.
    [{ distance: '10', distance_unit: 'miles', hours: '1', minutes: '5' }, '10 miles in 1:05:00',
      ['--distance', '10', '--miles', '--hours', '1', '--minutes', '5']],
    [{ distance: '5', distance_unit: 'km', minutes: '20', target: '10', target_unit: 'km' }, '5 km in 20:00, target 10 km',
      ['5km', '20:00', '--target', '10km']],
  ];
  const page = await openPage(browser);
  for (const [typed, readAs, words] of cases) {
    await calculateThroughFields(page, typed);
    const label = JSON.stringify(typed);
    assert.equal(await page.textContent('#read-as'), `Read as: ${readAs}.`, label);
    assert.equal(await answerShown(page), nativeWords(words), label);
    assert.equal(await page.textContent('#status'), '', label);
    assert.equal(await page.$$eval('[aria-invalid="true"]', (fields) => fields.length), 0, label);
  }
  browser.assertNoErrors();
});

test('texts the page cannot read: the field is marked and named, nothing is calculated, tavo refuses them too', async () => {
  const FIVE_K = { distance: '5', distance_unit: 'km', minutes: '20' };
  const cases = [
    [{ ...FIVE_K, distance: '5,5' }, 'distance', 'distance-error', 'Distance: cannot read "5,5". Use a point for decimals, as in 5.5.',
      ['5,5', '20:00']],
    [{ ...FIVE_K, distance: '10 furlongs' }, 'distance', 'distance-error',
      'Distance: cannot read "10 furlongs". Type a number (in the unit chosen beside it), a number with its unit (10k, 10 km, 3.1 mi) or a race (mile, half, marathon).',
      ['10furlongs', '20:00']],
    [{ ...FIVE_K, minutes: '12abc' }, 'minutes', 'time-error',
      'Minutes: cannot read "12abc". Type a number, or the whole time as 45:00, 1:39:44 or 45 min.', ['5km', '12abc']],
    [{ ...FIVE_K, hours: '1', minutes: '4:30' }, 'minutes', 'time-error',
      'Minutes: "4:30" is a whole time; clear the other time boxes, or give each part in its own box.', null],
    // A whole time no runner could run over the distance is a misreading.
    [{ ...FIVE_K, distance: 'half', minutes: '1:30' }, 'minutes', 'time-error',
      'Minutes: the time "1:30" for the half-marathon reads as 1 min 30 s, faster than the world record (57:30): for 1 h 30 min write 1:30:00.',
      ['half', '1:30']],
    [{ ...FIVE_K, distance: '10', hours: '2:00', minutes: '' }, 'hours', 'time-error',
      'Hours: the time "2:00" for 10 km reads as 2 min, faster than the world record (26:11): for 2 h write 2:00:00.',
      ['10km', '2:00']],
    // Minutes or seconds of 60 or more under a larger part are a typo.
    [{ ...FIVE_K, minutes: '40:60' }, 'minutes', 'time-error',
      'Minutes: cannot read the time "40:60": its seconds "60" are 60 or more; under the minutes they go from 0 to 59.',
      ['5km', '40:60']],
    [{ ...FIVE_K, minutes: '', hours: '1h99m' }, 'hours', 'time-error',
      'Hours: cannot read the time "1h99m": its minutes "99" are 60 or more; under the hours they go from 0 to 59.',
      ['5km', '1h99m']],
    // A control character is named escaped, never shown raw.
    [{ ...FIVE_K, distance: '\u001b[31m5' }, 'distance', 'distance-error',
      'Distance: cannot read "\\x1b[31m5". Type a number (in the unit chosen beside it), a number with its unit (10k, 10 km, 3.1 mi) or a race (mile, half, marathon).',
      null],
    [{ ...FIVE_K, target: 'inf' }, 'target', 'target-error',
      'Target: cannot read "inf". Type a number (in the unit chosen beside it), a number with its unit (10k, 10 km, 3.1 mi) or a race (mile, half, marathon).',
      null],
  ];
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  const before = await answerShown(page);
  for (const [typed, field, errorId, message, words] of cases) {
    await calculateThroughFields(page, typed);
    const label = JSON.stringify(typed);
    assert.equal(await page.getAttribute(`#${field}`, 'aria-invalid'), 'true', label);
    assert.equal(await page.textContent(`#${errorId}`), message, label);
    assert.ok((await page.getAttribute(`#${field}`, 'aria-describedby')).split(' ').includes(errorId), label);
    assert.deepEqual(await page.$$eval('#warnings li', (items) => items.map((item) => item.textContent)), [message], label);
    // Nothing calculated: the previous results stay, marked as such.
    assert.equal(await answerShown(page), before, label);
    assert.equal(await page.getAttribute('#results', 'data-state'), 'previous', label);
    assert.equal(
      await page.textContent('#status'),
      'Not calculated: the results below are those of the previous request, 5 km in 20:00.',
      label,
    );
    assert.equal(await page.textContent('#read-as'), 'Read as: 5 km in 20:00.', label);
    if (words) {
      const native = nativeWords(words);
      assert.equal(native.status, 2, `tavo ${words.join(' ')}`);
      assert.match(native.error, /^tavo: (cannot read the (distance|time)|the time ")/, `tavo ${words.join(' ')}`);
    }
  }
  // Put right, the request is calculated and the marks go.
  await calculateThroughFields(page, FIVE_K);
  assert.equal(await page.$$eval('[aria-invalid="true"]', (fields) => fields.length), 0);
  assert.equal(await page.getAttribute('#results', 'data-state'), 'current');
  assert.equal(await calculationCount(page), cases.length + 2);
  browser.assertNoErrors();
});
