// A course on the page: a GPX file picked in the file field is read by the
// browser, banded by the module and shown as a profile, a summary and a
// table, the same band `tavo --course` prints for the same file and
// options; a bad file is named at the file field; two real races' bands
// print on one page, and are pictured for the README.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { accessibilityViolations, calculateThroughFields, openBrowser, openPage } from './support/browser.js';
import { NATIVE_TAVO, PROJECT_DIR } from './support/native.js';

let browser;
let folder;
before(async () => {
  browser = await openBrowser();
  folder = await mkdtemp(join(tmpdir(), 'tavo-course-'));
});
after(async () => {
  await browser?.close();
  await rm(folder, { recursive: true, force: true });
});

// A rolling 10.1 km course along the equator, a point every 20 m, written
// as a watch would (namespaces, an extension, two segments).
function rollingCourse() {
  const points = [];
  for (let i = 0; i <= 505; i++) {
    const along = i * 20;
    const lon = (10 + along / 111319.49).toFixed(7);
    const ele = (120 + 25 * Math.sin(along / 900) + 8 * Math.sin(along / 230)).toFixed(1);
    points.push(`<trkpt lat="0.0000000" lon="${lon}"><ele>${ele}</ele><extensions><x:hr>150</x:hr></extensions></trkpt>`);
  }
  return `<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1" xmlns:x="urn:test">
<trk><name>Rolling 10k</name><trkseg>${points.slice(0, 200).join('\n')}</trkseg>
<trkseg>${points.slice(200).join('\n')}</trkseg></trk></gpx>`;
}

async function courseFile(name, text) {
  const file = join(folder, name);
  await writeFile(file, text);
  return file;
}

const updates = (page) => page.evaluate(() => Number(document.getElementById('race-day').dataset.updates ?? 0));

async function pickCourse(page, file) {
  const before = await updates(page);
  await page.setInputFiles('#course-file', file);
  await page.waitForFunction((count) => Number(document.getElementById('race-day').dataset.updates ?? 0) > count, before);
}

const lines = (page, id) =>
  page.evaluate((listId) => [...document.getElementById(listId).querySelectorAll('.line')].map((span) => span.textContent), id);

function tavoWithCourse(words) {
  return JSON.parse(execFileSync(NATIVE_TAVO, ['--json', ...words]).toString('latin1'));
}

test("the page's band over a course is tavo --course's", async () => {
  const file = await courseFile('rolling.gpx', rollingCourse());
  const page = await openPage(browser);
  await calculateThroughFields(page, { distance: '5', distance_unit: 'km', minutes: '20', target: '10', target_unit: 'km' });
  await pickCourse(page, file);
  const cases = [
    { options: [], choose: async () => {} },
    {
      options: ['--goal', '41:00', '--band-every', '2mi', '--band-split', '-2'],
      choose: async () => {
        await page.fill('#goal', '41:00');
        await page.selectOption('select[name="band_every_count"]', '2');
        await page.check('input[name="band_unit"][value="mi"]');
        await page.selectOption('#band-split', '-2');
        const before = await updates(page);
        await page.click('#update-race-day');
        await page.waitForFunction((count) => Number(document.getElementById('race-day').dataset.updates ?? 0) > count, before);
      },
    },
  ];
  for (const { options, choose } of cases) {
    await choose();
    const native = tavoWithCourse(['5km', '20:00', '--target', '10km', '--splits', '--course', file, ...options]);
    assert.deepEqual(await lines(page, 'band'), native.band, options.join(' '));
    assert.deepEqual(await lines(page, 'course-summary'), native.course, options.join(' '));
    // The table holds the band's rows, the profile a mark for each.
    const rows = await page.evaluate(() =>
      [...document.querySelectorAll('#course-band-table tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
    );
    assert.equal(rows.length, native.band.length - 1);
    assert.deepEqual(rows[rows.length - 1].slice(0, 2), ['Finish', native.band.at(-1).slice(8, 16).trim()]);
    assert.equal(await page.locator('#course-profile .row-mark').count(), native.band.length - 1);
  }
  // A tap on a mark shows its values.
  await page.locator('#course-profile .row-mark').last().click();
  assert.match(await page.textContent('#course-value'), /^Finish: \d+ m$/);
  // The course's view, its file field, profile and table pass axe-core.
  assert.deepEqual(await accessibilityViolations(page), []);
  browser.assertNoErrors();
});

test('a bad course file is named at the file field, with tavo\'s reason', async () => {
  const page = await openPage(browser);
  await calculateThroughFields(page, { distance: '5', distance_unit: 'km', minutes: '20', target: '10', target_unit: 'km' });
  const cases = [
    ['empty.gpx', '', 'empty.gpx: is empty'],
    ['words.gpx', 'a marathon', 'words.gpx: is not XML: it holds no element'],
    ['kml.gpx', '<kml></kml>', 'kml.gpx: is XML but not GPX: its root element is <kml>, not <gpx>'],
    ['one.gpx', '<gpx><trk><trkseg><trkpt lat="1" lon="1"><ele>1</ele></trkpt></trkseg></trk></gpx>',
      'one.gpx: the track has only one point; a course needs two or more'],
    ['flat-earth.gpx', '<gpx><trk><trkseg><trkpt lat="95" lon="1"><ele>1</ele></trkpt><trkpt lat="1" lon="1"><ele>1</ele></trkpt></trkseg></trk></gpx>',
      'flat-earth.gpx: point 1 has a latitude outside -90 to 90 degrees'],
    ['half.gpx', rollingCourse().replace(/<trkseg>[^]*?<\/trkseg>\s*<trkseg>/, '<trkseg>'),
      'half.gpx: the course does not fit the race: the course file is 6.10 km long, more than 10% shorter than the race\'s 10 km: is it another race\'s course, one lap, or the course there and back?'],
  ];
  for (const [name, text, message] of cases) {
    await page.setInputFiles('#course-file', await courseFile(name, text));
    await page.waitForFunction(
      (expected) => document.getElementById('course-error').textContent === expected,
      message,
      { timeout: 5000 },
    ).catch(async () => assert.equal(await page.textContent('#course-error'), message));
    assert.equal(await page.getAttribute('#course-file', 'aria-invalid'), 'true', name);
  }
  browser.assertNoErrors();
});

// Real races' files (docs/real-courses.md), as a runner plans them: the
// page's band is tavo's; the course as the page shows it, and the
// marathon's band as it prints (on one page), are the README's pictures.
// The files are other people's data, kept out of the repository: the test
// runs where TAVO_REAL_COURSES names a folder that holds them, each file
// checked against its published bytes first.
const REAL_COURSES = [
  { name: 'manchester-marathon-2026', target: 'marathon', goal: '3:30:00', picture: 'web-course-manchester' },
  { name: 'inverness-half-marathon', target: 'half', goal: '1:45:00', picture: 'web-course-inverness' },
  { name: 'disneyland-halloween-half-2025', target: 'half', goal: '1:45:00', picture: 'web-course-disneyland' },
];
const REAL_COURSES_DIR = process.env.TAVO_REAL_COURSES;

test('real races: the band is tavo\'s, shown and printed on one page', {
  skip: REAL_COURSES_DIR ? false : 'TAVO_REAL_COURSES names no folder of real courses (docs/real-courses.md)',
}, async () => {
  execFileSync('sha256sum', ['--quiet', '-c', resolve(PROJECT_DIR, 'tests/data/real-courses.sha256')], { cwd: REAL_COURSES_DIR });
  const page = await openPage(browser);
  for (const { name, target, goal, picture } of REAL_COURSES) {
    const file = resolve(REAL_COURSES_DIR, `${name}.gpx`);
    await calculateThroughFields(page, { distance: '10', distance_unit: 'km', minutes: '45', target, target_unit: 'km' });
    await page.fill('#goal', goal);
    await page.setChecked('#show-splits', false);
    await pickCourse(page, file);
    const native = tavoWithCourse(['10km', '45:00', '--target', target, '--goal', goal, '--course', file]);
    assert.deepEqual(await lines(page, 'band'), native.band, name);
    assert.deepEqual(await lines(page, 'course-summary'), native.course, name);
    await page.locator('#course-view').screenshot({ path: resolve(PROJECT_DIR, `docs/${picture}.png`) });
    if (name !== 'manchester-marathon-2026') continue;
    const pdfFile = join(folder, 'band.pdf');
    await writeFile(pdfFile, await page.pdf({ format: 'A4' }));
    assert.match(execFileSync('pdfinfo', [pdfFile]).toString(), /^Pages:\s+1$/m);
    // Still a strip to wear: under 7 cm with the grade column.
    await page.emulateMedia({ media: 'print' });
    const widthCm = await page.evaluate(() => (document.getElementById('band').getBoundingClientRect().width / 96) * 2.54);
    await page.emulateMedia({ media: 'screen' });
    assert.ok(widthCm < 7, `the band is ${widthCm} cm wide`);
    execFileSync('pdftoppm', ['-png', '-r', '80', '-singlefile', pdfFile, resolve(PROJECT_DIR, 'docs/web-course-band-print')]);
  }
  browser.assertNoErrors();
});
