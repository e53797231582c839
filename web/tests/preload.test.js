// The runner's page starts only once every module its script imports has
// arrived, and a module's imports are asked for only once it has itself
// arrived: a module the page does not preload puts a round trip or two
// before the first result. So the page preloads exactly the modules its
// script imports, however deep, and the calculator's module.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { test } from 'node:test';

const PAGE_DIR = resolve(import.meta.dirname, '../page');
// The module's loader is built (tavo_core.mjs) and imports nothing.
const BUILT = new Set(['tavo_core.mjs']);

const staticImports = (source) => [...source.matchAll(/^import\s[^;]*?from\s*'\.\/([^']+)';/gm)].map((match) => match[1]);

async function importedModules(entry) {
  const found = new Set();
  const pending = [entry];
  while (pending.length) {
    const file = pending.pop();
    if (BUILT.has(file)) continue;
    for (const imported of staticImports(await readFile(resolve(PAGE_DIR, file), 'utf8'))) {
      if (!found.has(imported)) {
        found.add(imported);
        pending.push(imported);
      }
    }
  }
  return found;
}

test('the import reader sees each form of static import the page uses', () => {
  const source = "import { a, b } from './one.js';\nimport two from './two.mjs';\nimport {\n  c,\n} from './three.js';\n// import x from './comment.js';\n";
  assert.deepEqual(staticImports(source), ['one.js', 'two.mjs', 'three.js']);
});

test('the runner\'s page preloads every module its script imports, and the module\'s code', async () => {
  const html = await readFile(resolve(PAGE_DIR, 'index.html'), 'utf8');
  const preloaded = new Set([...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((match) => match[1]));
  const [, entry] = html.match(/<script type="module" src="([^"]+)"><\/script>/);
  assert.deepEqual([...preloaded].sort(), [...(await importedModules(entry))].sort());
  assert.match(html, /<link rel="preload" href="tavo_core\.wasm" as="fetch" type="application\/wasm" crossorigin>/);
});
