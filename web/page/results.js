// The results as a runner reads them: how the request was read, the index
// and the race's pace, the predicted races and the training paces as
// tables, and the calculator's own texts as it prints them.
//
// Every figure is a text of the module's answer, shown as written; this
// file only places texts (the race's pace loses its padding, nothing more),
// into the nodes already there where it can.
const byId = (id) => document.getElementById(id);
export const RESULT_FIELDS = ['index_line', 'pace_per_mile', 'pace_per_km', 'target_time'];

// A node's text, set only where it changed: a calculation rewrites only
// the figures that differ, and the browser lays out no more than that.
function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

function linesInto(element, lines) {
  const spans = element.getElementsByClassName('line');
  while (spans.length > lines.length) {
    const last = spans[spans.length - 1];
    last.previousSibling?.remove(); // its line break
    last.remove();
  }
  lines.forEach((line, i) => {
    if (i < spans.length) return setText(spans[i], line);
    const span = document.createElement('span');
    span.className = 'line';
    span.textContent = line;
    element.append(i ? '\n' : '', span);
  });
}

function cell(tag, text, className) {
  const node = document.createElement(tag);
  node.textContent = text;
  if (className) node.className = className;
  return node;
}

// The rows of a table's body, one per item: rows already there are kept
// and filled again (`fill(row, item)`), missing ones made (`make()`),
// extra ones removed.
function rowsInto(body, items, make, fill) {
  while (body.rows.length > items.length) body.lastElementChild.remove();
  while (body.rows.length < items.length) body.append(make());
  items.forEach((item, i) => fill(body.rows[i], item));
}

function makeRaceRow() {
  const row = document.createElement('tr');
  const header = cell('th', '');
  header.scope = 'row';
  row.append(header, cell('td', ''), cell('td', ''), cell('td', ''));
  return row;
}

// `race`: [name, time, per mile, per km, ...], and whether it is the target.
function fillRaceRow(row, { race, target }) {
  if (row.classList.contains('target-row') !== target) {
    if (target) row.className = 'target-row';
    else row.removeAttribute('class');
  }
  for (let i = 0; i < 4; i++) setText(row.cells[i], race[i]);
}

function makeTrainingRow() {
  const row = document.createElement('tr');
  const header = cell('th', '');
  header.scope = 'row';
  header.append(cell('span', '', 'pace-name'), cell('span', '', 'pace-purpose'));
  row.append(header, cell('td', ''), cell('td', ''), cell('td', ''));
  return row;
}

function fillTrainingRow(row, [name, purpose, perMile, perKm, per400m]) {
  const [header, mile, km, lap] = row.cells;
  setText(header.firstElementChild, name);
  setText(header.lastElementChild, purpose);
  setText(mile, perMile);
  setText(km, perKm);
  setText(lap, per400m || '\u2014');
}

// The calculator's texts, in the dialog's order.
export function showCalculatorTexts(answer) {
  const summary = byId('summary');
  linesInto(summary, RESULT_FIELDS.map((key) => answer[key]));
  [...summary.getElementsByClassName('line')].forEach((span, i) => {
    if (span.id !== RESULT_FIELDS[i]) span.id = RESULT_FIELDS[i];
  });
  linesInto(byId('training_paces'), answer.training_paces);
  linesInto(byId('equivalents'), answer.equivalents);
}

// `reply`: the module's answer to a request it calculated.
export function showTables(reply) {
  const { answer, tables } = reply;
  setText(byId('read-as'), `Read as: ${reply.read_as}.`);
  setText(byId('index-text'), answer.index_line);
  setText(byId('race-pace'), `Your race: ${answer.pace_per_mile.trim()}, ${answer.pace_per_km.trim()}.`);
  const races = [
    ...(tables.target ? [{ race: tables.target, target: true }] : []),
    ...tables.races.map((race) => ({ race, target: false })),
  ];
  rowsInto(byId('races-table').tBodies[0], races, makeRaceRow, fillRaceRow);
  rowsInto(byId('training-table').tBodies[0], tables.training, makeTrainingRow, fillTrainingRow);
  if (byId('result-body').hidden) {
    byId('result-body').hidden = false;
    byId('fresh-note').hidden = true;
  }
}

// Marks what is on show as the current request's results, or as the
// previous request's (`status` says why), or as none yet.
export function setResultsState(state, status) {
  const results = byId('results');
  if (results.dataset.state !== state) results.dataset.state = state;
  setText(byId('status'), status);
}
