// The page's budget, measured (a benchmark, not a test: it prints figures).
//
// - size: every file of the built site together, before compression
//   (goal: at most 192 KiB) and each gzipped (goal: at most 96 KiB);
// - first result: from navigation to the first result on show, opening a
//   request link in a fresh profile with nothing cached, and again from the
//   offline worker's cache on a reload; medians of 15 each;
//   (goal: at most 300 ms);
// - calculation: from a click on Calculate to the results written into the
//   page and laid out, median of 200 clicks (goal: at most 10 ms); and the
//   main thread's CPU time in the task of each click, from Chromium's trace
//   (median of 100 more): a figure that a busy machine does not inflate, to
//   compare changes by where the clock's figure moves with the load.
// Usage: node web/bench/budget.js (after scripts/build-web.sh; or run
// scripts/bench-web.sh).
import { readFile, readdir } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { resolve } from 'node:path';

import { openBrowser } from '../tests/support/browser.js';
import { SITE_DIR } from '../tests/support/native.js';

// Raised from 128 and 64 KiB when the page took in a course's reading,
// profile and band, and race day's heat.
const SIZE_BUDGET_BYTES = 192 * 1024;
const GZIP_BUDGET_BYTES = 96 * 1024;
const FIRST_RESULT_BUDGET_MS = 300;
const CALCULATION_BUDGET_MS = 10;
const LOADS = 15;
const CLICKS = 200;
const CPU_CLICKS = 100;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};

async function siteSize() {
  const files = await readdir(SITE_DIR);
  const sizes = await Promise.all(
    files.map(async (file) => {
      const bytes = await readFile(resolve(SITE_DIR, file));
      return [file, bytes.length, gzipSync(bytes, { level: 9 }).length];
    }),
  );
  return sizes.sort((a, b) => b[1] - a[1]);
}

async function firstResultMs() {
  const cold = [];
  const warm = [];
  const link = '?distance=5&distance_unit=km&minutes=20&target=10&target_unit=km';
  // The moment the first result was written, on the page's own clock,
  // which starts at navigation.
  const firstResult = async (page) => {
    await page.waitForFunction(() => document.getElementById('results').dataset.calculations === '1');
    return page.evaluate(() => performance.getEntriesByName('first-result')[0].startTime);
  };
  for (let load = 0; load < LOADS; load++) {
    const browser = await openBrowser();
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    await page.goto(browser.baseUrl + link);
    cold.push(await firstResult(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.goto(browser.baseUrl + link);
    warm.push(await firstResult(page));
    browser.assertNoErrors();
    await browser.close();
  }
  return { cold, warm };
}

// One click on Calculate, as a runner's: resolves with the milliseconds from
// the click to the results written and laid out.
const clickAndWait = (page) =>
  page.evaluate(
    () =>
      new Promise((done) => {
        const results = document.getElementById('results');
        const before = results.dataset.calculations;
        let started = 0;
        const observer = new MutationObserver(() => {
          if (results.dataset.calculations === before) return;
          observer.disconnect();
          void document.body.offsetHeight; // lay the page out
          done(performance.now() - started);
        });
        observer.observe(results, { attributes: true });
        started = performance.now();
        document.getElementById('calculate').click();
      }),
  );

// The main thread's CPU time (thread time) of each click's task, from a
// trace of `clicks` clicks.
async function calculationCpuMs(page, clicks) {
  const cdp = await page.context().newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline,toplevel',
    transferMode: 'ReportEvents',
  });
  for (let click = 0; click < clicks; click++) {
    await page.fill('#minutes', String(15 + (click % 40) * 0.5));
    await clickAndWait(page);
  }
  await cdp.send('Tracing.end');
  await complete;
  await cdp.detach();
  const tasks = events.filter((event) => event.name === 'RunTask' && event.ph === 'X' && event.tdur !== undefined);
  return events
    .filter((event) => event.name === 'EventDispatch' && event.args?.data?.type === 'click')
    .map((click) =>
      tasks.find((task) => task.pid === click.pid && task.tid === click.tid && task.ts <= click.ts && click.ts <= task.ts + task.dur),
    )
    .filter(Boolean)
    .map((task) => task.tdur / 1000);
}

async function calculationMs() {
  const browser = await openBrowser();
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  await page.goto(browser.baseUrl);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.fill('#distance', '5');
  await page.check('input[name="distance_unit"][value="km"]');
  await page.fill('#target', '10');
  const times = [];
  for (let click = 0; click < CLICKS; click++) {
    await page.fill('#minutes', String(15 + (click % 40) * 0.5));
    times.push(await clickAndWait(page));
  }
  const cpu = await calculationCpuMs(page, CPU_CLICKS);
  browser.assertNoErrors();
  await browser.close();
  return { times, cpu };
}

const sizes = await siteSize();
const total = sizes.reduce((sum, [, size]) => sum + size, 0);
const gzipped = sizes.reduce((sum, [, , size]) => sum + size, 0);
const verdict = (within) => (within ? '(within budget)' : '(OVER BUDGET)');
console.log(`site files (${SITE_DIR}), bytes and gzipped:`);
for (const [file, size, gzipSize] of sizes) console.log(`  ${String(size).padStart(7)}  ${String(gzipSize).padStart(7)}  ${file}`);
console.log(`size: ${total} bytes = ${(total / 1024).toFixed(1)} KiB of ${SIZE_BUDGET_BYTES / 1024} KiB ${verdict(total <= SIZE_BUDGET_BYTES)}`);
console.log(`gzipped: ${gzipped} bytes = ${(gzipped / 1024).toFixed(1)} KiB of ${GZIP_BUDGET_BYTES / 1024} KiB ${verdict(gzipped <= GZIP_BUDGET_BYTES)}`);
const { cold, warm } = await firstResultMs();
const spread = (times) => `(min ${Math.min(...times).toFixed(1)}, max ${Math.max(...times).toFixed(1)})`;
const firstWithin = median(cold) <= FIRST_RESULT_BUDGET_MS && median(warm) <= FIRST_RESULT_BUDGET_MS;
console.log(`first result from navigation, fresh profile: median ${median(cold).toFixed(1)} ms over ${LOADS} loads ${spread(cold)}`);
console.log(`first result from navigation, reload:        median ${median(warm).toFixed(1)} ms over ${LOADS} loads ${spread(warm)}`);
console.log(`first result: goal ${FIRST_RESULT_BUDGET_MS} ms ${verdict(firstWithin)}`);
const { times: clicks, cpu } = await calculationMs();
const clickWithin = median(clicks) <= CALCULATION_BUDGET_MS;
console.log(`calculation per click: median ${median(clicks).toFixed(2)} ms over ${CLICKS} clicks ${spread(clicks)}, goal ${CALCULATION_BUDGET_MS} ms ${verdict(clickWithin)}`);
console.log(`the same, the main thread's CPU time in the click's task: median ${median(cpu).toFixed(2)} ms over ${cpu.length} clicks ${spread(cpu)}`);
process.exitCode = total <= SIZE_BUDGET_BYTES && gzipped <= GZIP_BUDGET_BYTES && firstWithin && clickWithin ? 0 : 1;
