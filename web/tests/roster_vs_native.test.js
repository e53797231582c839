// The team view's roster run by the module against `tavo --csv`, byte for
// byte: the output, the exit status and standard error, for hand-made
// rosters (every kind of row, every kind of bad file), the roster fuzzer's
// corpus and a generated roster of 20,000 rows. The module compiles the
// command line's own reader and writer; this shows nothing differs between
// the two builds (libcsv from Debian's package and from its source).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { SITE_DIR } from './support/native.js';
import { HAND_MADE_ROSTERS, fuzzerRosters, generatedRoster, moduleRoster, nativeRoster, withAnsweredBefore } from './support/rosters.js';

async function loadModule() {
  const { default: createTavoCore } = await import(pathToFileURL(resolve(SITE_DIR, 'tavo_core.mjs')));
  return createTavoCore({ wasmBinary: await readFile(resolve(SITE_DIR, 'tavo_core.wasm')) });
}

function assertSame(core, { name, bytes, options }) {
  const native = nativeRoster(bytes, options);
  const page = moduleRoster(core, bytes, options);
  assert.equal(page.status, native.status, `${name}: exit status`);
  assert.equal(page.errors.toString('latin1'), native.errors.toString('latin1'), `${name}: standard error`);
  assert.ok(page.out.equals(native.out), `${name}: output differs\nnative: ${native.out.toString('latin1').slice(0, 2000)}\nmodule: ${page.out.toString('latin1').slice(0, 2000)}`);
  return native;
}

test('hand-made rosters: the same bytes, status and messages as tavo --csv', async () => {
  const core = await loadModule();
  const statuses = new Set();
  for (const roster of withAnsweredBefore(HAND_MADE_ROSTERS)) statuses.add(assertSame(core, roster).status);
  // Every exit status was met.
  assert.deepEqual([...statuses].sort(), [0, 1, 2]);
});

test('the roster fuzzer corpus: the same bytes, status and messages', async () => {
  const core = await loadModule();
  const rosters = fuzzerRosters();
  assert.ok(rosters.length > 0, 'no corpus');
  console.log(`the roster fuzzer's corpus: ${rosters.length} inputs`);
  for (const roster of rosters) assertSame(core, roster);
});

test('20,000 generated rows, with and without splits: the same bytes', async () => {
  const core = await loadModule();
  const bytes = generatedRoster(20000, 7);
  for (const options of [{}, { splits: true, distances: '3000m' }]) assertSame(core, { name: `generated ${JSON.stringify(options)}`, bytes, options });
});
