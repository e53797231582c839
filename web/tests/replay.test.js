// 320 requests of our own typed into one page, one after another, compared
// byte for byte with `tavo --batch`: slow races, negative times, 79-byte
// and longer fields, NULs, controls and bytes above 127. A request that a
// check stops shows its warnings and leaves the results of the last one
// that went through on show, as the dialog does; so its expected line is
// built from the native answers: its own warnings over the last shown texts.
//
// The page reads what runners type (words with units, whole times): the
// module says what texts it gave the calculator, and the native answer is
// that of those texts; a request with a text it refuses is not calculated,
// and the page marks each field refused.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { dumps } from './support/answers.js';
import { calculateThroughFields, fieldTexts, openBrowser, openPage, shownAnswer } from './support/browser.js';
import { SITE_DIR, nativeAnswers } from './support/native.js';
import { describeRequests, makeRequests } from './support/requests.js';

const REQUEST_COUNT = 320;
const RESULT_KEYS = ['index_line', 'pace_per_mile', 'pace_per_km', 'target_time', 'training_paces', 'equivalents'];

let browser;
let core;
before(async () => {
  browser = await openBrowser();
  const { loadCore } = await import(pathToFileURL(resolve(SITE_DIR, 'core.js')));
  core = await loadCore({ wasmBinary: await readFile(resolve(SITE_DIR, 'tavo_core.wasm')) });
});
after(async () => {
  await browser?.close();
});

test(`${REQUEST_COUNT} requests of our own through the page match tavo --batch byte for byte`, async () => {
  const requests = makeRequests({ count: REQUEST_COUNT, seed: 300, lineBreaks: false });
  const replies = requests.map((request) => JSON.parse(core.calculateTyped(request).answer));
  const given = replies.map((reply, i) => reply.given ?? requests[i]);
  const native = nativeAnswers(given).map((line) => JSON.parse(line));
  const TEXT_KEYS = ['distance', 'hours', 'minutes', 'seconds', 'target'];
  const passedThrough = given.filter((texts, i) => !replies[i].refused && TEXT_KEYS.every((key) => texts[key] === requests[i][key])).length;
  const refused = replies.filter((reply) => reply.refused).length;
  const page = await openPage(browser);
  let onShow = JSON.parse(dumps({ stopped: true, warnings: [], ...(await shownAnswer(page)) }));
  const failures = [];
  let stopped = 0;
  for (const [i, request] of requests.entries()) {
    await calculateThroughFields(page, request, { enterIn: i % 3 === 0 ? 'minutes' : undefined });
    // The fields hold exactly what was typed.
    const typed = Object.fromEntries(['distance', 'hours', 'minutes', 'seconds', 'target'].map((f) => [f, request[f]]));
    assert.deepEqual(await fieldTexts(page), typed, `request ${i + 1}: the fields hold the texts typed`);

    let expected;
    if (replies[i].refused) {
      const fields = replies[i].refused.map(({ field }) => field);
      const marked = await page.$$eval('[aria-invalid="true"]', (inputs) => inputs.map((input) => input.id));
      if (dumps(marked) !== dumps(fields)) failures.push(`request ${i + 1} ${dumps(request)}: marked ${dumps(marked)}, refused ${dumps(fields)}`);
      expected = dumps({ stopped: false, warnings: [], ...Object.fromEntries(RESULT_KEYS.map((key) => [key, onShow[key]])) });
    } else {
      // The module's answer is the native answer to the texts it gave the calculator.
      const answer = native[i];
      if (dumps(replies[i].answer) !== dumps(answer)) failures.push(`request ${i + 1}: the module's answer is not tavo's`);
      if (answer.stopped) stopped++;
      else onShow = answer;
      expected = dumps({
        stopped: answer.stopped,
        warnings: answer.warnings,
        ...Object.fromEntries(RESULT_KEYS.map((key) => [key, onShow[key]])),
      });
    }
    const actual = dumps(await shownAnswer(page));
    if (actual !== expected) failures.push(`request ${i + 1} ${dumps(request)}\n  page     ${actual}\n  expected ${expected}`);
  }
  console.log(`replay requests: ${describeRequests(requests)}`);
  console.log(
    `replay through the page: ${REQUEST_COUNT - failures.length} passed, ${failures.length} failed ` +
      `(${passedThrough} given to the calculator as typed, ${REQUEST_COUNT - passedThrough - refused} read as words, ` +
      `${refused} refused; ${stopped} stopped by a check)`,
  );
  assert.deepEqual(failures.slice(0, 10), []);
  browser.assertNoErrors();
});
