// The page as a runner new to it tries it: links typed or shared by hand,
// how a time is said back, texts with characters that do not show, race day
// after a request that was not calculated, the copy buttons after an edit,
// a module that fails to load, a pasted page of text, the narrowest phone,
// and what a screen reader hears.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { calculateThroughFields, calculationCount, openBrowser, openPage } from './support/browser.js';

const FIVE_K = { distance: '5', distance_unit: 'km', minutes: '20', target: '10', target_unit: 'km' };
const KNOWN_KEYS = 'distance, hours, minutes, seconds, target, distance_unit, target_unit';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

const calculated = (page, count) =>
  page.waitForFunction((n) => Number(document.getElementById('results').dataset.calculations) >= n, count);
const alertTexts = (page) =>
  page.evaluate(() =>
    document.getElementById('alerts').hidden ? [] : [...document.querySelectorAll('#warnings li')].map((item) => item.textContent),
  );
const markedFields = (page) => page.$$eval('[aria-invalid="true"]', (fields) => fields.map((field) => field.id));
const raceDayUpdates = (page) => page.evaluate(() => Number(document.getElementById('race-day').dataset.updates ?? 0));
const bandLines = (page) => page.$$eval('#band .line', (spans) => spans.map((span) => span.textContent));

test('a link: its units or the saved ones, never saving its own; a unit, a key twice, a key unknown: said, nothing calculated', async () => {
  const KM = { distance_unit: 'km', target_unit: 'km' };
  const MILES = { distance_unit: 'miles', target_unit: 'miles' };
  const cases = [
    // saved units (null: none), the link's query, the units then chosen,
    // and how it was read or what was said about it (with the fields marked).
    [KM, '?distance=10&minutes=40', KM, { readAs: '10 km in 40:00' }],
    [null, '?distance=10&minutes=40', MILES, { readAs: '10 miles in 40:00' }],
    [MILES, '?distance=10&distance_unit=KM&minutes=40', { distance_unit: 'km', target_unit: 'miles' }, { readAs: '10 km in 40:00' }],
    [KM, '?distance=10&distance_unit=miles&minutes=40&target=5&target_unit=Miles', MILES,
      { readAs: '10 miles in 40:00, target 5 miles' }],
    // An empty unit names none: the saved one.
    [KM, '?distance=10&distance_unit=&minutes=40', KM, { readAs: '10 km in 40:00' }],
    [KM, '?distance=10&distance_unit=kms&minutes=40', KM,
      { alerts: ['The link\'s distance_unit is "kms", not a unit: give km or miles.'], marked: ['distance'] }],
    [MILES, '?distance=10&target=5&target_unit=k%20m&minutes=40', MILES,
      { alerts: ['The link\'s target_unit is "k m", not a unit: give km or miles.'], marked: ['target'] }],
    [KM, '?distance=10&minutes=40&minutes=45', KM,
      { alerts: ['The link gives minutes 2 times ("40", "45"): give it once.'], marked: ['minutes'], minutes: '' }],
    [KM, '?distance=10&distance_unit=km&minutes=40&distance_unit=miles', KM,
      { alerts: ['The link gives distance_unit 2 times ("km", "miles"): give it once.'], marked: ['distance'] }],
    [KM, '?distance=10&minutes=40&utm_source=mail&Minutes=41', KM,
      { alerts: [`The link holds "utm_source", "Minutes", which the page does not read: its keys are ${KNOWN_KEYS}.`], marked: [] }],
    // A link the page refuses to calculate saves nothing either.
    [KM, '?distance=5%2C5&distance_unit=miles&minutes=20', { distance_unit: 'miles', target_unit: 'km' },
      { alerts: ['Distance: cannot read "5,5". Use a point for decimals, as in 5.5.'], marked: ['distance'] }],
  ];
  const page = await openPage(browser);
  for (const [saved, query, units, expected] of cases) {
    await page.evaluate((units) => {
      localStorage.clear();
      if (units) localStorage.setItem('tavo-units', JSON.stringify(units));
    }, saved);
    const savedBefore = await page.evaluate(() => localStorage.getItem('tavo-units'));
    await page.goto(browser.baseUrl + query);
    await calculated(page, 1);
    const label = `${JSON.stringify(saved)} ${query}`;
    for (const [key, unit] of Object.entries(units)) {
      assert.equal(await page.isChecked(`input[name="${key}"][value="${unit}"]`), true, `${label}: ${key}`);
    }
    if (expected.readAs) {
      assert.equal(await page.textContent('#read-as'), `Read as: ${expected.readAs}.`, label);
      assert.deepEqual(await alertTexts(page), [], label);
      assert.equal(await page.getAttribute('#results', 'data-state'), 'current', label);
    } else {
      assert.deepEqual(await alertTexts(page), expected.alerts, label);
      assert.deepEqual(await markedFields(page), expected.marked, label);
      assert.equal(await page.textContent('#status'), 'Not calculated: nothing has been calculated yet.', label);
      assert.equal(await page.inputValue('#distance'), query.includes('5%2C5') ? '5,5' : '10', label);
      if ('minutes' in expected) assert.equal(await page.inputValue('#minutes'), expected.minutes, label);
    }
    assert.equal(await page.evaluate(() => localStorage.getItem('tavo-units')), savedBefore, `${label}: units saved`);
  }
  // Units the runner chooses are still saved.
  await page.check('input[name="distance_unit"][value="km"]');
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('tavo-units'))).distance_unit, 'km');
  await page.evaluate(() => localStorage.clear());
  browser.assertNoErrors();
});

test('how a time is said back: once, as the results write times, what was typed beside it where that rounds it', async () => {
  const cases = [
    [{ distance: 'mile', minutes: '5:59.4' }, '1 mile in 5:59.4'],
    [{ distance: '10', distance_unit: 'km', hours: '1:05:03.5' }, '10 km in 1:05:04 (typed 1:05:03.5)'],
    [{ distance: 'mile', minutes: '8', seconds: '17.86' }, '1 mile in 8:17.9 (typed 8 min 17.86 s)'],
    [{ distance: 'marathon', seconds: '2.109e+04' }, 'the marathon in 5:51:30'],
    [{ distance: '5', distance_unit: 'km', minutes: '20', seconds: '00' }, '5 km in 20:00'],
    [{ distance: '5', distance_unit: 'km', minutes: '19', seconds: '75' }, '5 km in 20:15'],
    [{ distance: 'half', hours: '1.5' }, 'the half-marathon in 1:30:00'],
    [{ distance: '5', distance_unit: 'km', seconds: '1200.5' }, '5 km in 20:00 (typed 1200.5 s)'],
    [{ distance: '5', distance_unit: 'km', minutes: '20.000000000000000000000000001' }, '5 km in 20:00'],
    // A long number is cut: the clock says the time.
    [{ distance: '5', distance_unit: 'km', minutes: '19.9876543210987654321098765432109876543210' },
      '5 km in 19:59 (typed 19.9876543210987654321098765432109876...)'],
  ];
  const page = await openPage(browser);
  for (const [typed, readAs] of cases) {
    await calculateThroughFields(page, typed);
    assert.equal(await page.textContent('#read-as'), `Read as: ${readAs}.`, JSON.stringify(typed));
  }
  browser.assertNoErrors();
});

test('characters that do not show are named so they do: bytes escaped, others by code point, never turning the message around', async () => {
  const NUMBER_HELP = 'Type a number (in the unit chosen beside it), a number with its unit (10k, 10 km, 3.1 mi) or a race (mile, half, marathon).';
  const LATIN_1_ONLY = 'which the calculator cannot read: use characters of U+0000 to U+00FF (Latin-1) only.';
  const cases = [
    ['distance', '\u00805', 'distance-error', `Distance: cannot read "\\x805". ${NUMBER_HELP}`],
    ['distance', '\u00a05', 'distance-error', `Distance: cannot read "\\xa05". ${NUMBER_HELP}`],
    ['minutes', '2\u00ad0', 'time-error', 'Minutes: cannot read "2\\xad0". Type a number, or the whole time as 45:00, 1:39:44 or 45 min.'],
    ['target', '\u009b31m', 'target-error', `Target: cannot read "\\x9b31m". ${NUMBER_HELP}`],
    ['distance', '5\u202e', 'distance-error', `Distance holds U+202E, ${LATIN_1_ONLY}`],
    ['target', '\u2067h', 'target-error', `Target holds U+2067, ${LATIN_1_ONLY}`],
    ['minutes', '2\u200b0', 'time-error', `Minutes holds U+200B, ${LATIN_1_ONLY}`],
    ['seconds', '\u3000', 'time-error', `Seconds holds U+3000, ${LATIN_1_ONLY}`],
    ['distance', '5\u0301', 'distance-error', `Distance holds U+0301, ${LATIN_1_ONLY}`],
    // A character that shows is quoted as itself.
    ['distance', '5 €', 'distance-error', `Distance holds “€”, ${LATIN_1_ONLY}`],
  ];
  const page = await openPage(browser);
  for (const [field, text, errorId, message] of cases) {
    await calculateThroughFields(page, { ...FIVE_K, [field]: text });
    assert.equal(await page.textContent(`#${errorId}`), message, JSON.stringify(text));
    assert.deepEqual(await alertTexts(page), [message], JSON.stringify(text));
  }
  // Laid out left to right: the field's name comes first on the line.
  await calculateThroughFields(page, { ...FIVE_K, distance: '5\u202e' });
  const [name, rest] = await page.evaluate(() => {
    const text = document.getElementById('distance-error').firstChild;
    const box = (start, end) => {
      const range = document.createRange();
      range.setStart(text, start);
      range.setEnd(text, end);
      return range.getBoundingClientRect().left;
    };
    return [box(0, 8), box(9, 14)];
  });
  assert.ok(name < rest, `"Distance" at ${name}, "holds" at ${rest}`);
  // Race day's options name such a character the same way.
  await calculateThroughFields(page, FIVE_K);
  await page.fill('#goal', '40:00\u202e');
  await page.click('#update-race-day');
  await page.waitForFunction(() => !document.getElementById('race-day-problem').hidden);
  assert.equal(await page.textContent('#race-day-problem'), 'The goal holds U+202E, which the calculator cannot read.');
  await page.fill('#goal', '');
  browser.assertNoErrors();
});

test('race day after a refused or a stopped request: marked as the previous request\'s, as the results are, until the next result', async () => {
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  await page.waitForFunction(() => Number(document.getElementById('race-day').dataset.updates ?? 0) >= 1);
  const band = await bandLines(page);
  assert.equal(await page.getAttribute('#race-day', 'data-state'), 'current');
  assert.equal(await page.isHidden('#race-day-status'), true);
  const cases = [
    [{ minutes: '' }, 'Stopped by a check (read as 5 km in no time, target 10 km)'],
    [{ distance: '5,5' }, 'Not calculated'],
    [{ minutes: '20\u0100' }, 'Not calculated'],
  ];
  for (const [change, why] of cases) {
    const updates = await raceDayUpdates(page);
    await calculateThroughFields(page, { ...FIVE_K, ...change });
    const label = JSON.stringify(change);
    assert.equal(await page.getAttribute('#results', 'data-state'), 'previous', label);
    assert.equal(await page.getAttribute('#race-day', 'data-state'), 'previous', label);
    assert.equal(
      await page.textContent('#race-day-status'),
      `${why}: the band, session splits and distances below are for the previous request, 5 km in 20:00, target 10 km.`,
      label,
    );
    assert.equal(await page.isVisible('#race-day-status'), true, label);
    assert.deepEqual(await bandLines(page), band, label);
    assert.equal(await raceDayUpdates(page), updates, label);
  }
  // Greyed as the results are: its text in the muted colour.
  const [muted, bandColour] = await page.evaluate(() => [
    getComputedStyle(document.querySelector('#results #result-body')).color,
    getComputedStyle(document.getElementById('band')).color,
  ]);
  assert.equal(bandColour, muted);
  const updates = await raceDayUpdates(page);
  await calculateThroughFields(page, { ...FIVE_K, minutes: '21' });
  await page.waitForFunction((n) => Number(document.getElementById('race-day').dataset.updates) > n, updates);
  assert.equal(await page.getAttribute('#race-day', 'data-state'), 'current');
  assert.equal(await page.isHidden('#race-day-status'), true);
  assert.notDeepEqual(await bandLines(page), band);
  browser.assertNoErrors();
});

test('race day is announced in one short line, not read out row by row', async () => {
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  await page.waitForFunction(() => document.getElementById('race-day-news').textContent === 'Pace band updated.');
  const live = await page.evaluate(() =>
    [...document.querySelectorAll('#race-day [aria-live], #race-day [role="status"], #race-day [role="alert"]')].map(
      (node) => `${node.id} ${node.textContent.split('\n').length}`,
    ),
  );
  // The news line, the two problem lines (empty until a problem) and the
  // course profile's value line: none holds the band.
  assert.deepEqual(live.sort(), ['course-error 1', 'course-value 1', 'race-day-news 1', 'race-day-problem 1']);
  assert.equal(await page.getAttribute('.race-day-texts', 'aria-live'), null);
  browser.assertNoErrors();
});

test('the link and Copy link are the results on show, as Copy results is, whatever the fields hold since', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: browser.baseUrl });
  const page = await openPage(browser);
  await calculateThroughFields(page, FIVE_K);
  const link = await page.getAttribute('#link', 'href');
  assert.equal(link, page.url());
  const copied = async (button, what) => {
    await page.evaluate(() => {
      document.getElementById('copy-status').textContent = '';
    });
    await page.click(button);
    await page.waitForFunction((text) => document.getElementById('copy-status').textContent === text, `${what} copied.`);
    return page.evaluate(() => navigator.clipboard.readText());
  };
  const results = await copied('#copy-results', 'Results');
  assert.match(results, /^TAVO = 49\.8\n/);
  // Edited, not calculated; then a request stopped by a check; then one refused.
  for (const change of [{ distance: '10' }, { minutes: '' }, { distance: '5,5' }]) {
    if (change.distance === '10') await page.fill('#distance', '10');
    else await calculateThroughFields(page, { ...FIVE_K, ...change });
    const label = JSON.stringify(change);
    assert.equal(await copied('#copy-link', 'Link'), link, label);
    assert.equal(await page.getAttribute('#link', 'href'), link, label);
    assert.equal(await copied('#copy-results', 'Results'), results, label);
  }
  browser.assertNoErrors();
});

test('a module that fails to load: Calculate says so again each time, and calculates once it loads', async () => {
  const own = await openBrowser({ serviceWorkers: 'block' });
  try {
    let failing = true;
    await own.context.route('**/tavo_core.wasm', (route) => (failing ? route.abort('failed') : route.continue()));
    const page = own.context.pages()[0] ?? (await own.context.newPage());
    await page.goto(own.baseUrl);
    const failed = () => page.waitForFunction(() => /could not be loaded/.test(document.getElementById('warnings').textContent));
    await failed();
    for (let press = 0; press < 2; press++) {
      await page.click('#dismiss');
      assert.equal(await page.isHidden('#alerts'), true);
      await page.click('#calculate');
      await failed();
      const [message] = await alertTexts(page);
      assert.match(message, /^The calculator could not be loaded \(.+\)\. Press Calculate to try again, or reload the page\.$/);
    }
    failing = false;
    await calculateThroughFields(page, FIVE_K);
    assert.equal(await page.textContent('#index-text'), 'TAVO = 49.8');
    assert.deepEqual(await alertTexts(page), []);
    assert.equal(await calculationCount(page), 1);
    // What the browser and the module's loader log of the failed fetches;
    // the page itself raised nothing.
    const unexpected = own.errors.filter(
      (error) => !/Failed to load resource|wasm streaming compile failed|falling back to ArrayBuffer|failed to asynchronously prepare wasm|Aborted\(|both async and sync fetching of the wasm failed/.test(error),
    );
    assert.deepEqual(unexpected, []);
  } finally {
    await own.close();
  }
});

test('320 pixels: nothing sticks out of its card, the page does not scroll sideways; the chart\'s pace title clear of its values', async () => {
  const requests = [
    { distance: 'marathon', hours: '3:10:00', target: 'half' },
    { distance: '10', distance_unit: 'km', minutes: '45', target: '3.1mi' },
    // Charts whose slowest pace has a value at the very top of the axis.
    { distance: 'half', hours: '1:39:44' },
    { distance: '1500m', minutes: '20:00', target: '10k' },
  ];
  const page = await openPage(browser);
  const layout = () =>
    page.evaluate(() => {
      const inside = (selector) => {
        const card = document.querySelector(selector).getBoundingClientRect();
        return [...document.querySelectorAll(`${selector} *`)]
          .filter((node) => node.getClientRects().length && node.getBoundingClientRect().right > card.right + 0.5)
          .map((node) => `${node.tagName.toLowerCase()}#${node.id} ${node.getBoundingClientRect().right} > ${card.right}`);
      };
      const chart = document.getElementById('chart');
      const overlaps = (a, b) => !(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top);
      const title = [...chart.querySelectorAll('.axis-title')].find((node) => node.textContent.startsWith('per ')).getBoundingClientRect();
      return {
        scrollWidth: document.documentElement.scrollWidth,
        outside: [...inside('#request'), ...inside('#results'), ...inside('#race-day')],
        titleOverTicks: [...chart.querySelectorAll('.tick')]
          .filter((tick) => overlaps(tick.getBoundingClientRect(), title))
          .map((tick) => tick.textContent),
      };
    });
  for (const width of [1100, 390, 320]) {
    await page.setViewportSize({ width, height: 800 });
    for (const request of requests) {
      await calculateThroughFields(page, request);
      await page.waitForFunction(() => Number(document.getElementById('race-day').dataset.updates ?? 0) >= 1);
      // The chart is drawn again at its new width in the next frame.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const label = `${width} px, ${JSON.stringify(request)}`;
      const { scrollWidth, outside, titleOverTicks } = await layout();
      assert.equal(scrollWidth, width, label);
      assert.deepEqual(outside, [], label);
      assert.deepEqual(titleOverTicks, [], label);
    }
  }
  await page.setViewportSize({ width: 1100, height: 900 });
  browser.assertNoErrors();
});

test('the tables and the chart written again over the last ones are those written afresh; the chart\'s points answer as before', async () => {
  const requests = [
    FIVE_K,
    { distance: 'half', hours: '1:39:44' },
    { distance: '1500m', minutes: '4:05.5', target: '10k' },
    { distance: 'marathon', distance_unit: 'km', hours: '3:10:00', target: 'mile' },
    { distance: '10', distance_unit: 'km', minutes: '45' },
  ];
  const page = await openPage(browser);
  const drawn = () =>
    page.evaluate(() =>
      ['races-table', 'training-table', 'result-texts', 'chart'].map((id) => document.getElementById(id).outerHTML).join('\n'),
    );
  const fresh = [];
  for (const request of requests) {
    await openPage(browser);
    await calculateThroughFields(page, request);
    fresh.push(await drawn());
  }
  await openPage(browser);
  for (const [i, request] of [...requests.entries(), ...[...requests.entries()].reverse()]) {
    await calculateThroughFields(page, request);
    assert.equal(await drawn(), fresh[i], JSON.stringify(request));
  }
  // A point chosen: its values below the chart, it alone marked chosen.
  await page.locator('#chart g.point').nth(1).click();
  await page.locator('#chart g.point').nth(3).click();
  const chosen = await page.$$eval('#chart g.chosen', (groups) => groups.map((group) => group.getAttribute('aria-label')));
  assert.equal(chosen.length, 1);
  assert.equal(await page.textContent('#chart-value'), chosen[0]);
  assert.match(chosen[0], /^8 km: /);
  browser.assertNoErrors();
});

test('a pasted page of text: refused, left out of the address; a link too long for the server still opens from the cache', async () => {
  const page = await openPage(browser);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
    }
  });
  const pasted = 'Lorem ipsum dolor sit amet. '.repeat(720).slice(0, 20000);
  const tooLong = 'Distance: the text is longer than the 79 characters the calculator reads.';
  await calculateThroughFields(page, { ...FIVE_K, distance: pasted });
  assert.deepEqual(await alertTexts(page), [tooLong]);
  const address = new URL(page.url());
  assert.equal(address.searchParams.has('distance'), false);
  assert.equal(address.searchParams.get('minutes'), '20');
  // A text of 79 characters, which the page reads, stays in the address.
  const longest = `${' '.repeat(78)}5`;
  await calculateThroughFields(page, { ...FIVE_K, distance: longest });
  assert.equal(new URL(page.url()).searchParams.get('distance'), longest);

  // Such a link made by hand: the server cannot take it, the worker's page can.
  const link = `${browser.baseUrl}?distance=${encodeURIComponent(pasted)}&distance_unit=km&minutes=20`;
  assert.equal((await fetch(link)).status, 431);
  await page.goto(link);
  await calculated(page, 1);
  assert.equal(await page.inputValue('#distance'), pasted);
  assert.deepEqual(await markedFields(page), ['distance']);
  assert.equal(await page.textContent('#distance-error'), tooLong);
  // Another path than the page's own is passed through as the server answers it.
  const other = await page.goto(`${browser.baseUrl}nothing-here.html`);
  assert.equal(other.status(), 404);
  assert.deepEqual(browser.errors.filter((error) => !error.includes('Failed to load resource')), []);
  browser.errors.length = 0;
});
