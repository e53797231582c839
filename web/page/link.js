// A request in the page's address: the fields' texts and the two units, in
// the batch schema's keys (?distance=5&distance_unit=km&minutes=20).
//
// Reading a link: a unit the link does not name is the one saved on this
// device (or miles); "km" and "miles" are read in any case. Anything else
// is a problem the page says, and then nothing is calculated: a unit that
// is neither, a key given twice (neither value is taken), a key the page
// does not know. A link never changes the units saved.
//
// Writing a link: every text as typed, except a text longer than the 79
// characters the calculator reads, which the page refuses anyway: left out,
// it cannot make an address too long to load (a pasted page of text).
//
//   readLink('?distance=10&minutes=40', { distance_unit: 'km', target_unit: 'miles' })
//     -> { request: { distance: '10', minutes: '40', ..., distance_unit: 'km', target_unit: 'miles' }, problems: [] }
//   readLink('?minutes=40&minutes=45', saved)
//     -> { request: { minutes: '', ... }, problems: [{ field: 'minutes', message: 'The link gives minutes 2 times ("40", "45"): give it once.' }] }
//   linkQuery({ distance: '5', hours: '', minutes: 'x'.repeat(80), seconds: '', target: '', distance_unit: 'km', target_unit: 'miles' })
//     -> '?distance=5&hours=&seconds=&target=&distance_unit=km&target_unit=miles'
import { FIELDS, UNIT_KEYS } from './fields.js';

// The calculator reads at most this many characters of a field.
export const MOST_FIELD_CHARACTERS = 79;
const UNIT_FIELDS = { distance_unit: 'distance', target_unit: 'target' };
const KNOWN_KEYS = [...FIELDS, ...UNIT_KEYS];

// A text quoted in a message, cut when long.
const quoted = (text) => (text.length <= 40 ? `"${text}"` : `"${text.slice(0, 40)}..." (${text.length} characters)`);

// Whether the address holds a link's request at all.
export const isLink = (search) => [...new URLSearchParams(search).keys()].length > 0;

// `savedUnits`: { distance_unit, target_unit }, each 'km' or 'miles'.
export function readLink(search, savedUnits) {
  const values = new Map();
  const unknown = [];
  for (const [key, value] of new URLSearchParams(search)) {
    if (!KNOWN_KEYS.includes(key)) {
      if (!unknown.includes(key)) unknown.push(key);
    }
    else values.set(key, [...(values.get(key) ?? []), value]);
  }
  const request = { ...savedUnits };
  for (const field of FIELDS) request[field] = '';
  const problems = [];
  for (const [key, given] of values) {
    // A unit's fault is shown at the field it is the unit of.
    const field = UNIT_FIELDS[key] ?? key;
    if (given.length > 1) {
      problems.push({ field, message: `The link gives ${key} ${given.length} times (${given.map(quoted).join(', ')}): give it once.` });
      continue;
    }
    const [value] = given;
    if (!UNIT_FIELDS[key]) request[key] = value;
    else if (/^(km|miles)$/i.test(value)) request[key] = value.toLowerCase();
    else if (value !== '') problems.push({ field, message: `The link's ${key} is ${quoted(value)}, not a unit: give km or miles.` });
  }
  if (unknown.length) {
    problems.push({
      field: null,
      message: `The link holds ${unknown.map(quoted).join(', ')}, which the page does not read: its keys are ${KNOWN_KEYS.join(', ')}.`,
    });
  }
  return { request, problems };
}

// The query string of a request, texts over 79 characters left out.
export function linkQuery(request) {
  const kept = KNOWN_KEYS.filter((key) => (request[key] ?? '').length <= MOST_FIELD_CHARACTERS);
  return '?' + new URLSearchParams(kept.map((key) => [key, request[key] ?? ''])).toString();
}
