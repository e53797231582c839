// The published examples through the page's real fields and buttons, each
// on a fresh page, byte for byte: warnings and stopped requests included.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { dumps, readExamples, sameAnswer } from './support/answers.js';
import { calculateThroughFields, openBrowser, openPage, shownAnswer } from './support/browser.js';
import { PROJECT_DIR } from './support/native.js';

const EXAMPLES_FILE = process.env.TAVO_EXAMPLES ?? resolve(PROJECT_DIR, 'tests/data/examples.jsonl');

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

test('every example, typed into a fresh page, shows its answer byte for byte', async () => {
  const examples = readExamples(await readFile(EXAMPLES_FILE, 'utf8'));
  assert.ok(examples.length > 0);
  const failures = [];
  for (const [i, { request, expected }] of examples.entries()) {
    const page = await openPage(browser);
    // Alternate the Calculate button and Enter in a field.
    await calculateThroughFields(page, request, { enterIn: i % 2 ? ['distance', 'seconds', 'target'][i % 3] : undefined });
    const actual = dumps(await shownAnswer(page));
    if (!sameAnswer(actual, expected)) failures.push(`example ${i + 1}\n  page     ${actual}\n  expected ${expected}`);
  }
  console.log(`examples through the page: ${examples.length - failures.length} passed, ${failures.length} failed`);
  assert.deepEqual(failures, []);
  browser.assertNoErrors();
});
