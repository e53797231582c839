// Race day: the pace band for a goal time, the session splits and the
// chosen distances, each text the calculator's answer to the request with
// these extras (as `tavo --batch` answers the same line), shown exactly;
// the page only joins option texts ("5" and "km" make "5km"). The band
// prints alone, a strip to wear on the wrist (band.css).
//
//   goal "", every 1 km, split 0         -> "Pace band, every 1 km, even", ...
//   goal "3:10:00", every 1 mi, split -2 -> "Pace band, every 1 mi, 2.0% negative split", ...
const byId = (id) => document.getElementById(id);
const section = byId('race-day');
const options = byId('race-day-options');
const problem = byId('race-day-problem');
const OPTION_NAMES = { goal: 'Goal time', distances: 'Other distances' };

let core = null;
let lastRequest = null;

// The batch keys the options ask for: the band always, the splits when
// ticked, a goal and distances when typed.
export function extrasRequest(form = options) {
  const extras = {
    splits: form.elements.splits.checked,
    band: true,
    band_every: form.elements.band_every_count.value + form.elements.band_unit.value,
    band_split: form.elements.band_split.value,
  };
  if (form.elements.goal.value !== '') extras.goal = form.elements.goal.value;
  if (form.elements.distances.value !== '') extras.distances = form.elements.distances.value;
  return extras;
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

function showProblem(message) {
  problem.textContent = message;
  problem.hidden = message === '';
}

function update() {
  if (!core || !lastRequest) return;
  const result = core.calculateWithExtras({ ...lastRequest, ...extrasRequest() });
  if (result.answer === undefined) {
    showProblem(`${OPTION_NAMES[result.field] ?? result.field} holds “${result.character}”, which the calculator cannot read.`);
    return;
  }
  const answer = JSON.parse(result.answer);
  // An option the calculator cannot read: its message, and the lists stay.
  if (answer.error !== undefined) {
    showProblem(answer.error);
    return;
  }
  if (answer.stopped) return;
  showProblem(answer.distance_warnings?.length ? `Other distances: ${answer.distance_warnings.join('; ')}` : '');
  linesInto(byId('band'), answer.band);
  linesInto(byId('session-splits'), answer.splits ?? []);
  linesInto(byId('other-distances'), answer.distances ?? []);
  byId('session-splits').hidden = !answer.splits;
  byId('other-distances').hidden = !answer.distances;
  section.dataset.updates = Number(section.dataset.updates ?? 0) + 1;
}

// After each request the page calculated (not one a check stopped): its
// race-day texts for the options chosen.
export function showRaceDay(loadedCore, request) {
  core = loadedCore;
  lastRequest = request;
  section.hidden = false;
  update();
}

options.addEventListener('submit', (event) => {
  event.preventDefault();
  update();
});
options.addEventListener('change', (event) => {
  // Typed texts wait for Enter or Update; choices show at once.
  if (event.target.type !== 'text') update();
});
byId('print-band').addEventListener('click', () => window.print());
