// The WebAssembly module against the native tavo, request by request.
//
// The module does its arithmetic with emscripten's C library and the native
// program with glibc; exp and pow could differ in the last bit between the
// two. So 20,000 requests of our own run through both, and every answer is
// compared byte for byte. The count of differing answers is printed, and
// every difference is shown.
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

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
