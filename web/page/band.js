// Race day: the pace band for a goal time (slowed for the heat when a
// temperature and a dew point are typed), the session splits and the
// chosen distances, each text the calculator's answer to the request with
// these extras (as `tavo --batch` answers the same line), shown exactly;
// the page only joins option texts ("5" and "km" make "5km"). The band
// prints alone, a strip to wear on the wrist (band.css).
import { readCourse } from './course.js';
import { characterWords } from './fields.js';
import { drawProfile } from './profile.js';

const byId = (id) => document.getElementById(id);
const section = byId('race-day');
const options = byId('race-day-options').elements;
const problem = byId('race-day-problem');
const courseField = byId('course-file');
const courseError = byId('course-error');
const news = byId('race-day-news');
const status = byId('race-day-status');

let core = null;
let lastRequest = null;
let course = null; // { name, points } of the course read
// Race day's updates so far, also written on its section for the tests.
let updates = 0;

// The batch keys the options ask for: the band always, the splits when
// ticked, a goal, distances and the day's conditions when typed.
function extrasRequest() {
  const extras = {
    splits: options.splits.checked,
    band: true,
    band_every: options.band_every_count.value + options.band_unit.value,
    band_split: options.band_split.value,
  };
  for (const key of ['goal', 'distances', 'temperature', 'dew_point']) if (options[key].value) extras[key] = options[key].value;
  if (course) extras.course_points = course.points;
  return extras;
}

// The lines into their list: the spans already there keep their place and
// take a new text only where it changed, so that a band recalculated for a
// new race lays out only what is new.
function show(id, lines) {
  const list = byId(id);
  const wanted = lines ?? [];
  if (list.hidden !== !lines) list.hidden = !lines;
  const spans = list.getElementsByClassName('line');
  while (spans.length > wanted.length) {
    const last = spans[spans.length - 1];
    last.previousSibling?.remove(); // its line break
    last.remove();
  }
  wanted.forEach((line, i) => {
    if (i < spans.length) {
      if (spans[i].textContent !== line) spans[i].textContent = line;
      return;
    }
    const span = document.createElement('span');
    span.className = 'line';
    span.textContent = line;
    list.append(i ? '\n' : '', span);
  });
}

function showProblem(message) {
  problem.textContent = message;
  problem.hidden = !message;
}

function update() {
  if (!lastRequest) return;
  const result = core.calculateWithExtras({ ...lastRequest, ...extrasRequest() });
  if (!result.answer) return showProblem(`The ${result.field} holds ${characterWords(result.character)}, which the calculator cannot read.`);
  const answer = JSON.parse(result.answer);
  // A course that does not fit: the file field's error, and the lists stay.
  if (answer.error && course && /^("course_points": |the course does not fit the race: )/.test(answer.error)) {
    return showCourseError(`${course.name}: ${answer.error.replace(/^"course_points": /, '')}`);
  }
  // An option it cannot read: its message, and the lists stay.
  if (answer.error) return showProblem(answer.error);
  if (answer.stopped) return;
  showCourseError('');
  showCourse(answer);
  showProblem(answer.distance_warnings?.length ? `Other distances: ${answer.distance_warnings.join('; ')}` : '');
  show('heat', answer.heat);
  show('band', answer.band);
  show('session-splits', answer.splits);
  show('other-distances', answer.distances);
  updates += 1;
  section.dataset.updates = updates;
  // One short line for a screen reader, not the band's rows.
  news.textContent = '';
  setTimeout(() => {
    news.textContent = 'Pace band updated.';
  });
}

function showCourseError(message) {
  courseError.textContent = message;
  courseError.hidden = !message;
  if (message) courseField.setAttribute('aria-invalid', 'true');
  else courseField.removeAttribute('aria-invalid');
}

// The course's summary, profile and the band as a table; hidden without one.
function showCourse(answer) {
  const view = byId('course-view');
  view.hidden = !answer.course;
  byId('course-clear').hidden = !course;
  if (!answer.course) return;
  show('course-summary', answer.course);
  drawProfile(byId('course-profile'), core.courseChart(), byId('course-value'));
  // Each band row's texts in their columns: label, time, pace and, over a
  // hilly course, the grade.
  const graded = / over the course$/.test(answer.band[0]);
  const rows = answer.band.slice(1).map((line) => {
    const rest = line.slice(16);
    const pace = graded ? rest.slice(0, -8) : rest;
    const row = document.createElement('tr');
    for (const text of [line.slice(0, 8), line.slice(8, 16), pace, graded ? rest.slice(-8) : '']) {
      const cell = document.createElement('td');
      cell.textContent = text.trim();
      row.append(cell);
    }
    return row;
  });
  byId('course-band-table').tBodies[0].replaceChildren(...rows);
}

async function takeCourse(file) {
  if (!file) return;
  const read = await readCourse(file);
  if (read.error) {
    course = null;
    return showCourseError(read.error);
  }
  course = read;
  showCourseError('');
  update();
}

// After each request the page calculated (not one a check stopped).
export function showRaceDay(loadedCore, request) {
  core = loadedCore;
  lastRequest = request;
  section.hidden = false;
  if (section.dataset.state !== 'current') {
    section.dataset.state = 'current';
    status.textContent = '';
  }
  update();
}

// After a request that was refused or stopped: race day stays that of the
// request before, dimmed and said to be (`why`), as the results above are.
export function markRaceDayPrevious(why) {
  if (section.hidden) return;
  section.dataset.state = 'previous';
  status.textContent = why;
}

byId('race-day-options').addEventListener('submit', (event) => {
  event.preventDefault();
  update();
});
// Typed texts wait for Enter or Update; choices show at once; a course
// file once it is read.
byId('race-day-options').addEventListener('change', (event) => {
  if (event.target === courseField) takeCourse(courseField.files[0]);
  else if (event.target.type !== 'text') update();
});
const drop = byId('course-drop');
drop.addEventListener('dragover', (event) => {
  event.preventDefault();
  drop.classList.add('dropping');
});
drop.addEventListener('dragleave', () => drop.classList.remove('dropping'));
drop.addEventListener('drop', (event) => {
  event.preventDefault();
  drop.classList.remove('dropping');
  takeCourse(event.dataTransfer.files[0]);
});
byId('course-clear').addEventListener('click', () => {
  course = null;
  courseField.value = '';
  showCourseError('');
  update();
});
byId('print-band').addEventListener('click', () => print());
