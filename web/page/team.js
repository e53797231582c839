// The team view: a roster answered as `tavo --csv` answers it, by the
// module in a worker (team_worker.js), shown as a table, offered as the
// same CSV to download and as cards to print.
//
// Every cell shown is a cell of the output, never computed here; a row
// without results (refused or stopped) is marked with its reason, the
// warnings cell. The table holds the first rows (the worker's
// SHOWN_RECORDS) and sorts those; the download holds every row. A bad file
// gets the command line's message, beside the file field, and the rows
// before it stay as the command line keeps them. Nothing leaves the
// browser; the roster is kept (IndexedDB) only when the coach asks.
const byId = (id) => document.getElementById(id);
const form = byId('roster-form');
const fileInput = byId('roster-file');
const drop = byId('roster-drop');
const rosterError = byId('roster-error');
const run = byId('run');
const progress = byId('progress');
const progressText = byId('progress-text');
const summary = byId('summary');
const note = byId('note');
const outputs = byId('outputs');
const download = byId('download');
const table = byId('team-table');
const cards = byId('cards');
const keep = byId('keep-roster');
const openKept = byId('open-kept');

const TEXT_OPTIONS = ['distances', 'goal', 'band_every', 'band_split'];
// The result columns shown, by the names the output gives them, and their
// headings; every other result column is in the download.
const SHOWN_RESULTS = {
  tavo: 'TAVO', target_time: 'Target time', pace_per_mile: 'Race pace /mi', pace_per_km: 'Race pace /km', easy_per_mile: 'Easy /mi',
  easy_per_km: 'Easy /km', threshold_per_mile: 'Threshold /mi', threshold_per_km: 'Threshold /km',
  interval_per_400m: 'Interval /400 m (s)', reps_per_400m: 'Reps /400 m (s)',
};
const number = new Intl.NumberFormat('en');
const collator = new Intl.Collator('en', { numeric: true });

let worker = null;
let roster = null; // the Blob answered
let rosterName = '';
let header = [];
let rows = []; // { number, cells } for the rows shown
let parts = [];
let columns = []; // the output's columns shown, by index
let sortColumn = -1;
let sortDown = false;
let started = 0;
let answeredUrl = null;
let rowsAnswered = 0; // by the last progress report

function options() {
  const chosen = { splits: byId('opt-splits').checked, band: byId('opt-band').checked };
  for (const key of TEXT_OPTIONS) chosen[key] = form.elements[key].value;
  return chosen;
}

function durationWords(seconds) {
  const whole = Math.ceil(seconds);
  if (whole < 60) return `${whole} s`;
  return `${Math.floor(whole / 60)} min ${String(whole % 60).padStart(2, '0')} s`;
}

function showError(text) {
  rosterError.textContent = text;
  rosterError.hidden = text === '';
  fileInput.setAttribute('aria-invalid', String(text !== ''));
}

// A worker starts loading the module when made: one is kept ready for the
// next roster.
const newWorker = () => new Worker(new URL('team_worker.js', import.meta.url), { type: 'module' });
let readyWorker = newWorker();

function stopWorker() {
  if (worker) worker.terminate();
  worker = null;
}

function answer(blob, name) {
  stopWorker();
  document.documentElement.dataset.answered = '';
  roster = blob;
  rosterName = name;
  header = [];
  rows = [];
  parts = [];
  rowsAnswered = 0;
  sortColumn = -1;
  showError('');
  note.hidden = true;
  outputs.hidden = true;
  cards.hidden = true;
  table.tHead.replaceChildren();
  table.tBodies[0].replaceChildren();
  if (answeredUrl) URL.revokeObjectURL(answeredUrl);
  answeredUrl = null;
  run.hidden = false;
  progress.value = 0;
  progressText.textContent = `Reading ${name}…`;
  summary.textContent = '';
  started = performance.now();
  worker = readyWorker;
  readyWorker = newWorker();
  worker.onmessage = ({ data }) => {
    if (data.kind === 'rows') received(data);
    else if (data.kind === 'progress') showProgress(data.rows, data.bytesRead);
    else finished(data);
  };
  worker.onerror = (event) => {
    stopWorker();
    run.hidden = true;
    showError(`The roster could not be answered: ${event.message}.`);
  };
  worker.postMessage({ file: blob, options: options() });
  if (keep.checked) keepRoster(blob, name);
}

function showProgress(rowCount, bytesRead) {
  rowsAnswered = rowCount;
  const total = roster.size;
  const part = total > 0 ? bytesRead / total : 1;
  progress.value = part;
  const elapsed = (performance.now() - started) / 1000;
  let text = `${number.format(rowCount)} rows answered, ${Math.floor(part * 100)}% read`;
  if (bytesRead > 0 && bytesRead < total) text += `, about ${durationWords((elapsed * (total - bytesRead)) / bytesRead)} left`;
  progressText.textContent = text;
}

function received({ parts: newParts, shown }) {
  parts.push(...newParts);
  if (shown.length === 0) return;
  let records = shown;
  if (header.length === 0) {
    header = records[0];
    records = records.slice(1);
    writeHead();
  }
  const fragment = document.createDocumentFragment();
  for (const cells of records) {
    const row = { number: rows.length + 1, cells };
    rows.push(row);
    fragment.append(rowElement(row));
  }
  table.tBodies[0].append(fragment);
}

function offerDownload() {
  answeredUrl = URL.createObjectURL(new Blob(parts, { type: 'text/csv' }));
  download.href = answeredUrl;
  download.download = rosterName.replace(/\.[^.]*$/, '') + '-tavo.csv';
  outputs.hidden = false;
}

function finished({ status, errors, rows: rowCount, bytesRead }) {
  stopWorker();
  showProgress(rowCount, bytesRead);
  run.hidden = true;
  const ms = performance.now() - started;
  const took = ms < 1000 ? `${Math.round(ms)} ms` : `${(ms / 1000).toFixed(1)} s`;
  const without = rows.filter((row) => !hasResults(row)).length;
  let text = `${number.format(rowCount)} ${rowCount === 1 ? 'row' : 'rows'} answered in ${took}.`;
  if (rows.length < rowCount) text += ` The table shows the first ${number.format(rows.length)} (sorted among themselves); the download has every row.`;
  if (without > 0) text += ` ${number.format(without)} shown without results, marked with the reason.`;
  summary.textContent = text;
  // Standard error's lines: a file that cannot be read goes beside the
  // file field; a note (a roster answered before) under the summary.
  if (status === 2) showError(errors.trim());
  else if (errors !== '') {
    note.textContent = errors.trim();
    note.hidden = false;
  }
  if (header.length > 0) offerDownload();
  document.documentElement.dataset.answered = String(status);
}

function stop() {
  if (!worker) return;
  stopWorker();
  run.hidden = true;
  summary.textContent = `Stopped after ${number.format(rowsAnswered)} rows: the rows after them are not answered, and the download holds only the rows before.`;
  if (header.length > 0) offerDownload();
  document.documentElement.dataset.answered = 'stopped';
}

const resultsStart = () => header.indexOf('tavo');
const hasResults = (row) => (row.cells[resultsStart()] ?? '') !== '';

// The row's own columns, the results shown, then the warnings: indexes into
// the output's cells.
function shownColumns() {
  const start = resultsStart();
  const columns = [];
  for (let i = 0; i < start; i++) columns.push(i);
  for (const name of Object.keys(SHOWN_RESULTS)) {
    const index = header.indexOf(name, start);
    if (index >= 0) columns.push(index);
  }
  columns.push(header.length - 1);
  return columns;
}

function heading(index) {
  if (index === header.length - 1) return 'Warnings';
  return SHOWN_RESULTS[header[index]] ?? header[index];
}

function writeHead() {
  const line = document.createElement('tr');
  const numberHead = document.createElement('th');
  numberHead.scope = 'col';
  line.append(numberHead);
  sortButton(numberHead, 'Row', -1);
  columns = shownColumns();
  for (const index of columns) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    sortButton(cell, heading(index), index);
    line.append(cell);
  }
  table.tHead.replaceChildren(line);
}

function sortButton(cell, text, index) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.addEventListener('click', () => sortBy(index));
  cell.append(button);
  cell.dataset.column = String(index);
}

function rowElement(row) {
  const line = document.createElement('tr');
  const numberCell = document.createElement('th');
  numberCell.scope = 'row';
  numberCell.textContent = String(row.number);
  line.append(numberCell);
  const answered = hasResults(row);
  const last = header.length - 1;
  const start = resultsStart();
  for (const index of columns) {
    const cell = document.createElement('td');
    if (!answered && index >= start) {
      // A row without results: its reason across the empty result cells.
      const mark = document.createElement('strong');
      mark.textContent = 'No result: ';
      cell.append(mark, row.cells[last] ?? '');
      cell.colSpan = columns.length - start;
      cell.className = 'warnings';
      line.append(cell);
      line.className = 'no-results';
      break;
    }
    cell.textContent = row.cells[index] ?? '';
    if (index === last) cell.className = 'warnings';
    line.append(cell);
  }
  return line;
}

// By the column's texts, digits compared as numbers (times with their
// hours and one-decimal figures order as they read); empty cells last.
function sortBy(index) {
  sortDown = sortColumn === index ? !sortDown : false;
  sortColumn = index;
  const key = (row) => (index < 0 ? String(row.number) : row.cells[index] ?? '');
  const sorted = [...rows].sort((a, b) => {
    const x = key(a);
    const y = key(b);
    if (x === '' || y === '') return (x === '') - (y === '') || a.number - b.number;
    return (sortDown ? -1 : 1) * collator.compare(x, y) || a.number - b.number;
  });
  table.tBodies[0].replaceChildren(...sorted.map(rowElement));
  for (const cell of table.tHead.rows[0].cells) {
    if (cell.dataset.column === String(index)) cell.setAttribute('aria-sort', sortDown ? 'descending' : 'ascending');
    else cell.removeAttribute('aria-sort');
  }
}

// One card an athlete with results: name, TAVO, training paces and, when
// the splits were asked for, the session splits.
function printCards() {
  const start = resultsStart();
  const nameColumn = header.findIndex((name, i) => i < start && /^\s*(name|athlete|runner)\s*$/i.test(name));
  const splitsStart = header.indexOf('strides_100m');
  const splitsEnd = header.indexOf('marathon_per_mile');
  cards.replaceChildren(
    ...rows.filter(hasResults).map((row) => {
      const card = document.createElement('article');
      card.className = 'card';
      const title = document.createElement('h3');
      title.textContent = nameColumn >= 0 && row.cells[nameColumn].trim() !== '' ? row.cells[nameColumn] : `Row ${row.number}`;
      // The race the paces come from, as the roster gives it.
      const race = document.createElement('p');
      const cell = (name) => row.cells[header.findIndex((column, i) => i < start && column.trim().toLowerCase() === name)] ?? '';
      race.textContent = `${cell('distance')} in ${cell('time')}` + (cell('target') ? `, target ${cell('target')}` : '');
      const list = document.createElement('dl');
      const add = (term, value) => {
        const name = document.createElement('dt');
        name.textContent = term;
        const text = document.createElement('dd');
        text.textContent = value;
        list.append(name, text);
      };
      add('TAVO', row.cells[start]);
      for (const [column, label] of [['pace_per_km', 'Race pace /km'], ['easy_per_km', 'Easy /km'], ['easy_per_mile', 'Easy /mi'],
        ['threshold_per_km', 'Threshold /km'], ['threshold_per_mile', 'Threshold /mi'], ['interval_per_400m', 'Interval /400 m (s)'],
        ['reps_per_400m', 'Reps /400 m (s)'], ['target_time', 'Target time']]) {
        const value = row.cells[header.indexOf(column)];
        if (value) add(label, value);
      }
      card.append(title, race, list);
      if (splitsStart >= 0) {
        const splits = document.createElement('dl');
        splits.className = 'splits';
        for (let i = splitsStart; i < splitsEnd + 2; i++) {
          const name = document.createElement('dt');
          name.textContent = header[i].replaceAll('_', ' ').replace(/ (km|mi)$/, ' ($1)');
          const text = document.createElement('dd');
          text.textContent = row.cells[i];
          splits.append(name, text);
        }
        card.append(splits);
      }
      return card;
    }),
  );
  cards.hidden = false;
  window.print();
}

// The roster kept only when asked: one IndexedDB store, emptied by one button.
function database() {
  return new Promise((done, failed) => {
    const opening = indexedDB.open('tavo-team', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('rosters');
    opening.onsuccess = () => done(opening.result);
    opening.onerror = () => failed(opening.error);
  });
}

async function keepRoster(blob, name) {
  const db = await database();
  db.transaction('rosters', 'readwrite').objectStore('rosters').put({ blob, name }, 'last');
  openKept.hidden = false;
}

async function keptRoster() {
  const db = await database();
  return new Promise((done) => {
    const getting = db.transaction('rosters').objectStore('rosters').get('last');
    getting.onsuccess = () => done(getting.result ?? null);
    getting.onerror = () => done(null);
  });
}

fileInput.addEventListener('change', () => {
  if (fileInput.files.length > 0) answer(fileInput.files[0], fileInput.files[0].name);
});
drop.addEventListener('dragover', (event) => {
  event.preventDefault();
  drop.classList.add('dragging');
});
drop.addEventListener('dragleave', () => drop.classList.remove('dragging'));
drop.addEventListener('drop', (event) => {
  event.preventDefault();
  drop.classList.remove('dragging');
  const file = event.dataTransfer.files[0];
  if (file) answer(file, file.name);
});
byId('answer-paste').addEventListener('click', () => answer(new Blob([byId('roster-paste').value]), 'pasted'));
byId('stop').addEventListener('click', stop);
byId('print-cards').addEventListener('click', printCards);
form.addEventListener('change', (event) => {
  if (roster && event.target.closest('.roster-options')) answer(roster, rosterName);
});
form.addEventListener('submit', (event) => event.preventDefault());
openKept.addEventListener('click', async () => {
  const kept = await keptRoster();
  if (kept) answer(kept.blob, kept.name);
});
keep.addEventListener('change', () => {
  if (keep.checked && roster) keepRoster(roster, rosterName);
});
byId('forget-kept').addEventListener('click', () => {
  indexedDB.deleteDatabase('tavo-team');
  openKept.hidden = true;
  keep.checked = false;
});
if (indexedDB.databases) {
  indexedDB.databases().then((known) => {
    if (known.some((db) => db.name === 'tavo-team')) keptRoster().then((kept) => { openKept.hidden = !kept; });
  });
}
// Offline once opened, as the runner's page (sw.js).
navigator.serviceWorker?.register('sw.js').catch(() => {});
document.documentElement.dataset.ready = 'true';
