// 320 requests of our own typed into one page, one after another, compared
// byte for byte with `tavo --batch`: slow races, negative times, 79-byte
// and longer fields, NULs, controls and bytes above 127. A request that a
// check stops shows its warnings and leaves the results of the last one
// that went through on show, as the dialog does; so its expected line is
// built from the native answers: its own warnings over the last shown texts.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { dumps } from './support/answers.js';
import { calculateThroughFields, fieldTexts, openBrowser, openPage, shownAnswer } from './support/browser.js';
import { nativeAnswers } from './support/native.js';
import { describeRequests, makeRequests } from './support/requests.js';

const REQUEST_COUNT = 320;
const RESULT_KEYS = ['index_line', 'pace_per_mile', 'pace_per_km', 'target_time', 'training_paces', 'equivalents'];

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

test(`${REQUEST_COUNT} requests of our own through the page match tavo --batch byte for byte`, async () => {
  const requests = makeRequests({ count: REQUEST_COUNT, seed: 300, lineBreaks: false });
  const native = nativeAnswers(requests).map((line) => JSON.parse(line));
  const page = await openPage(browser);
  let onShow = JSON.parse(dumps({ stopped: true, warnings: [], ...(await shownAnswer(page)) }));
  const failures = [];
  let stopped = 0;
  for (const [i, request] of requests.entries()) {
    await calculateThroughFields(page, request, { enterIn: i % 3 === 0 ? 'minutes' : undefined });
    // The fields hold exactly what was typed.
    const typed = Object.fromEntries(['distance', 'hours', 'minutes', 'seconds', 'target'].map((f) => [f, request[f]]));
    assert.deepEqual(await fieldTexts(page), typed, `request ${i + 1}: the fields hold the texts typed`);

    const answer = native[i];
    if (answer.stopped) stopped++;
    else onShow = answer;
    const expected = dumps({
      stopped: answer.stopped,
      warnings: answer.warnings,
      ...Object.fromEntries(RESULT_KEYS.map((key) => [key, onShow[key]])),
    });
    const actual = dumps(await shownAnswer(page));
    if (actual !== expected) failures.push(`request ${i + 1} ${dumps(request)}\n  page     ${actual}\n  expected ${expected}`);
  }
  console.log(`replay requests: ${describeRequests(requests)}`);
  console.log(`replay through the page: ${REQUEST_COUNT - failures.length} passed, ${failures.length} failed (${stopped} stopped by a check)`);
  assert.deepEqual(failures.slice(0, 10), []);
  browser.assertNoErrors();
});
