// The request's fields: reading and filling them, marking a field at
// fault, the quick race choices, and the units remembered on this device.
//
// A field at fault gets aria-invalid and the message under its group
// (distance, time, target), which its aria-describedby names; a fault of
// "time" marks all three time boxes.
export const FIELDS = ['distance', 'hours', 'minutes', 'seconds', 'target'];
export const UNIT_KEYS = ['distance_unit', 'target_unit'];
const TIME_BOXES = ['hours', 'minutes', 'seconds'];
const UNITS_STORAGE_KEY = 'tavo-units';

// A character above U+00FF as a message names it: itself in quotes, or its
// code point when it would not show or would turn the message's text
// around (a right-to-left override, a space, a combining mark).
export function characterWords(character) {
  if (!/^[\p{C}\p{Z}\p{M}]$/u.test(character)) return `“${character}”`;
  return `U+${character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`;
}

const groupOf = (field) => (TIME_BOXES.includes(field) || field === 'time' ? 'time' : field);

export function makeFields(form) {
  const byId = (id) => document.getElementById(id);

  function read() {
    const request = {};
    for (const field of FIELDS) request[field] = form.elements[field].value;
    for (const key of UNIT_KEYS) request[key] = form.elements[key].value === 'km' ? 'km' : 'miles';
    return request;
  }

  function fill(request) {
    for (const field of FIELDS) form.elements[field].value = request[field] ?? '';
    for (const key of UNIT_KEYS) form.elements[key].value = request[key] === 'km' ? 'km' : 'miles';
  }

  // Only what is marked is touched: a calculation changes no more of the
  // page than it must (each change costs the browser a new layout).
  function clearFaults() {
    for (const field of FIELDS) {
      if (form.elements[field].hasAttribute('aria-invalid')) form.elements[field].removeAttribute('aria-invalid');
    }
    for (const group of ['distance', 'time', 'target']) {
      const message = byId(`${group}-error`);
      if (message.hidden) continue;
      message.textContent = '';
      message.hidden = true;
    }
  }

  // `field`: a field's name, or "time" for the three time boxes.
  function markFault(field, message) {
    const inputs = field === 'time' ? TIME_BOXES : [field];
    for (const name of inputs) form.elements[name].setAttribute('aria-invalid', 'true');
    const line = byId(`${groupOf(field)}-error`);
    line.textContent = line.textContent ? `${line.textContent} ${message}` : message;
    line.hidden = false;
  }

  function firstFaultyField() {
    return FIELDS.map((field) => form.elements[field]).find((input) => input.getAttribute('aria-invalid') === 'true');
  }

  function rememberUnits() {
    try {
      const units = Object.fromEntries(UNIT_KEYS.map((key) => [key, form.elements[key].value]));
      localStorage.setItem(UNITS_STORAGE_KEY, JSON.stringify(units));
    } catch {
      // Without storage the units are simply not remembered.
    }
  }

  // The units remembered, miles for a unit not remembered.
  function savedUnits() {
    const units = { distance_unit: 'miles', target_unit: 'miles' };
    try {
      const saved = JSON.parse(localStorage.getItem(UNITS_STORAGE_KEY) ?? '{}');
      for (const key of UNIT_KEYS) {
        if (saved[key] === 'km' || saved[key] === 'miles') units[key] = saved[key];
      }
    } catch {
      // Nothing remembered, or storage unavailable: the defaults stay.
    }
    return units;
  }

  function restoreUnits() {
    const units = savedUnits();
    for (const key of UNIT_KEYS) form.elements[key].value = units[key];
  }

  form.addEventListener('change', (event) => {
    if (UNIT_KEYS.includes(event.target.name)) rememberUnits();
  });
  form.addEventListener('click', (event) => {
    const choice = event.target.closest('.quick button');
    if (!choice) return;
    if (choice.dataset.distance !== undefined) {
      form.elements.distance.value = choice.dataset.distance;
      form.elements.distance_unit.value = choice.dataset.unit;
      form.elements.hours.focus();
    } else {
      form.elements.target.value = choice.dataset.target;
      if (choice.dataset.unit) form.elements.target_unit.value = choice.dataset.unit;
      byId('calculate').focus();
    }
    rememberUnits();
  });

  return { read, fill, clearFaults, markFault, firstFaultyField, savedUnits, restoreUnits, rememberUnits };
}
