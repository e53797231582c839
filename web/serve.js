// A small static server for the built page, on 127.0.0.1 only.
//
// Usage: node web/serve.js [SITE_DIR] [PORT]   (default port 8080; 0 picks a free one)
// Serves the files of SITE_DIR with the types a browser needs for them (a
// module script as JavaScript, the WebAssembly module as application/wasm),
// and nothing outside that folder. The tests start it through startServer.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export function startServer(siteDir, port = 0) {
  const root = resolve(siteDir);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400, { 'content-type': 'text/plain' }).end('bad request');
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(root, '.' + path);
    const type = TYPES[extname(file)];
    const found = file.startsWith(root + sep) && type && (await stat(file).catch(() => null))?.isFile();
    if (!found) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
      return;
    }
    response.writeHead(200, { 'content-type': type, 'cache-control': 'no-cache' });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const siteDir = process.argv[2] ?? resolve(fileURLToPath(import.meta.url), '../../build-web/web/site');
  const server = await startServer(siteDir, Number(process.argv[3] ?? 8080));
  console.log(`Serving ${siteDir} at http://127.0.0.1:${server.address().port}/`);
}
