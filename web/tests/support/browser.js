// The built page in headless Chromium, served on 127.0.0.1, worked through
// its real fields and buttons; and the page's answer read back off the
// screen in the batch schema.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { chromium } from 'playwright-core';

import { startServer } from '../../serve.js';
import { SITE_DIR } from './native.js';

const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// A browser with a fresh profile of its own and a server for the site.
// Every page error and console error is recorded; `assertNoErrors` fails on any.
// `contextOptions` go to the browser context (a phone's viewport and touch).
export async function openBrowser(contextOptions = {}) {
  const server = await startServer(SITE_DIR);
  const baseUrl = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(join(tmpdir(), 'tavo-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TAVO_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_ARGS,
    viewport: { width: 1100, height: 900 },
    ...contextOptions,
  });
  // A Content-Security-Policy violation is reported as a console error.
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) =>
      console.error(`CSP violation: ${event.violatedDirective} blocked ${event.blockedURI || 'inline'}`),
    );
  });
  const errors = [];
  const watch = (page) => {
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
    });
  };
  context.pages().forEach(watch);
  context.on('page', watch);
  return {
    context,
    baseUrl,
    server,
    errors,
    assertNoErrors() {
      assert.deepEqual(errors, []);
    },
    async close() {
      await context.close();
      await new Promise((done) => server.close(done));
      await rm(profile, { recursive: true, force: true });
    },
  };
}

const AXE_SOURCE = readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Runs axe-core on the page as it is (both colour schemes are checked by
// the caller); returns its violations as "rule: target" lines.
export async function accessibilityViolations(page) {
  // Evaluated through the debugging protocol: the page's own policy, which
  // allows no inline script, does not apply to it.
  await page.evaluate(await AXE_SOURCE);
  return page.evaluate(async () => {
    const result = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.flatMap((violation) =>
      violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')} (${node.failureSummary?.split('\n').slice(1).join(' ')})`),
    );
  });
}

// Opens the page (with `query`, a request link's query string) and waits
// until the calculator module is loaded.
export async function openPage(browser, query = '') {
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  await page.goto(browser.baseUrl + query);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

export const calculationCount = (page) => page.evaluate(() => Number(document.getElementById('results').dataset.calculations));

// Types a batch request into the fields and presses Calculate (or Enter in
// the field named by `enterIn`); waits for the calculation to finish.
export async function calculateThroughFields(page, request, { enterIn } = {}) {
  for (const field of ['distance', 'hours', 'minutes', 'seconds', 'target']) {
    await page.fill(`#${field}`, request[field] ?? '');
  }
  for (const key of ['distance_unit', 'target_unit']) {
    await page.check(`input[name="${key}"][value="${request[key] === 'km' ? 'km' : 'miles'}"]`);
  }
  const before = await calculationCount(page);
  if (enterIn) await page.press(`#${enterIn}`, 'Enter');
  else await page.click('#calculate');
  await page.waitForFunction((count) => Number(document.getElementById('results').dataset.calculations) > count, before);
}

// What the page shows, in the batch schema: whether the last request was
// stopped, the warnings on show, the result texts and every list line.
export function shownAnswer(page) {
  return page.evaluate(() => {
    const lines = (id) => [...document.querySelectorAll(`#${id} .line`)].map((span) => span.textContent);
    const text = (id) => document.getElementById(id)?.textContent ?? '';
    const alertsShown = !document.getElementById('alerts').hidden;
    return {
      stopped: text('status').startsWith('Stopped'),
      warnings: alertsShown ? [...document.querySelectorAll('#warnings li.warning')].map((item) => item.textContent) : [],
      index_line: text('index_line'),
      pace_per_mile: text('pace_per_mile'),
      pace_per_km: text('pace_per_km'),
      target_time: text('target_time'),
      training_paces: lines('training_paces'),
      equivalents: lines('equivalents'),
    };
  });
}

// The same field texts as the request holds, read back from the fields.
export function fieldTexts(page) {
  return page.evaluate(() =>
    Object.fromEntries(
      ['distance', 'hours', 'minutes', 'seconds', 'target'].map((id) => [id, document.getElementById(id).value]),
    ),
  );
}
