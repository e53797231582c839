// The WebAssembly module against the native tavo, request by request.
//
// The module does its arithmetic with emscripten's C library and the native
// program with glibc; exp and pow could differ in the last bit between the
// two. So 20,000 requests of our own run through both, and every answer is
// compared byte for byte. The count of differing answers is printed, and
// every difference is shown. The same number of requests go through the
// page's reading of typed texts too: each is refused with its fields named,
// or answered exactly as the native tavo answers the texts it read.
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { dumps as dumpsAnswer } from './support/answers.js';
import { SITE_DIR, nativeAnswers } from './support/native.js';
import { describeRequests, makeRequests } from './support/requests.js';

const REQUEST_COUNT = Number(process.env.TAVO_COMPARE_COUNT ?? 20000);

test(`${REQUEST_COUNT} requests: the module answers as the native tavo --batch`, async () => {
  const { loadCore } = await import(pathToFileURL(resolve(SITE_DIR, 'core.js')));
  const core = await loadCore({ wasmBinary: await readFile(resolve(SITE_DIR, 'tavo_core.wasm')) });
  const requests = makeRequests({ count: REQUEST_COUNT, seed: 20000, lineBreaks: true });
  const expected = nativeAnswers(requests);

  const differences = [];
  let stopped = 0;
  requests.forEach((request, i) => {
    const { answer } = core.calculate(request);
    if (answer !== expected[i]) differences.push({ request, native: expected[i], module: answer });
    if (expected[i].startsWith('{"stopped": true')) stopped++;
  });

  const report = differences.map((d) => JSON.stringify(d)).join('\n');
  await writeFile(resolve(SITE_DIR, '../core_vs_native_differences.jsonl'), report);
  console.log(`module vs native requests: ${describeRequests(requests)}`);
  console.log(`module vs native: ${differences.length} of ${REQUEST_COUNT} answers differ (${stopped} of the requests stopped by a check)`);
  for (const difference of differences) {
    console.log(`  request ${JSON.stringify(difference.request)}\n    native ${difference.native}\n    module ${difference.module}`);
  }
  assert.equal(differences.length, 0);
});

test(`${REQUEST_COUNT} requests read as runners type them: refused with reasons, or answered as tavo answers the texts read`, async () => {
  const { loadCore } = await import(pathToFileURL(resolve(SITE_DIR, 'core.js')));
  const core = await loadCore({ wasmBinary: await readFile(resolve(SITE_DIR, 'tavo_core.wasm')) });
  const requests = makeRequests({ count: REQUEST_COUNT, seed: 777, lineBreaks: true });
  const FIELDS = ['distance', 'hours', 'minutes', 'seconds', 'target'];
  const replies = requests.map((request) => JSON.parse(core.calculateTyped(request).answer));
  const answered = replies.filter((reply) => !reply.refused);
  const expected = nativeAnswers(answered.map((reply) => reply.given));
  const failures = [];
  let next = 0;
  replies.forEach((reply, i) => {
    if (reply.refused) {
      // Every refusal names a field and says why, starting with the field's name.
      const named = reply.refused.every(({ field, message }) => FIELDS.includes(field) && message.startsWith(field[0].toUpperCase() + field.slice(1)));
      if (!named || reply.refused.length === 0) failures.push(`request ${i + 1}: refusal ${JSON.stringify(reply.refused)}`);
      return;
    }
    const native = expected[next++];
    if (dumpsAnswer(reply.answer) !== native) failures.push(`request ${i + 1} ${JSON.stringify(requests[i])}\n  module ${dumpsAnswer(reply.answer)}\n  native ${native}`);
    if (!reply.read_as || reply.faults.length !== reply.answer.warnings.length) failures.push(`request ${i + 1}: read_as ${reply.read_as}, faults ${reply.faults}`);
    if (!reply.answer.stopped && reply.tables?.races.length !== 8) failures.push(`request ${i + 1}: no tables`);
  });
  console.log(`typed requests: ${answered.length} answered, ${REQUEST_COUNT - answered.length} refused, ${failures.length} failures`);
  assert.deepEqual(failures.slice(0, 10), []);
});
