// The page as a runner uses it: the fresh page, text it cannot take, the
// quick race choices, keyboard-only use, the link and copy buttons, an
// offline reload, dark and light schemes, a phone's width, and the
// screenshots shown in the README.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { dumps } from './support/answers.js';
import {
  calculateThroughFields,
  calculationCount,
  fieldTexts,
  openBrowser,
  openPage,
  shownAnswer,
} from './support/browser.js';
import { PROJECT_DIR, nativeAnswers } from './support/native.js';

const FIVE_K = { distance: '5', distance_unit: 'km', hours: '', minutes: '20', seconds: '', target: '10', target_unit: 'km' };
const FRESH = {
  stopped: false,
  warnings: [],
  index_line: 'Resultant TAVO',
  pace_per_mile: 'Pace per mile',
  pace_per_km: 'Pace per km',
  target_time: 'Target Finish Time',
  training_paces: ['Training Paces'],
  equivalents: ['Common Equivalents'],
};

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

const nativeAnswer = (request) => nativeAnswers([request])[0];
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const calculated = (page, count) =>
  page.waitForFunction((n) => Number(document.getElementById('results').dataset.calculations) >= n, count);

test('the fresh page: initial texts, both units in miles, the caret in the distance field, no chart', async () => {
  const page = await openPage(browser);
  assert.equal(await page.title(), 'TAVO Calculator');
  assert.equal(dumps(await shownAnswer(page)), dumps(FRESH));
  assert.deepEqual(await fieldTexts(page), { distance: '', hours: '', minutes: '', seconds: '', target: '' });
  assert.equal(await page.isChecked('input[name="distance_unit"][value="miles"]'), true);
  assert.equal(await page.isChecked('input[name="target_unit"][value="miles"]'), true);
  assert.equal(await focusedId(page), 'distance');
  assert.equal(await page.isHidden('#alerts'), true);
  assert.equal(await page.isHidden('#chart-figure'), true);
  // Every field has a label, and the results are announced politely.
  const unlabelled = await page.evaluate(() =>
    [...document.querySelectorAll('input')].filter((input) => input.labels.length === 0).map((input) => input.name),
  );
  assert.deepEqual(unlabelled, []);
  assert.equal(await page.getAttribute('#result-texts', 'aria-live'), 'polite');
  assert.equal(await page.getAttribute('#alerts', 'role'), 'alert');
  browser.assertNoErrors();
});

test('a stopped request keeps the previous results; its warnings stay until dismissed', async () => {
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  const first = dumps(await shownAnswer(page));
  assert.equal(first, nativeAnswer(FIVE_K));
  assert.equal(await page.isVisible('#chart-figure'), true);

  await calculateThroughFields(page, { ...FIVE_K, minutes: '' });
  const stopped = await shownAnswer(page);
  assert.deepEqual(stopped.warnings, ['Time cannot be zero.']);
  assert.equal(stopped.stopped, true);
  assert.equal(dumps({ ...stopped, stopped: false, warnings: [] }), first);
  assert.equal(await page.textContent('#status'), 'Stopped by a check: the results below are still those of the last calculation.');

  await page.click('#dismiss');
  assert.equal(await page.isHidden('#alerts'), true);
  assert.equal(await focusedId(page), 'distance');
  browser.assertNoErrors();
});

test('a character above U+00FF is refused with a message, and nothing else changes', async () => {
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  const before = dumps(await shownAnswer(page));
  const cases = [
    ['distance', '5 €', 'Distance holds “€”, which the calculator cannot read: use characters of U+0000 to U+00FF (Latin-1) only.'],
    ['minutes', '2\u{1F3C3}0', 'Minutes holds “\u{1F3C3}”, which the calculator cannot read: use characters of U+0000 to U+00FF (Latin-1) only.'],
    ['target', '\u0100', 'Target holds “\u0100”, which the calculator cannot read: use characters of U+0000 to U+00FF (Latin-1) only.'],
  ];
  for (const [field, text, message] of cases) {
    await calculateThroughFields(page, { ...FIVE_K, [field]: text });
    assert.deepEqual(await page.$$eval('#warnings li', (items) => items.map((item) => item.textContent)), [message]);
    const shown = await shownAnswer(page);
    assert.equal(dumps({ ...shown, stopped: false }), before);
  }
  // The whole Latin-1 range is taken: ÿ (U+00FF) is one byte like any other.
  await calculateThroughFields(page, { ...FIVE_K, seconds: '\u00ff' });
  assert.equal(dumps(await shownAnswer(page)), nativeAnswer({ ...FIVE_K, seconds: '\u00ff' }));
  browser.assertNoErrors();
});

test('quick race choices fill the distance field and its unit', async () => {
  const page = await openPage(browser);
  const choices = [
    ['1500 m', '1.5', 'km'],
    ['Mile', '1', 'miles'],
    ['5 km', '5', 'km'],
    ['8 km', '8', 'km'],
    ['10 km', '10', 'km'],
    ['15 km', '15', 'km'],
    ['Half', 'Half', 'km'],
    ['Marathon', 'Marathon', 'km'],
  ];
  for (const [name, distance, unit] of choices) {
    await page.getByRole('button', { name, exact: true }).click();
    assert.equal(await page.inputValue('#distance'), distance, name);
    assert.equal(await page.isChecked(`input[name="distance_unit"][value="${unit}"]`), true, name);
    assert.equal(await focusedId(page), 'hours', name);
  }
  await page.fill('#hours', '3');
  await page.click('#calculate');
  await calculated(page, 1);
  assert.equal(dumps(await shownAnswer(page)), nativeAnswer({ distance: 'Marathon', distance_unit: 'km', hours: '3' }));
  browser.assertNoErrors();
});

test('keyboard only: tab order, units by arrow keys, Enter calculates, Escape dismisses', async () => {
  const page = await openPage(browser);
  const keyboard = page.keyboard;
  const tabTo = async (id) => {
    for (let presses = 0; presses < 30; presses++) {
      if ((await focusedId(page)) === id) return;
      await keyboard.press('Tab');
    }
    assert.fail(`Tab never reached #${id}`);
  };
  // The caret starts in the distance field.
  await keyboard.type('5');
  await keyboard.press('Tab');
  await keyboard.press('ArrowDown'); // miles -> km
  await tabTo('minutes');
  await keyboard.type('20');
  await tabTo('target');
  await keyboard.type('10');
  await keyboard.press('Tab');
  await keyboard.press('ArrowDown');
  await keyboard.press('Tab');
  assert.equal(await focusedId(page), 'calculate');
  await keyboard.press('Enter');
  await calculated(page, 1);
  assert.equal(dumps(await shownAnswer(page)), nativeAnswer(FIVE_K));
  assert.equal(await focusedId(page), 'distance');

  // Enter in a field calculates; a warning is dismissed with Escape.
  await tabTo('minutes');
  await keyboard.press('Control+A');
  await keyboard.press('Delete');
  await keyboard.press('Enter');
  await calculated(page, 2);
  assert.deepEqual((await shownAnswer(page)).warnings, ['Time cannot be zero.']);
  await keyboard.press('Escape');
  assert.equal(await page.isHidden('#alerts'), true);
  assert.equal(await focusedId(page), 'distance');

  // A quick choice by keyboard, then Enter from the seconds field.
  await tabTo('quick-10');
  await keyboard.press('Enter');
  assert.equal(await focusedId(page), 'hours');
  await tabTo('seconds');
  await keyboard.type('2400');
  await keyboard.press('Enter');
  await calculated(page, 3);
  assert.equal(
    dumps(await shownAnswer(page)),
    nativeAnswer({ ...FIVE_K, distance: '10', minutes: '', seconds: '2400' }),
  );
  browser.assertNoErrors();
});

test('the link restores and recalculates a request; copy buttons copy the link and the results', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: browser.baseUrl });
  const request = {
    distance: ' 3.1&x=1#%?+\u00e9\u0000m',
    distance_unit: 'miles',
    hours: '',
    minutes: '18.5',
    seconds: '\t7',
    target: 'h',
    target_unit: 'km',
  };
  const page = await openPage(browser);
  await calculateThroughFields(page, request);
  const expected = dumps(await shownAnswer(page));
  assert.equal(expected, nativeAnswer(request));
  const link = await page.getAttribute('#link', 'href');
  assert.equal(link, page.url());

  await page.click('#copy-link');
  await page.waitForFunction(() => document.getElementById('copy-status').textContent === 'Link copied.');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  await page.click('#copy-results');
  await page.waitForFunction(() => document.getElementById('copy-status').textContent === 'Results copied.');
  const answer = JSON.parse(expected);
  const resultsText = [
    answer.index_line, answer.pace_per_mile, answer.pace_per_km, answer.target_time, '',
    ...answer.training_paces, '', ...answer.equivalents,
  ].join('\n');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), resultsText);

  const reopened = await browser.context.newPage();
  await reopened.goto(link);
  await calculated(reopened, 1);
  const { distance_unit, target_unit, ...texts } = request;
  assert.deepEqual(await fieldTexts(reopened), texts);
  assert.equal(await reopened.isChecked('input[name="target_unit"][value="km"]'), true);
  assert.equal(dumps(await shownAnswer(reopened)), expected);
  assert.equal(await focusedId(reopened), 'distance');
  await reopened.close();
  browser.assertNoErrors();
});

test('dark and light schemes, and a 360-pixel phone without sideways scrolling', async () => {
  const page = await openPage(browser, '?distance=m&hours=3&target=h');
  await calculated(page, 1);
  const colours = () =>
    page.evaluate(() => [getComputedStyle(document.body).backgroundColor, getComputedStyle(document.querySelector('pre')).color]);
  await page.emulateMedia({ colorScheme: 'light' });
  assert.deepEqual(await colours(), ['rgb(246, 248, 250)', 'rgb(27, 31, 36)']);
  await page.emulateMedia({ colorScheme: 'dark' });
  assert.deepEqual(await colours(), ['rgb(13, 17, 23)', 'rgb(230, 237, 243)']);
  await page.emulateMedia({ colorScheme: 'light' });

  await page.setViewportSize({ width: 360, height: 800 });
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
  await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-screenshot-phone.png'), fullPage: true });
  await page.setViewportSize({ width: 1100, height: 900 });
  await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-screenshot.png'), fullPage: true });
  browser.assertNoErrors();
});

test('offline: once opened, the page reloads and calculates with the server gone', async () => {
  const page = await openPage(browser);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
    }
  });
  await new Promise((done) => browser.server.close(done));
  browser.server.closeAllConnections();
  await browser.context.setOffline(true);
  const query = '?distance=10&distance_unit=km&minutes=40&target=h';
  await page.goto(browser.baseUrl + query);
  await calculated(page, 1);
  assert.equal(await calculationCount(page), 1);
  assert.equal(
    dumps(await shownAnswer(page)),
    nativeAnswer({ distance: '10', distance_unit: 'km', minutes: '40', target: 'h' }),
  );
  // Failed fetches of the network-first worker are expected offline; the
  // page itself raised nothing.
  assert.deepEqual(browser.errors.filter((error) => !error.includes('Failed to load resource')), []);
});
