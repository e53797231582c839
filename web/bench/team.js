// The team view on a large roster, measured (a benchmark, not a test: it
// prints figures): a 100,000-row roster answered in the page (from the file
// chosen to the last row answered, the download ready) against `tavo --csv`
// on the same file and machine (goal: at most 3 times as long), and the
// longest task on the page's main thread while it runs (goal: at most 50
// ms), from Chromium's long-task entries (tasks over 50 ms; none: under
// 50 ms). Medians of RUNS runs each.
// Usage: node web/bench/team.js (after scripts/build-web.sh and a native
// build; or run scripts/bench-web.sh).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { openBrowser } from '../tests/support/browser.js';
import { NATIVE_TAVO } from '../tests/support/native.js';
import { generatedRoster } from '../tests/support/rosters.js';

const ROWS = 100000;
const RUNS = 3;
const RATIO_GOAL = 3;
const LONGEST_TASK_GOAL_MS = 50;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = mkdtempSync(join(tmpdir(), 'tavo-team-bench-'));
const path = join(folder, 'roster-100k.csv');
const roster = generatedRoster(ROWS, 5);
writeFileSync(path, roster);

const nativeMs = [];
for (let run = 0; run < RUNS; run++) {
  const started = process.hrtime.bigint();
  const answer = spawnSync(NATIVE_TAVO, ['--csv', path], { maxBuffer: 1 << 30 });
  nativeMs.push(Number(process.hrtime.bigint() - started) / 1e6);
  if (answer.status > 1) throw new Error(answer.stderr.toString());
}

const browser = await openBrowser();
const pageMs = [];
const longestMs = [];
for (let run = 0; run < RUNS; run++) {
  const page = await browser.context.newPage();
  await page.goto(browser.baseUrl + 'team.html');
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.evaluate(() => {
    globalThis.longTasks = [];
    new PerformanceObserver((list) => globalThis.longTasks.push(...list.getEntries().map((entry) => entry.duration))).observe({ type: 'longtask' });
  });
  const started = await page.evaluate(() => performance.now());
  await page.setInputFiles('#roster-file', path);
  await page.waitForFunction(() => ['0', '1', '2'].includes(document.documentElement.dataset.answered), null, { timeout: 600000, polling: 10 });
  const { ended, tasks } = await page.evaluate(() => ({ ended: performance.now(), tasks: globalThis.longTasks }));
  pageMs.push(ended - started);
  longestMs.push(tasks.length === 0 ? 0 : Math.max(...tasks));
  await page.close();
}
browser.assertNoErrors();
await browser.close();
rmSync(folder, { recursive: true, force: true });

const ratio = median(pageMs) / median(nativeMs);
const longest = Math.max(...longestMs);
console.log(`roster of ${ROWS} rows (${(roster.length / 1e6).toFixed(1)} MB): tavo --csv median ${median(nativeMs).toFixed(0)} ms, the page median ${median(pageMs).toFixed(0)} ms over ${RUNS} runs`);
console.log(`the page takes ${ratio.toFixed(2)} times tavo --csv's time, goal ${RATIO_GOAL} ${ratio <= RATIO_GOAL ? '(within goal)' : '(OVER GOAL)'}`);
console.log(`longest main-thread task while it runs: ${longest === 0 ? 'none over 50 ms' : `${longest.toFixed(0)} ms`}, goal ${LONGEST_TASK_GOAL_MS} ms ${longest <= LONGEST_TASK_GOAL_MS ? '(within goal)' : '(OVER GOAL)'}`);
process.exitCode = ratio <= RATIO_GOAL && longest <= LONGEST_TASK_GOAL_MS ? 0 : 1;
