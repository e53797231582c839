// The small static server: the site's files with the types a browser needs,
// nothing outside the site, and no crash on a malformed address.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startServer } from '../serve.js';
import { SITE_DIR } from './support/native.js';

let server;
let base;
before(async () => {
  server = await startServer(SITE_DIR);
  base = `http://127.0.0.1:${server.address().port}`;
});
after(() => new Promise((done) => server.close(done)));

test('answers each path with its status and type', async () => {
  const cases = [
    ['/', 200, 'text/html; charset=utf-8'],
    ['/?distance=5', 200, 'text/html; charset=utf-8'],
    ['/app.js', 200, 'text/javascript; charset=utf-8'],
    ['/tavo_core.mjs', 200, 'text/javascript; charset=utf-8'],
    ['/tavo_core.wasm', 200, 'application/wasm'],
    ['/manifest.webmanifest', 200, 'application/manifest+json'],
    ['/icon-192.png', 200, 'image/png'],
    ['/missing.js', 404, 'text/plain'],
    ['/..%2f..%2fpackage.json', 404, 'text/plain'],
    ['/%2e%2e/%2e%2e/README.md', 404, 'text/plain'],
    ['/%E0%A4%A', 400, 'text/plain'],
  ];
  for (const [path, status, type] of cases) {
    const response = await fetch(base + path);
    assert.equal(response.status, status, path);
    assert.equal(response.headers.get('content-type'), type, path);
    await response.arrayBuffer();
  }
});
