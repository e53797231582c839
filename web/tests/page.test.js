// The page as a runner uses it: the fresh page, text it cannot take, the
// quick race and target choices, keyboard-only use, the link and copy
// buttons, units remembered, an offline reload, dark and light schemes, a
// phone with a touch screen, axe-core's accessibility rules, and the
// screenshots shown in the README.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { dumps } from './support/answers.js';
import {
  accessibilityViolations,
  calculateThroughFields,
  calculationCount,
  fieldTexts,
  openBrowser,
  openPage,
  shownAnswer,
} from './support/browser.js';
import { PROJECT_DIR, nativeAnswers } from './support/native.js';

const FIVE_K = { distance: '5', distance_unit: 'km', hours: '', minutes: '20', seconds: '', target: '10', target_unit: 'km' };
// The fresh page shows no result texts: the dialog's captions are not results.
const FRESH = {
  stopped: false,
  warnings: [],
  index_line: '',
  pace_per_mile: '',
  pace_per_km: '',
  target_time: '',
  training_paces: [],
  equivalents: [],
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

test('the fresh page: no results yet, both units in miles, the caret in the distance field, no chart', async () => {
  const page = await openPage(browser);
  assert.equal(await page.title(), 'TAVO Calculator');
  assert.equal(dumps(await shownAnswer(page)), dumps(FRESH));
  assert.deepEqual(await fieldTexts(page), { distance: '', hours: '', minutes: '', seconds: '', target: '' });
  assert.equal(await page.isChecked('input[name="distance_unit"][value="miles"]'), true);
  assert.equal(await page.isChecked('input[name="target_unit"][value="miles"]'), true);
  assert.equal(await focusedId(page), 'distance');
  assert.equal(await page.isHidden('#alerts'), true);
  assert.equal(await page.isHidden('#chart-figure'), true);
  assert.equal(await page.isHidden('#result-body'), true);
  assert.equal(await page.textContent('#fresh-note'), 'Type the distance and time of a race you have run, then press Calculate.');
  // Every field has a label, and the results are announced politely.
  const unlabelled = await page.evaluate(() =>
    [...document.querySelectorAll('input')].filter((input) => input.labels.length === 0).map((input) => input.name),
  );
  assert.deepEqual(unlabelled, []);
  assert.equal(await page.getAttribute('#result-summary', 'aria-live'), 'polite');
  assert.equal(await page.getAttribute('#alerts', 'role'), 'alert');
  browser.assertNoErrors();
});

test('a stopped request keeps the previous results, marked as such, and marks the field; warnings stay until dismissed', async () => {
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  const first = dumps(await shownAnswer(page));
  assert.equal(first, nativeAnswer(FIVE_K));
  assert.equal(await page.isVisible('#chart-figure'), true);
  assert.equal(await page.getAttribute('#results', 'data-state'), 'current');

  const cases = [
    [{ minutes: '' }, ['Time cannot be zero.'], ['hours', 'minutes', 'seconds'], 'time-error', '5 km in no time, target 10 km'],
    [{ distance: '1' }, ['Source distance must be at least 1500 m for best accuracy.'], ['distance'], 'distance-error',
      '1 km in 20:00, target 10 km'],
    [{ target: '51' }, ['Distances must be less than 50 km for best accuracy.'], ['target'], 'target-error',
      '5 km in 20:00, target 51 km'],
  ];
  for (const [change, warnings, marked, errorId, readAs] of cases) {
    await calculateThroughFields(page, { ...FIVE_K, ...change });
    const stopped = await shownAnswer(page);
    assert.deepEqual(stopped.warnings, warnings);
    assert.equal(stopped.stopped, true);
    assert.equal(dumps({ ...stopped, stopped: false, warnings: [] }), first);
    assert.equal(await page.getAttribute('#results', 'data-state'), 'previous');
    assert.equal(
      await page.textContent('#status'),
      `Stopped by a check (read as ${readAs}): the results below are those of the previous request, 5 km in 20:00, target 10 km.`,
    );
    assert.deepEqual(await page.$$eval('[aria-invalid="true"]', (fields) => fields.map((field) => field.id)), marked);
    assert.equal(await page.textContent(`#${errorId}`), warnings[0]);
  }

  await page.click('#dismiss');
  assert.equal(await page.isHidden('#alerts'), true);
  assert.equal(await focusedId(page), 'target');
  browser.assertNoErrors();
});

test('axe-core finds no violations: fresh, after a result, after a stopped request, light and dark', async () => {
  const page = await openPage(browser);
  const check = async (state) => {
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      assert.deepEqual(await accessibilityViolations(page), [], `${state}, ${colorScheme}`);
    }
  };
  await check('fresh page');
  await calculateThroughFields(page, FIVE_K);
  await page.click('#calculator-texts summary');
  await check('after a result');
  await calculateThroughFields(page, { ...FIVE_K, minutes: '' });
  await check('after a stopped request');
  await calculateThroughFields(page, { ...FIVE_K, distance: '5,5' });
  await check('after a refused text');
  await page.emulateMedia({ colorScheme: 'light' });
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
    assert.equal(await page.getAttribute(`#${field}`, 'aria-invalid'), 'true');
  }
  // The whole Latin-1 range is taken: ÿ (U+00FF) is one byte like any other.
  await calculateThroughFields(page, { ...FIVE_K, seconds: '\u00ff' });
  assert.equal(dumps(await shownAnswer(page)), nativeAnswer({ ...FIVE_K, seconds: '\u00ff' }));
  browser.assertNoErrors();
});

test('quick race and target choices fill the field and its unit', async () => {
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
  const races = page.getByRole('group', { name: 'Common races' });
  for (const [name, distance, unit] of choices) {
    await races.getByRole('button', { name, exact: true }).click();
    assert.equal(await page.inputValue('#distance'), distance, name);
    assert.equal(await page.isChecked(`input[name="distance_unit"][value="${unit}"]`), true, name);
    assert.equal(await focusedId(page), 'hours', name);
  }
  const targets = page.getByRole('group', { name: 'Common targets' });
  const targetChoices = [
    ['Mile', '1', 'miles'],
    ['5 km', '5', 'km'],
    ['10 km', '10', 'km'],
    ['Half', 'Half', 'km'],
    ['Marathon', 'Marathon', 'km'],
    ['None', '', 'km'],
  ];
  for (const [name, target, unit] of targetChoices) {
    await targets.getByRole('button', { name, exact: true }).click();
    assert.equal(await page.inputValue('#target'), target, name);
    assert.equal(await page.isChecked(`input[name="target_unit"][value="${unit}"]`), true, name);
    assert.equal(await focusedId(page), 'calculate', name);
  }
  await targets.getByRole('button', { name: 'Half', exact: true }).click();
  await page.fill('#hours', '3');
  await page.click('#calculate');
  await calculated(page, 1);
  assert.equal(
    dumps(await shownAnswer(page)),
    nativeAnswer({ distance: 'Marathon', distance_unit: 'km', hours: '3', target: 'Half', target_unit: 'km' }),
  );
  assert.equal(await page.textContent('#read-as'), 'Read as: the marathon in 3:00:00, target the half-marathon.');
  // The units chosen are remembered: forget them for the tests that follow.
  await page.evaluate(() => localStorage.clear());
  browser.assertNoErrors();
});

test('keyboard only: tab order, units by arrow keys, Enter calculates, Escape dismisses', async () => {
  const page = await openPage(browser);
  const keyboard = page.keyboard;
  const tabTo = async (id) => {
    for (let presses = 0; presses < 80; presses++) {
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
  await tabTo('calculate');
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
  assert.equal(await focusedId(page), 'hours');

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
    distance: ' 3.1 ',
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
  // Any text goes through the address as typed, even one the page then
  // refuses (the link beside the results stays theirs).
  const hostile = { ...request, distance: ' 3.1&x=1#%?+\u00e9\u0000m' };
  await calculateThroughFields(reopened, hostile);
  assert.equal(await reopened.getAttribute('#link', 'href'), link);
  await reopened.goto(reopened.url());
  await calculated(reopened, 1);
  assert.equal((await fieldTexts(reopened)).distance, hostile.distance);
  assert.equal(await reopened.getAttribute('#distance', 'aria-invalid'), 'true');
  await reopened.close();
  browser.assertNoErrors();
});

test('dark and light schemes, a 360-pixel width without sideways scrolling, and the desktop screenshots', async () => {
  const page = await openPage(browser, '?distance=10k&minutes=45%3A00&target=half');
  await calculated(page, 1);
  const colours = () =>
    page.evaluate(() => [getComputedStyle(document.body).backgroundColor, getComputedStyle(document.querySelector('tbody tr:not(.target-row) td')).color]);
  await page.emulateMedia({ colorScheme: 'light' });
  assert.deepEqual(await colours(), ['rgb(246, 248, 250)', 'rgb(27, 31, 36)']);
  await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-screenshot.png'), fullPage: true });
  await page.emulateMedia({ colorScheme: 'dark' });
  assert.deepEqual(await colours(), ['rgb(13, 17, 23)', 'rgb(230, 237, 243)']);
  await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-screenshot-dark.png'), fullPage: true });
  await page.emulateMedia({ colorScheme: 'light' });

  await page.setViewportSize({ width: 360, height: 800 });
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
  await page.setViewportSize({ width: 1100, height: 900 });
  browser.assertNoErrors();
});

test('units are remembered on this device; a link\'s units win', async () => {
  const page = await openPage(browser);
  await page.check('input[name="distance_unit"][value="km"]');
  await page.check('input[name="target_unit"][value="km"]');
  await openPage(browser);
  assert.equal(await page.isChecked('input[name="distance_unit"][value="km"]'), true);
  assert.equal(await page.isChecked('input[name="target_unit"][value="km"]'), true);
  await page.getByRole('button', { name: 'Mile', exact: true }).first().click();
  await openPage(browser);
  assert.equal(await page.isChecked('input[name="distance_unit"][value="miles"]'), true);
  await page.goto(browser.baseUrl + '?distance=5&distance_unit=km&minutes=20&target_unit=miles');
  await calculated(page, 1);
  assert.equal(await page.isChecked('input[name="target_unit"][value="miles"]'), true);
  await page.evaluate(() => localStorage.clear());
  browser.assertNoErrors();
});

test('a phone: Calculate closes the keyboard and brings the results into view; 44-pixel targets; the phone screenshots', async () => {
  const phone = await openBrowser({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  try {
    const page = await openPage(phone);
    assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
    await page.tap('#distance');
    await page.fill('#distance', '10k');
    await page.tap('#minutes');
    await page.fill('#minutes', '45:00');
    await page.tap('#target');
    await page.fill('#target', 'half');
    await page.tap('#calculate');
    await calculated(page, 1);
    // No text field has the focus, so no keyboard opens; the results are in view.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'results-heading');
    const { top, height } = await page.evaluate(() => ({ top: document.getElementById('results').getBoundingClientRect().top, height: innerHeight }));
    assert.ok(top >= -1 && top < height / 4, `results at ${top} of ${height}`);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390);

    // Every control a finger taps is at least 44 by 44 pixels (a radio or a check box by its label).
    const small = await page.evaluate(() =>
      [...document.querySelectorAll('button, input, select, summary, .units label, label.check, a')]
        .filter((node) => node.type !== 'radio' && node.type !== 'checkbox' && node.offsetParent !== null)
        .map((node) => [node.id || node.textContent.trim(), node.getBoundingClientRect()])
        .filter(([, box]) => box.width < 44 || box.height < 44)
        .map(([name, box]) => `${name} ${box.width}x${box.height}`),
    );
    assert.deepEqual(small, []);

    // The chart at a phone's width: its text at the page's size, the pace
    // axis with values, the paces marked, and a tap on a point shows its values.
    const chart = await page.evaluate(() => {
      const svg = document.getElementById('chart');
      const texts = (selector) => [...svg.querySelectorAll(selector)].map((node) => node.textContent);
      return {
        scale: svg.getBoundingClientRect().width / svg.viewBox.baseVal.width,
        smallestText: Math.min(...[...svg.querySelectorAll('text')].map((node) => parseFloat(getComputedStyle(node).fontSize))),
        ticks: texts('.tick'),
        marked: [...texts('.training-pace-text'), ...texts('.race-pace-text')],
        training: [...document.querySelectorAll('#training-table tbody tr')].map(
          (row) => `${row.querySelector('.pace-name').textContent} ${row.cells[1].textContent}`,
        ),
        race: document.getElementById('race-pace').textContent,
        target: texts('.target-label'),
      };
    });
    assert.ok(Math.abs(chart.scale - 1) < 0.01, `chart drawn at ${chart.scale} of its size`);
    assert.ok(chart.smallestText >= 13, `chart text ${chart.smallestText} px`);
    assert.ok(chart.ticks.length >= 3 && chart.ticks.every((tick) => /^\d+:[0-5]\d$/.test(tick)), chart.ticks.join(' '));
    assert.deepEqual(chart.marked.sort(), [...chart.training, 'Race 7:14.5'].sort());
    assert.equal(chart.race, 'Your race: 7:14.5 per mile, 4:30.0 per km.');
    assert.deepEqual(chart.target, ['1:39:44']);
    await page.locator('#chart g.point').nth(2).tap();
    const fiveK = await page.$$eval('#races-table tbody tr', (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)).find((cells) => cells[0] === '5 km'),
    );
    assert.equal(await page.textContent('#chart-value'), `5 km: ${fiveK[1]}, ${fiveK[2]} per mile, ${fiveK[3]} per km`);

    await page.emulateMedia({ colorScheme: 'light' });
    await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-screenshot-phone.png'), fullPage: true });
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.screenshot({ path: resolve(PROJECT_DIR, 'docs/web-screenshot-phone-dark.png'), fullPage: true });

    // A stopped request on a phone: the warning comes into view, the field is marked.
    await page.tap('#minutes');
    await page.fill('#minutes', '');
    await page.tap('#calculate');
    await calculated(page, 2);
    assert.deepEqual(await page.$$eval('#warnings li', (items) => items.map((item) => item.textContent)), ['Time cannot be zero.']);
    assert.equal(await page.getAttribute('#minutes', 'aria-invalid'), 'true');
    const alertTop = await page.evaluate(() => document.getElementById('alerts').getBoundingClientRect().top);
    assert.ok(alertTop >= 0 && alertTop < 844, `alert at ${alertTop}`);
    phone.assertNoErrors();
  } finally {
    await phone.close();
  }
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
