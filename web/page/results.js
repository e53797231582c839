// The results as a runner reads them: how the request was read, the index
// and the race's pace, the predicted races and the training paces as
// tables, and the calculator's own texts as it prints them.
//
// Every figure is a text of the module's answer, shown as written; this
// file only places texts (the race's pace loses its padding, nothing more).
const byId = (id) => document.getElementById(id);
export const RESULT_FIELDS = ['index_line', 'pace_per_mile', 'pace_per_km', 'target_time'];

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

function cell(tag, text, className) {
  const node = document.createElement(tag);
  node.textContent = text;
  if (className) node.className = className;
  return node;
}

function raceRow([name, time, perMile, perKm], className) {
  const row = document.createElement('tr');
  if (className) row.className = className;
  const header = cell('th', name);
  header.scope = 'row';
  row.append(header, cell('td', time), cell('td', perMile), cell('td', perKm));
  return row;
}

function trainingRow([name, purpose, perMile, perKm, per400m]) {
  const row = document.createElement('tr');
  const header = cell('th', '');
  header.scope = 'row';
  header.append(cell('span', name, 'pace-name'), cell('span', purpose, 'pace-purpose'));
  row.append(header, cell('td', perMile), cell('td', perKm), cell('td', per400m || '\u2014'));
  return row;
}

// The calculator's texts, in the dialog's order.
export function showCalculatorTexts(answer) {
  linesInto(byId('summary'), RESULT_FIELDS.map((key) => answer[key]));
  byId('summary').querySelectorAll('.line').forEach((span, i) => (span.id = RESULT_FIELDS[i]));
  linesInto(byId('training_paces'), answer.training_paces);
  linesInto(byId('equivalents'), answer.equivalents);
}

// `reply`: the module's answer to a request it calculated.
export function showTables(reply) {
  const { answer, tables } = reply;
  byId('read-as').textContent = `Read as: ${reply.read_as}.`;
  byId('index-text').textContent = answer.index_line;
  byId('race-pace').textContent = `Your race: ${answer.pace_per_mile.trim()}, ${answer.pace_per_km.trim()}.`;
  const races = byId('races-table').tBodies[0];
  races.replaceChildren(
    ...(tables.target ? [raceRow(tables.target, 'target-row')] : []),
    ...tables.races.map((race) => raceRow(race)),
  );
  byId('training-table').tBodies[0].replaceChildren(...tables.training.map(trainingRow));
  byId('result-body').hidden = false;
  byId('fresh-note').hidden = true;
}

// Marks what is on show as the current request's results, or as the
// previous request's (`status` says why), or as none yet.
export function setResultsState(state, status) {
  byId('results').dataset.state = state;
  byId('status').textContent = status;
}
