// The page: the fields read as runners type them, the answer shown as
// tables, the chart and the calculator's own texts.
//
// Every figure on the page is a text of the module's answer (core.js),
// shown exactly. A field the module cannot read is marked and nothing is
// calculated; a request stopped by a check marks the field it is about.
// Either way the results on show stay, marked as the previous request's.
// Race day below is marked the same way. Warnings are listed in the order
// raised until dismissed. The fields live in the query string, so a link
// restores and recalculates a request (link.js); the link beside the
// results, and Copy link, are those of the results on show.
import { markRaceDayPrevious, showRaceDay } from './band.js';
import { drawChart } from './chart.js';
import { loadCore } from './core.js';
import { characterWords, makeFields } from './fields.js';
import { isLink, linkQuery, readLink } from './link.js';
import { RESULT_FIELDS, setResultsState, showCalculatorTexts, showTables } from './results.js';

const FIELD_NAMES = { distance: 'Distance', hours: 'Hours', minutes: 'Minutes', seconds: 'Seconds', target: 'Target' };
const EMPTY_ANSWER = { index_line: '', pace_per_mile: '', pace_per_km: '', target_time: '', training_paces: [], equivalents: [] };

const byId = (id) => document.getElementById(id);
const form = byId('request');
const fields = makeFields(form);
const alerts = byId('alerts');
const warningList = byId('warnings');
const copyStatus = byId('copy-status');
const touchScreen = matchMedia('(pointer: coarse)');
let shownAnswer = null;
let drawn = null;
let chartWidth = 0;
// The figure's widest (46rem), in CSS pixels.
const CHART_MOST_WIDTH = 736;
let shownReadAs = '';
let core = null;

// The module, loaded once; after a failure, loaded again at the next
// Calculate, and the failure said again if it fails again.
let coreLoading = null;
// Calculations shown so far, also written on the results for the tests.
let calculations = 0;
function loadedCore() {
  coreLoading ??= loadCore().then(
    (loaded) => {
      document.documentElement.dataset.ready = 'true';
      return loaded;
    },
    (failure) => {
      coreLoading = null;
      showAlerts(
        [`The calculator could not be loaded (${failure.message}). Press Calculate to try again, or reload the page.`],
        'page-error',
      );
      return null;
    },
  );
  return coreLoading;
}

function showAlerts(messages, kind) {
  if (messages.length === 0 && alerts.hidden) return;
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
  (fields.firstFaultyField() ?? form.elements.distance).focus();
}

function showResults(reply, query) {
  shownAnswer = reply.answer;
  shownReadAs = reply.read_as;
  byId('link').href = location.origin + location.pathname + query;
  showTables(reply);
  showCalculatorTexts(reply.answer);
  const inMiles = form.elements.distance_unit.value !== 'km';
  // The chart's numbers for this answer, kept with it for each redrawing.
  drawn = { reply, inMiles, chartPoints: core.chartPoints(inMiles) };
  redrawChart();
  setResultsState('current', '');
}

// The chart is drawn at the width it is shown at: again when that changes.
function redrawChart() {
  if (!drawn) return;
  const { reply, inMiles, chartPoints } = drawn;
  byId('chart-figure').hidden = false;
  const chart = drawChart(
    byId('chart'),
    reply,
    inMiles,
    chartPoints,
    (fastest, slowest, most) => ({
      texts: core.paceTicks(fastest, slowest, most),
      minutes: core.paceTickMinutes(fastest, slowest, most),
    }),
    byId('chart-value'),
    // The figure's width, from the results' (kept by the observer below)
    // rather than measured here, which would lay the page out mid-update.
    Math.min(chartWidth || byId('result-body').clientWidth, CHART_MOST_WIDTH),
  );
  byId('chart-figure').hidden = !chart;
  byId('chart-caption').textContent = chart
    ? `Predicted pace per ${inMiles ? 'mile' : 'km'} against distance (log scale), slower paces higher up, ` +
      'with your race, your target and the training paces. Tap or focus a point for its values.'
    : '';
}

function keepPrevious(why) {
  const previous = shownAnswer ? `the results below are those of the previous request, ${shownReadAs}` : 'nothing has been calculated yet';
  setResultsState(shownAnswer ? 'previous' : 'fresh', `${why}: ${previous}.`);
  markRaceDayPrevious(`${why}: the band, session splits and distances below are for the previous request, ${shownReadAs}.`);
}

// On a touch screen the keyboard closes and the results come into view;
// with a keyboard the caret goes back to the distance, as in the dialog.
// A field at fault takes the focus either way, to be put right.
function afterCalculation() {
  const faulty = fields.firstFaultyField();
  const results = byId('results');
  if (touchScreen.matches) {
    document.activeElement?.blur();
    if (faulty && results.dataset.state !== 'previous') {
      faulty.scrollIntoView({ block: 'center' });
    } else {
      byId('results-heading').focus({ preventScroll: true });
      (alerts.hidden ? results : alerts).scrollIntoView({ block: 'start' });
    }
  } else {
    // The fields are in view after a click on Calculate or Enter in a
    // field; not scrolling spares the browser a second layout.
    (faulty ?? form.elements.distance).focus({ preventScroll: true });
  }
}

// The request typed, answered. The address becomes its link (so a reload
// asks it again); the units saved stay as the runner chose them.
async function calculate() {
  core = await loadedCore();
  if (!core) return;
  const request = fields.read();
  const query = linkQuery(request);
  try {
    history.replaceState(null, '', query);
  } catch {
    // A browser may refuse an address too long for it; the address then keeps the last one.
  }
  fields.clearFaults();
  const result = core.calculateTyped(request);
  if (result.answer === undefined) {
    // Not a text the calculator can take: the field is marked, nothing else changes.
    const message =
      `${FIELD_NAMES[result.field]} holds ${characterWords(result.character)}, which the calculator cannot read: ` +
      'use characters of U+0000 to U+00FF (Latin-1) only.';
    fields.markFault(result.field, message);
    showAlerts([message], 'page-error');
    keepPrevious('Not calculated');
  } else {
    const reply = JSON.parse(result.answer);
    if (reply.refused) {
      for (const { field, message } of reply.refused) fields.markFault(field, message);
      showAlerts(reply.refused.map(({ message }) => message), 'refusal');
      keepPrevious('Not calculated');
    } else {
      const { answer } = reply;
      showAlerts(answer.warnings, 'warning');
      reply.faults.forEach((fault, i) => fault && fields.markFault(fault, answer.warnings[i]));
      if (answer.stopped) keepPrevious(`Stopped by a check (read as ${reply.read_as})`);
      else {
        showResults(reply, query);
        // Race day works from the texts the calculator was given, as read.
        // Its lists fill in after the results are painted, so that the
        // results a runner asked for never wait for the band below them.
        const { given } = reply;
        requestAnimationFrame(() => setTimeout(() => showRaceDay(core, given)));
      }
    }
  }
  afterCalculation();
  countCalculation();
}

function countCalculation() {
  const results = byId('results');
  calculations += 1;
  results.dataset.calculations = calculations;
  if (calculations === 1) performance.mark('first-result');
}

// A link the page cannot read as it stands: its fields filled as far as
// they can be, what is wrong said, and nothing calculated.
function refuseLink(problems) {
  fields.clearFaults();
  for (const { field, message } of problems) if (field) fields.markFault(field, message);
  showAlerts(problems.map(({ message }) => message), 'refusal');
  keepPrevious('Not calculated');
  countCalculation();
}

function resultsText() {
  const answer = shownAnswer ?? EMPTY_ANSWER;
  return [
    ...RESULT_FIELDS.map((key) => answer[key]),
    '',
    ...answer.training_paces,
    '',
    ...answer.equivalents,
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

// Calculate is a plain button, and Enter in a field calculates: a click on
// a form's submit button costs the browser a form submission's work (half
// a millisecond) before the page is even asked.
byId('calculate').addEventListener('click', () => calculate());
form.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' || event.isComposing || event.target.tagName !== 'INPUT') return;
  event.preventDefault();
  calculate();
});
form.addEventListener('submit', (event) => {
  event.preventDefault();
  calculate();
});
byId('dismiss').addEventListener('click', dismissAlerts);
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape' && !alerts.hidden) dismissAlerts();
});
// The link of the results on show, as beside them: not the fields, which may
// have been edited since.
byId('copy-link').addEventListener('click', () => copy(byId('link').href, 'Link'));
byId('copy-results').addEventListener('click', () => copy(resultsText(), 'Results'));
new ResizeObserver(([entry]) => {
  const width = Math.floor(entry.contentRect.width);
  if (width === chartWidth) return;
  chartWidth = width;
  requestAnimationFrame(redrawChart);
}).observe(byId('results'));

loadedCore();
if (isLink(location.search)) {
  const { request, problems } = readLink(location.search, fields.savedUnits());
  fields.fill(request);
  if (problems.length) loadedCore().then(() => refuseLink(problems));
  else calculate();
} else {
  fields.restoreUnits();
}

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without a service worker the page still works, only not offline.
  });
}
