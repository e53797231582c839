// The page: fields in, the calculator's answer out, as the dialog shows it.
//
// Every figure on the page is a text of the calculator's answer (core.js),
// shown exactly. A request stopped by a check leaves the previous results
// on show; its warnings, and every other request's, are listed in the order
// raised until the user dismisses them. The fields live in the query string,
// so a link restores and recalculates a request.
import { showRaceDay } from './band.js';
import { drawChart } from './chart.js';
import { FIELDS, loadCore } from './core.js';

const UNIT_KEYS = ['distance_unit', 'target_unit'];
const RESULT_FIELDS = ['index_line', 'pace_per_mile', 'pace_per_km', 'target_time'];
// What a fresh dialog shows before its first calculation.
const FRESH_ANSWER = {
  index_line: 'Resultant TAVO',
  pace_per_mile: 'Pace per mile',
  pace_per_km: 'Pace per km',
  target_time: 'Target Finish Time',
  training_paces: ['Training Paces'],
  equivalents: ['Common Equivalents'],
};
const FIELD_NAMES = { distance: 'Distance', hours: 'Hours', minutes: 'Minutes', seconds: 'Seconds', target: 'Target' };

const byId = (id) => document.getElementById(id);
const form = byId('request');
const alerts = byId('alerts');
const warningList = byId('warnings');
const statusLine = byId('status');
const copyStatus = byId('copy-status');
let shownAnswer = FRESH_ANSWER;
let core = null;

const coreLoading = loadCore().then(
  (loaded) => {
    document.documentElement.dataset.ready = 'true';
    return loaded;
  },
  (failure) => {
    showAlerts([`The calculator could not be loaded (${failure.message}). Reload the page to try again.`], 'page-error');
    return null;
  },
);

function readRequest() {
  const request = {};
  for (const field of FIELDS) request[field] = form.elements[field].value;
  for (const key of UNIT_KEYS) request[key] = form.elements[key].value === 'km' ? 'km' : 'miles';
  return request;
}

function fillFields(request) {
  for (const field of FIELDS) form.elements[field].value = request[field] ?? '';
  for (const key of UNIT_KEYS) form.elements[key].value = request[key] === 'km' ? 'km' : 'miles';
}

function requestQuery(request) {
  return '?' + new URLSearchParams([...FIELDS, ...UNIT_KEYS].map((key) => [key, request[key]])).toString();
}

function linesInto(element, lines) {
  element.replaceChildren();
  lines.forEach((line, i) => {
    if (i > 0) element.append('\n');
    const span = document.createElement('span');
    span.className = 'line';
    span.textContent = line;
    element.append(span);
  });
}

function showResults(answer) {
  shownAnswer = answer;
  linesInto(byId('summary'), RESULT_FIELDS.map((key) => answer[key]));
  byId('summary').querySelectorAll('.line').forEach((span, i) => (span.id = RESULT_FIELDS[i]));
  linesInto(byId('training_paces'), answer.training_paces);
  linesInto(byId('equivalents'), answer.equivalents);
  const inMiles = form.elements.distance_unit.value !== 'km';
  const chart = drawChart(byId('chart'), answer, inMiles, (row) => core?.plotDistance(row, inMiles) ?? 0);
  byId('chart-figure').hidden = !chart;
  byId('chart-caption').textContent = chart ? `Predicted pace per ${inMiles ? 'mile' : 'km'} against distance (log scale), slower paces higher up` : '';
}

function showAlerts(messages, kind) {
  warningList.replaceChildren(
    ...messages.map((message) => {
      const item = document.createElement('li');
      item.className = kind;
      item.textContent = message;
      return item;
    }),
  );
  alerts.hidden = messages.length === 0;
}

function dismissAlerts() {
  showAlerts([], 'warning');
  form.elements.distance.focus();
}

async function calculate() {
  core = await coreLoading;
  if (!core) return;
  const request = readRequest();
  try {
    history.replaceState(null, '', requestQuery(request));
  } catch {
    // A browser may refuse an address too long for it; the link then keeps the last one.
  }
  byId('link').href = location.href;
  const result = core.calculate(request);
  if (result.answer === undefined) {
    // Not a request the calculator can take: nothing changes but this message.
    showAlerts(
      [`${FIELD_NAMES[result.field]} holds “${result.character}”, which the calculator cannot read: ` +
        'use characters of U+0000 to U+00FF (Latin-1) only.'],
      'page-error',
    );
    statusLine.textContent = 'Not calculated: the results below are still those of the last calculation.';
  } else {
    const answer = JSON.parse(result.answer);
    showAlerts(answer.warnings, 'warning');
    if (answer.stopped) {
      statusLine.textContent = 'Stopped by a check: the results below are still those of the last calculation.';
    } else {
      statusLine.textContent = '';
      showResults(answer);
      showRaceDay(core, request);
    }
  }
  form.elements.distance.focus();
  const results = byId('results');
  results.dataset.calculations = Number(results.dataset.calculations) + 1;
  if (results.dataset.calculations === '1') performance.mark('first-result');
}

function resultsText() {
  return [
    ...RESULT_FIELDS.map((key) => shownAnswer[key]),
    '',
    ...shownAnswer.training_paces,
    '',
    ...shownAnswer.equivalents,
  ].join('\n');
}

async function copy(text, what) {
  try {
    await navigator.clipboard.writeText(text);
    copyStatus.textContent = `${what} copied.`;
  } catch {
    copyStatus.textContent = `Could not copy the ${what.toLowerCase()}: your browser did not allow it.`;
  }
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  calculate();
});
form.querySelector('.quick').addEventListener('click', (event) => {
  const choice = event.target.closest('button');
  if (!choice) return;
  form.elements.distance.value = choice.dataset.distance;
  form.elements.distance_unit.value = choice.dataset.unit;
  form.elements.hours.focus();
});
byId('dismiss').addEventListener('click', dismissAlerts);
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape' && !alerts.hidden) dismissAlerts();
});
byId('copy-link').addEventListener('click', () => copy(location.origin + location.pathname + requestQuery(readRequest()), 'Link'));
byId('copy-results').addEventListener('click', () => copy(resultsText(), 'Results'));

showResults(FRESH_ANSWER);
const query = new URLSearchParams(location.search);
if ([...FIELDS, ...UNIT_KEYS].some((key) => query.has(key))) {
  fillFields(Object.fromEntries(query));
  calculate();
}
byId('link').href = location.href;

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without a service worker the page still works, only not offline.
  });
}
