// The calculator's one request, from field texts to the batch answer.
//
// Field texts are single bytes, as in the batch schema: the characters
// U+0000 to U+00FF stand for the bytes 0x00 to 0xFF. A text holding a
// character above U+00FF cannot be entered into the calculator; calculate
// then answers { field, character } instead of running the request. The
// module reads at most 79 bytes of a field and stops at a NUL, as the
// dialog's edit control does, so the texts are passed whole.
//
//   calculate({ distance: '5', distance_unit: 'km', minutes: '20' })
//     -> { answer: '{"stopped": false, "warnings": [], "index_line": "TAVO = 49.8", ...}' }
//   calculate({ distance: '5 €' }) -> { field: 'distance', character: '€' }
//
// calculateTyped reads the same fields as runners type them (words with
// units, race names, whole times) and answers for the page: how it read
// them, the batch answer and the runner's tables, or the fields refused.
//
//   calculateTyped({ distance: '10k', minutes: '45:00' })
//     -> { answer: '{"read_as": "10 km in 45:00", "faults": [], "answer": {...}, "tables": {...}}' }
import createTavoCore from './tavo_core.mjs';

export const FIELDS = ['distance', 'hours', 'minutes', 'seconds', 'target'];
// The extra results' option texts, in the module's order; an empty text is no option.
export const EXTRA_OPTIONS = ['distances', 'goal', 'band_every', 'band_split', 'temperature', 'dew_point', 'humidity',
  'course_points'];
// The chart's values (web/chart_points.h): ten points of a distance and a
// pace each (the eight races, the target, the race itself), then the four
// training paces.
const CHART_POINTS = 10;
const CHART_TRAINING = 4;

// The first character of `text` above U+00FF, or null.
export function characterAboveLatin1(text) {
  for (const character of text) {
    if (character.codePointAt(0) > 0xff) return character;
  }
  return null;
}

// `moduleOptions` go to the module's factory (node passes the module's
// bytes as `wasmBinary`; the page lets it fetch them).
export async function loadCore(moduleOptions = {}) {
  const core = await createTavoCore(moduleOptions);

  function enter(fieldNumber, text, buffer = core._tavo_field_buffer) {
    const start = buffer(fieldNumber, text.length);
    const heap = core.HEAPU8;
    for (let i = 0; i < text.length; i++) heap[start + i] = text.charCodeAt(i);
  }

  function readAnswer(start) {
    const heap = core.HEAPU8;
    let end = start;
    while (heap[end] !== 0) end++;
    // The answer is ASCII: every other byte is written as an escape.
    let answer = '';
    for (let i = start; i < end; i += 4096) {
      answer += String.fromCharCode(...heap.subarray(i, Math.min(i + 4096, end)));
    }
    return answer;
  }

  function run(request, entry) {
    for (const field of FIELDS) {
      const character = characterAboveLatin1(request[field] ?? '');
      if (character !== null) return { field, character };
    }
    FIELDS.forEach((field, fieldNumber) => enter(fieldNumber, request[field] ?? ''));
    const answerStart = entry(request.distance_unit === 'km' ? 0 : 1, request.target_unit === 'km' ? 0 : 1);
    return { answer: readAnswer(answerStart) };
  }

  return {
    calculate: (request) => run(request, core._tavo_calculate),
    calculateTyped: (request) => run(request, core._tavo_calculate_typed),
    // The same request with its extras (`splits`, `band` and the texts of
    // EXTRA_OPTIONS), answered as `tavo --batch` answers that line.
    calculateWithExtras(request) {
      for (const key of [...FIELDS, ...EXTRA_OPTIONS]) {
        const character = characterAboveLatin1(request[key] ?? '');
        if (character !== null) return { field: key, character };
      }
      FIELDS.forEach((field, fieldNumber) => enter(fieldNumber, request[field] ?? ''));
      EXTRA_OPTIONS.forEach((key, option) => enter(option, request[key] ?? '', core._tavo_extra_buffer));
      const answerStart = core._tavo_calculate_extras(
        request.distance_unit === 'km' ? 0 : 1,
        request.target_unit === 'km' ? 0 : 1,
        request.splits ? 1 : 0,
        request.band ? 1 : 0,
      );
      return { answer: readAnswer(answerStart) };
    },
    // The chart's numbers for the last calculate or calculateTyped, per
    // mile or per km, computed by the calculator: { races: [8 points],
    // target, race, training: [4 paces] }, a point { distance, pace } or null,
    // a pace in minutes or null.
    chartPoints(inMiles) {
      const start = core._tavo_chart_points(inMiles ? 1 : 0);
      const values = new Float64Array(core.HEAPU8.buffer, start, 2 * CHART_POINTS + CHART_TRAINING);
      const point = (i) => (values[2 * i] > 0 ? { distance: values[2 * i], pace: values[2 * i + 1] } : null);
      const points = Array.from({ length: CHART_POINTS }, (_, i) => point(i));
      const training = Array.from(values.subarray(2 * CHART_POINTS), (pace) => (pace > 0 ? pace : null));
      return { races: points.slice(0, 8), target: points[8], race: points[9], training };
    },
    // The last calculateWithExtras's course as its profile chart draws it
    // (web/course_chart.h), or null: its numbers as the module computed
    // them, beside the texts to show.
    courseChart() {
      const texts = JSON.parse(readAnswer(core._tavo_course_chart()));
      if (!texts) return null;
      const start = core._tavo_course_chart_values();
      const values = new Float64Array(core.HEAPU8.buffer, start, 1 + new Float64Array(core.HEAPU8.buffer, start, 1)[0]);
      // After the count: length, low, high, then lists, each its count first.
      let at = 4;
      const list = (width) => Array.from({ length: values[at++] }, () => Array.from(values.subarray(at, (at += width))));
      const named = (names) => list(1).map(([value], i) => [value].concat(names[i]));
      const points = list(2);
      return { unit: texts.unit, length: values[1], low: values[2], high: values[3], points, x_ticks: named(texts.x_ticks), y_ticks: named(texts.y_ticks), rows: named(texts.rows) };
    },
    // Round paces for the chart's axis from the fastest to the slowest (in
    // minutes), as the calculator writes them: ["6:00", "6:30", ...].
    paceTicks(fastestMin, slowestMin, mostTicks) {
      return JSON.parse(readAnswer(core._tavo_pace_ticks(fastestMin, slowestMin, mostTicks)));
    },
    // The same values in minutes: [6, 6.5, ...].
    paceTickMinutes(fastestMin, slowestMin, mostTicks) {
      const start = core._tavo_pace_tick_minutes(fastestMin, slowestMin, mostTicks);
      const count = new Float64Array(core.HEAPU8.buffer, start, 1)[0];
      return Array.from(new Float64Array(core.HEAPU8.buffer, start + 8, count));
    },
  };
}
