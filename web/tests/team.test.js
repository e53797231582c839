// The team view in Chromium, through its real file field, drop zone, paste
// box, buttons and download: every download byte for byte what `tavo --csv`
// writes for the same file and options, every bad file's message beside the
// file field as the command line says it; the sort, Stop and the progress
// bar; axe-core in light and dark, desktop and phone; and the team view's
// pictures in docs/.
import assert from 'node:assert/strict';
import { closeSync, openSync, ftruncateSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { accessibilityViolations, openBrowser } from './support/browser.js';
import { PROJECT_DIR } from './support/native.js';
import { HAND_MADE_ROSTERS, generatedRoster, nativeRoster, withAnsweredBefore } from './support/rosters.js';

let browser;
before(async () => {
  browser = await openBrowser({ acceptDownloads: true });
});
after(async () => {
  await browser.close();
});

async function openTeam(on = browser) {
  const page = await on.context.newPage();
  await page.goto(on.baseUrl + 'team.html');
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

// The option fields set as a case asks, the others emptied; before the
// roster is chosen, so that no run starts for the options alone.
async function setOptions(page, options) {
  await page.setChecked('#opt-splits', Boolean(options.splits));
  await page.setChecked('#opt-band', Boolean(options.band));
  for (const [key, id] of [['distances', 'opt-distances'], ['goal', 'opt-goal'], ['band_every', 'opt-band-every'], ['band_split', 'opt-band-split']]) {
    await page.fill(`#${id}`, options[key] ?? '');
  }
}

const answered = (page) =>
  page.waitForFunction(() => ['0', '1', '2', 'stopped'].includes(document.documentElement.dataset.answered), null, { timeout: 300000 });

async function downloaded(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  return readFileSync(await download.path());
}

// The page's answer to a roster against tavo --csv's: the download's bytes
// (when anything was written), and the message beside the file field.
async function assertAnswersAsNative(page, { name, bytes, options }) {
  const native = nativeRoster(bytes, options);
  await answered(page);
  const errorText = (await page.isHidden('#roster-error')) ? '' : await page.textContent('#roster-error');
  const noteText = (await page.isHidden('#note')) ? '' : await page.textContent('#note');
  if (native.status === 2) assert.equal(errorText, native.errors.toString('utf8').trim(), `${name}: the message`);
  else assert.equal(errorText + noteText, native.errors.toString('utf8').trim(), `${name}: no message, or the note`);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.answered), String(native.status), `${name}: status`);
  if (native.out.length === 0) {
    assert.equal(await page.isHidden('#outputs'), true, `${name}: nothing to download`);
    return;
  }
  const bytesDownloaded = await downloaded(page);
  assert.ok(bytesDownloaded.equals(native.out), `${name}: the download differs from tavo --csv\n${bytesDownloaded.toString('latin1').slice(0, 1500)}`);
}

test('hand-made rosters through the file field: each download is tavo --csv\'s bytes, each message its message', async () => {
  const page = await openTeam();
  for (const roster of withAnsweredBefore(HAND_MADE_ROSTERS)) {
    await setOptions(page, roster.options);
    await page.setInputFiles('#roster-file', { name: 'roster.csv', mimeType: 'text/csv', buffer: roster.bytes });
    await assertAnswersAsNative(page, roster);
  }
  browser.assertNoErrors();
});

test('a dropped roster, a pasted one and 20,000 generated rows: the same bytes as tavo --csv', async () => {
  const page = await openTeam();
  const dropped = HAND_MADE_ROSTERS.find((c) => c.name.startsWith('quoted cells'));
  const transfer = await page.evaluateHandle((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'dropped.csv', { type: 'text/csv' }));
    return data;
  }, dropped.bytes.toString('utf8'));
  await page.dispatchEvent('#roster-drop', 'drop', { dataTransfer: transfer });
  await assertAnswersAsNative(page, dropped);

  const pasted = 'name\tdistance\ttime\ttarget\nAnn\t5km\t20:00\t10km\nBob\t10 km\t45:00\t\nCid\t\t20:00\t\n';
  await page.click('#paste-box summary');
  await page.fill('#roster-paste', pasted);
  await page.click('#answer-paste');
  await assertAnswersAsNative(page, { name: 'pasted', bytes: Buffer.from(pasted), options: {} });
  assert.equal(await page.locator('#team-table tbody tr.no-results').count(), 1);
  assert.match(await page.textContent('#team-table tbody tr.no-results'), /No result: no distance/);

  const generated = { name: '20,000 rows', bytes: generatedRoster(20000, 3), options: { splits: true } };
  await setOptions(page, generated.options);
  await page.setInputFiles('#roster-file', { name: 'team.csv', mimeType: 'text/csv', buffer: generated.bytes });
  await assertAnswersAsNative(page, generated);
  assert.match(await page.textContent('#summary'), /^20,000 rows answered in [\d.]+ m?s\. The table shows the first 500/);
  browser.assertNoErrors();
});

test('a 1 GB file is read in slices and refused as the command line refuses it', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'tavo-roster-'));
  const path = join(folder, 'huge.csv');
  const file = openSync(path, 'w');
  ftruncateSync(file, 1 << 30); // a gigabyte of NUL bytes, sparse on disk
  closeSync(file);
  try {
    const page = await openTeam();
    await setOptions(page, {});
    await page.setInputFiles('#roster-file', path);
    await answered(page);
    const native = nativeRoster(readFileSync(path).subarray(0, 4 << 20)); // the run stops within its first MiB
    assert.equal(native.status, 2);
    assert.equal(await page.textContent('#roster-error'), native.errors.toString('utf8').trim());
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  browser.assertNoErrors();
});

test('sorting by a column, by mouse and keyboard; rows without results last and marked', async () => {
  const page = await openTeam();
  await setOptions(page, {});
  const roster = 'name,distance,time\nSlow,5km,30:00\nFast,5km,17:00\nNone,5km,\nMid,5km,22:30\nQuick,10km,33:00\n';
  await page.setInputFiles('#roster-file', { name: 'five.csv', mimeType: 'text/csv', buffer: Buffer.from(roster) });
  await answered(page);
  const names = () => page.$$eval('#team-table tbody tr', (rows) => rows.map((row) => row.cells[1].textContent));
  const tavoButton = page.locator('#team-table thead button', { hasText: 'TAVO' });
  await tavoButton.click();
  assert.deepEqual(await names(), ['Slow', 'Mid', 'Fast', 'Quick', 'None']);
  assert.equal(await page.getAttribute('#team-table thead th:has(button:text-is("TAVO"))', 'aria-sort'), 'ascending');
  await tavoButton.focus();
  await page.keyboard.press('Enter');
  assert.deepEqual(await names(), ['Quick', 'Fast', 'Mid', 'Slow', 'None']);
  assert.equal(await page.getAttribute('#team-table thead th:has(button:text-is("TAVO"))', 'aria-sort'), 'descending');
  await page.locator('#team-table thead button', { hasText: 'Row' }).click();
  assert.deepEqual(await names(), ['Slow', 'Fast', 'None', 'Mid', 'Quick']);
  assert.match(await page.textContent('#team-table tbody tr.no-results'), /No result: no time/);
  browser.assertNoErrors();
});

test('a long run: the progress bar moves with a count and time left, Stop ends it, the download is the rows answered', async () => {
  const page = await openTeam();
  await setOptions(page, { splits: true });
  const bytes = generatedRoster(400000, 11);
  await page.setInputFiles('#roster-file', { name: 'big.csv', mimeType: 'text/csv', buffer: bytes });
  await page.waitForFunction(() => Number(document.getElementById('progress').value) > 0.05, null, { timeout: 120000 });
  assert.match(await page.textContent('#progress-text'), /^[\d,]+ rows answered, \d+% read, about .* left$/);
  await page.click('#stop');
  await answered(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.answered), 'stopped');
  assert.match(await page.textContent('#summary'), /^Stopped after [1-9][\d,]* rows: the rows after them are not answered/);
  assert.equal(await page.isHidden('#run'), true);
  const partial = await downloaded(page);
  const native = nativeRoster(bytes, { splits: true }).out;
  assert.ok(partial.length > 0 && partial.length < native.length);
  assert.ok(native.subarray(0, partial.length).equals(partial), 'the rows answered before Stop are the first rows of tavo --csv');
  browser.assertNoErrors();
});

const TEAM_SAMPLE = HAND_MADE_ROSTERS[0].bytes.toString('utf8') + 'Eve,5km,,\nFay,5 km,19:30,marathon\nGus,half,1:29:50,\n"Ida ""Iron"" Ko",10km,38:40,half\n';

test('axe-core finds no violations in the team view, light and dark, desktop and phone; the pictures', async () => {
  const phone = await openBrowser({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  try {
    for (const [on, shot] of [[browser, 'web-team.png'], [phone, 'web-team-phone.png']]) {
      const page = await openTeam(on);
      for (const colorScheme of ['light', 'dark']) {
        await page.emulateMedia({ colorScheme });
        assert.deepEqual(await accessibilityViolations(page), [], `fresh, ${colorScheme}`);
      }
      await setOptions(page, { splits: true });
      await page.setInputFiles('#roster-file', { name: 'club.csv', mimeType: 'text/csv', buffer: Buffer.from(TEAM_SAMPLE) });
      await answered(page);
      await page.locator('#team-table thead button', { hasText: 'TAVO' }).click();
      for (const colorScheme of ['light', 'dark']) {
        await page.emulateMedia({ colorScheme });
        assert.deepEqual(await accessibilityViolations(page), [], `after a roster, ${colorScheme}`);
      }
      await page.setInputFiles('#roster-file', { name: 'bad.csv', mimeType: 'text/csv', buffer: Buffer.from('name,distance\nAnn,5km\n') });
      await answered(page);
      assert.deepEqual(await accessibilityViolations(page), [], 'after a bad file');
      await page.emulateMedia({ colorScheme: 'light' });
      await page.setInputFiles('#roster-file', { name: 'club.csv', mimeType: 'text/csv', buffer: Buffer.from(TEAM_SAMPLE) });
      await answered(page);
      // No sideways scrolling of the page itself: the table scrolls in its box.
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'the page scrolls sideways');
      await page.screenshot({ path: resolve(PROJECT_DIR, 'docs', shot), fullPage: true });
    }
    phone.assertNoErrors();
  } finally {
    await phone.close();
  }
  browser.assertNoErrors();
});

test('cards to print: one an athlete with results, named from the name column, several to an A4 page', async () => {
  const page = await openTeam();
  await setOptions(page, { splits: true });
  await page.setInputFiles('#roster-file', { name: 'club.csv', mimeType: 'text/csv', buffer: Buffer.from(TEAM_SAMPLE) });
  await answered(page);
  await page.evaluate(() => {
    window.print = () => {
      document.documentElement.dataset.printed = 'true';
    };
  });
  await page.click('#print-cards');
  await page.waitForFunction(() => document.documentElement.dataset.printed === 'true');
  assert.deepEqual(await page.$$eval('#cards .card h3', (titles) => titles.map((title) => title.textContent)),
    ['Ann Lee', 'Bob', 'Cid', 'Dee', 'Fay', 'Gus', 'Ida "Iron" Ko']);
  assert.match(await page.textContent('#cards .card'), /^Ann Lee5km in 20:00, target 10kmTAVO49\.8.*Easy \/km0:05:08.*strides 100m0:00:22\.1.*threshold 20min \(km\)4\.68/);
  await page.setViewportSize({ width: 794, height: 1123 }); // A4 at 96 dpi
  await page.emulateMedia({ media: 'print', colorScheme: 'light' });
  await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-team-cards.png'), fullPage: true });
  // Three rows of two cards to an A4 page: each card within a third of the
  // page's 277 mm, less the gap.
  const tallestMm = await page.$$eval('#cards .card', (all) => Math.max(...all.map((card) => card.getBoundingClientRect().height)) / 96 * 25.4);
  assert.ok(tallestMm <= 277 / 3 - 6, `a card is ${tallestMm} mm tall`);
  const pdf = await page.pdf({ format: 'A4', margin: { top: '10mm', bottom: '10mm', left: '10mm', right: '10mm' } });
  assert.equal((pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) ?? []).length, 2);
  await page.emulateMedia({ media: 'screen' });
  browser.assertNoErrors();
});

test('the roster is kept in the browser only when asked, and one button forgets it', async () => {
  const page = await openTeam();
  await setOptions(page, {});
  const databases = () => page.evaluate(async () => (await indexedDB.databases()).map((db) => db.name));
  const roster = HAND_MADE_ROSTERS[0];
  await page.setInputFiles('#roster-file', { name: 'club.csv', mimeType: 'text/csv', buffer: roster.bytes });
  await answered(page);
  assert.deepEqual(await databases(), [], 'nothing stored unless asked');
  await page.check('#keep-roster');
  await page.setInputFiles('#roster-file', { name: 'club.csv', mimeType: 'text/csv', buffer: roster.bytes });
  await answered(page);
  await page.reload();
  await page.waitForSelector('#open-kept', { state: 'visible' });
  await page.click('#open-kept');
  await assertAnswersAsNative(page, roster);
  await page.click('#forget-kept');
  await page.waitForFunction(async () => (await indexedDB.databases()).length === 0);
  assert.equal(await page.isHidden('#open-kept'), true);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  assert.equal(await page.isHidden('#open-kept'), true);
  browser.assertNoErrors();
});

test('offline: once opened, the team view reloads and answers a roster with the server gone; the runner\'s page stays its own', async () => {
  const own = await openBrowser({ acceptDownloads: true });
  try {
    const page = await openTeam(own);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
      }
    });
    // Both pages loaded once through the worker, the team view last.
    await page.goto(own.baseUrl);
    await page.goto(own.baseUrl + 'team.html');
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await new Promise((done) => own.server.close(done));
    own.server.closeAllConnections();
    await own.context.setOffline(true);
    await page.goto(own.baseUrl + 'team.html');
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const roster = HAND_MADE_ROSTERS[0];
    await setOptions(page, {});
    await page.setInputFiles('#roster-file', { name: 'club.csv', mimeType: 'text/csv', buffer: roster.bytes });
    await assertAnswersAsNative(page, roster);
    await page.goto(own.baseUrl + '?distance=10&distance_unit=km&minutes=40');
    assert.equal(await page.title(), 'TAVO Calculator');
    // Failed fetches of the network-first worker are expected offline.
    assert.deepEqual(own.errors.filter((error) => !error.includes('Failed to load resource')), []);
  } finally {
    await own.close();
  }
});
