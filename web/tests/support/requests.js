// Requests of our own, the same on every run: realistic races in every
// unit and shortcut, slow races, negative and zero times, the distance
// checks' edges, 79-byte and longer fields, overflowing numbers, and field
// texts of random bytes (controls, bytes above 127, NULs).
//
// A request is a batch request: { distance, distance_unit, hours, minutes,
// seconds, target, target_unit }, texts of characters U+0000 to U+00FF.
// With `lineBreaks: false` no text holds a CR or LF: the page's one-line
// fields cannot hold them (the browser drops them), so those requests go
// only to the module directly.

// A small seeded generator (mulberry32): the same numbers on every run.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return {
    next,
    below,
    pick: (items) => items[below(items.length)],
    between: (low, high) => low + next() * (high - low),
  };
}

const SHORTCUTS = ['m', 'M', 'Marathon', 'marathon', 'h', 'H', 'Half', 'half marathon', 'mile', 'Mile'];
const EDGE_DISTANCES = [
  '1.5', '1.4999999', '1.5000001', '50', '50.000001', '49.9999999', '0', '-3', '', '1e1', '1d1', '1D1', '1E1',
  '5,5', '.5', '+5', '  7', '\t8', '3.1', '0.93', '31.07', '26.21875', '13.109375', '1e', '1e+', '2.e1', '.e1',
  '5\u00000', '\u0000m', ' m', '\u00a0m', '\u00a05', '0x10', 'inf', 'nan', '1e400', '-1e400', '1e-400',
  '00000000000000000000000000000005', '5.000000000000000000000000000001', '4.9999999999999999999999999',
];
const EDGE_TIMES = [
  '', '0', '-0', '20', '20.5', '05', '1:30', '-5', '-60', '1e400', '-1e400', '1e-400', '59.99', '59.95',
  '59.94', '0.016666666666666666', '3600', '1d2', '+7', ' 12', '\u000b9', '\f3', '\u00a03', '12abc', '.',
  '-', '+', 'e5', '99999999999999999999999', '1e308', '1e309', '4.94e-324',
];
// Bytes a hostile text is drawn from: what numbers are made of, white
// space, letters that mean something, controls, NUL and bytes above 127.
const HOSTILE_PARTS = [
  '0', '1', '2', '5', '9', '.', '-', '+', 'e', 'E', 'd', 'D', 'm', 'h', 'x', ' ', '\t', '\u000b', '\f',
  '\u0000', '\u0001', '\u001f', '\u007f', '\u0080', '\u009f', '\u00a0', '\u00e9', '\u00ff', ',', ':', '"',
  '\\', '/', '%', '&', '=', '?', '#', '<',
];

function numberText(random, value) {
  const decimals = random.pick([0, 0, 1, 2, 3, 6, 12]);
  return value.toFixed(decimals);
}

// A time of `total_min` minutes written into hours, minutes and seconds
// fields the ways people write it.
function timeFields(random, totalMin) {
  switch (random.below(4)) {
    case 0: {
      const hours = Math.floor(totalMin / 60);
      const minutes = Math.floor(totalMin - hours * 60);
      const seconds = (totalMin - hours * 60 - minutes) * 60;
      return { hours: hours ? String(hours) : '', minutes: String(minutes), seconds: numberText(random, seconds) };
    }
    case 1:
      return { hours: '', minutes: numberText(random, totalMin), seconds: '' };
    case 2:
      return { hours: '', minutes: '', seconds: numberText(random, totalMin * 60) };
    default:
      return { hours: numberText(random, totalMin / 60), minutes: '', seconds: '' };
  }
}

function realisticRace(random, slow) {
  const unit = random.pick(['miles', 'km']);
  const km = random.between(1.5, 50);
  const distance = random.next() < 0.15 ? random.pick(SHORTCUTS) : numberText(random, unit === 'km' ? km : km / 1.609344);
  const minPerKm = slow ? random.between(15, 400) : random.between(2.4, 14);
  const target = random.next() < 0.5 ? numberText(random, random.between(0.5, 55)) : random.pick(['', '', 'm', 'h', '0']);
  return {
    distance,
    distance_unit: unit,
    ...timeFields(random, km * minPerKm),
    target,
    target_unit: random.pick(['miles', 'km']),
  };
}

function negativeTime(random) {
  const request = realisticRace(random, false);
  const field = random.pick(['hours', 'minutes', 'seconds']);
  request[field] = '-' + numberText(random, random.between(0.01, 300));
  return request;
}

function edgeRequest(random) {
  return {
    distance: random.next() < 0.6 ? random.pick(EDGE_DISTANCES) : random.pick(SHORTCUTS),
    distance_unit: random.pick(['miles', 'km']),
    hours: random.pick(EDGE_TIMES),
    minutes: random.pick(EDGE_TIMES),
    seconds: random.pick(EDGE_TIMES),
    target: random.pick(EDGE_DISTANCES),
    target_unit: random.pick(['miles', 'km']),
  };
}

// Fields of 79 bytes and around it: only the first 79 count.
function longFields(random) {
  const long = (length, head) => (head + '0'.repeat(length)).slice(0, length);
  const request = realisticRace(random, false);
  const field = random.pick(['distance', 'hours', 'minutes', 'seconds', 'target']);
  const length = random.pick([78, 79, 80, 81, 200]);
  const text = random.pick([
    () => long(length, '') + '5',
    () => '0.' + long(length - 3, '') + '7',
    () => ' '.repeat(length - 1) + '9',
    () => '5' + '0'.repeat(length - 2) + 'e-' + String(length - 2),
    () => '1'.repeat(length),
    () => request[field] + ' '.repeat(Math.max(0, length - request[field].length)) + '99',
  ])();
  request[field] = text;
  return request;
}

function hostileText(random, lineBreaks) {
  const parts = lineBreaks ? [...HOSTILE_PARTS, '\n', '\r'] : HOSTILE_PARTS;
  const length = random.pick([0, 1, 2, 3, 5, 8, 13, 40, 79, 80, 120]);
  let text = '';
  for (let i = 0; i < length; i++) text += random.next() < 0.15 ? String.fromCharCode(random.below(256)) : random.pick(parts);
  if (!lineBreaks) text = text.replace(/[\r\n]/g, '');
  return text;
}

function hostileRequest(random, lineBreaks) {
  const request = random.next() < 0.5 ? realisticRace(random, false) : edgeRequest(random);
  for (const field of ['distance', 'hours', 'minutes', 'seconds', 'target']) {
    if (random.next() < 0.4) request[field] = hostileText(random, lineBreaks);
  }
  return request;
}

export function makeRequests({ count, seed, lineBreaks }) {
  const random = randomSource(seed);
  const kinds = [
    [30, () => realisticRace(random, false)],
    [10, () => realisticRace(random, true)],
    [10, () => negativeTime(random)],
    [20, () => edgeRequest(random)],
    [10, () => longFields(random)],
    [20, () => hostileRequest(random, lineBreaks)],
  ];
  const totalWeight = kinds.reduce((sum, [weight]) => sum + weight, 0);
  const requests = [];
  for (let i = 0; i < count; i++) {
    let roll = random.below(totalWeight);
    const kind = kinds.find(([weight]) => (roll -= weight) < 0);
    requests.push(kind[1]());
  }
  return requests;
}

// How many requests hold each kind of hostile text, for the tests' reports.
export function describeRequests(requests) {
  const fields = (request) => ['distance', 'hours', 'minutes', 'seconds', 'target'].map((field) => request[field] ?? '');
  const count = (test) => requests.filter((request) => fields(request).some(test)).length;
  return [
    `${count((text) => /[\u0080-\u00ff]/.test(text))} with bytes above 127`,
    `${count((text) => text.includes('\u0000'))} with NULs`,
    `${count((text) => /[\u0001-\u0008\u000e-\u001f\u007f]/.test(text))} with other controls`,
    `${count((text) => /[\r\n]/.test(text))} with line breaks`,
    `${count((text) => text.length >= 79)} with a field of 79 bytes or more`,
    `${count((text) => /^\s*-\d/.test(text))} with a negative number`,
  ].join(', ');
}
