// The chart of the predictions: pace against distance, distance on a log
// scale, with the pace axis's values, the race's own pace, the target and
// the training paces marked.
//
// Every position is a number the module computed (its chartPoints and
// paceTickMinutes); every text on the chart is a calculator text (the
// tables' names and paces, the axis values from the module's paceTicks),
// shown as written. A point or pace the module gives none for gives no
// point or line. With fewer than two points there is no chart. The chart is drawn at the width it is shown at, so its
// text stays at the page's size on a phone; a tap, a click or the keyboard
// on a point shows its values below the chart.
//
//   row ["10 km", "41:28", "6:40.4", "4:08.8", "10K"], miles -> point "10K" at 6.673... min per mile
const SVG = 'http://www.w3.org/2000/svg';
const LABEL_GAP = 15;
const AXIS_TITLE_ROOM = 32;

// Draws the chart's elements in order into `parent`, reusing the element
// already in each place where it is of the same kind and setting only what
// changed: the chart is drawn again on every calculation, and the browser
// then styles and lays out only what moved. `done()` removes what is left.
function drawer(parent) {
  let next = parent.firstElementChild;
  const put = (name, attributes, text) => {
    let node = next;
    if (node && node.localName === name) {
      next = node.nextElementSibling;
      for (const attribute of [...node.attributes]) {
        if (!(attribute.name in attributes)) node.removeAttribute(attribute.name);
      }
    } else {
      node = document.createElementNS(SVG, name);
      parent.insertBefore(node, next);
    }
    for (const [key, value] of Object.entries(attributes)) {
      if (node.getAttribute(key) !== String(value)) node.setAttribute(key, value);
    }
    if (text !== undefined && node.textContent !== text) node.textContent = text;
    return node;
  };
  put.done = () => {
    while (next) {
      const left = next;
      next = left.nextElementSibling;
      left.remove();
    }
  };
  return put;
}

const positive = (value) => Number.isFinite(value) && value > 0;

// Labels at the right of the plot, each at its line's height, moved apart
// where they would overlap, and kept inside [top, bottom].
function spreadLabels(labels, top, bottom) {
  labels.sort((a, b) => a.y - b.y);
  labels.forEach((label, i) => {
    label.at = Math.max(label.y, i > 0 ? labels[i - 1].at + LABEL_GAP : top);
  });
  for (let i = labels.length - 1; i >= 0; i--) {
    const limit = i === labels.length - 1 ? bottom : labels[i + 1].at - LABEL_GAP;
    labels[i].at = Math.min(labels[i].at, limit);
  }
}

// Draws into `svg`; returns false when there is nothing to plot.
// `chartPoints` holds the module's numbers for the reply, in the unit the
// paces are per (core.js's chartPoints); `paceTicks(fastest, slowest, most)`
// gives the axis values as { texts, minutes }; `valueLine` shows the values
// of the point chosen; `shownWidth` is the width the chart is shown at, in
// CSS pixels.
export function drawChart(svg, reply, inMiles, chartPoints, paceTicks, valueLine, shownWidth) {
  const element = drawer(svg);
  valueLine.textContent = '';
  const { answer, tables } = reply;
  const unit = inMiles ? 'mile' : 'km';
  const describe = (row) => `${row[0]}: ${row[1]}, ${row[2]} per mile, ${row[3]} per km`;
  const point = (row, values) =>
    values && positive(values.pace) && positive(values.distance) ? { row, distance: values.distance, pace: values.pace } : null;
  const points = tables.races.map((row, i) => point(row, chartPoints.races[i])).filter(Boolean);
  if (points.length < 2) {
    element.done();
    return false;
  }
  const target = tables.target ? point(tables.target, chartPoints.target) : null;
  // The race's own paces: the calculator's texts without their padding and unit.
  const [racePerMile, racePerKm] = [answer.pace_per_mile, answer.pace_per_km].map((text) => text.trim().split(' ')[0]);
  const racePaceText = inMiles ? racePerMile : racePerKm;
  const race = point(['Your race', '', racePerMile, racePerKm], chartPoints.race);
  const training = tables.training
    .map(([name, , perMile, perKm], i) => ({ name, text: inMiles ? perMile : perKm, pace: chartPoints.training[i] }))
    .filter((line) => positive(line.pace));

  const width = Math.round(Math.min(720, Math.max(320, shownWidth || 640)));
  const narrow = width < 480;
  const height = narrow ? 340 : 330;
  if (svg.getAttribute('viewBox') !== `0 0 ${width} ${height}`) svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  // The pace axis's title has a line of its own above the plot, clear of
  // the top value (whose text reaches 13 px above its line).
  const plot = { left: 50, right: width - (narrow ? 104 : 128), top: AXIS_TITLE_ROOM, bottom: height - (narrow ? 76 : 50) };

  const marked = [...points, ...(target ? [target] : []), ...(race ? [race] : [])];
  const paces = [...marked.map((p) => p.pace), ...training.map((line) => line.pace)];
  const logs = marked.map((p) => Math.log(p.distance));
  const [logLow, logHigh] = [Math.min(...logs), Math.max(...logs)];
  let [paceLow, paceHigh] = [Math.min(...paces), Math.max(...paces)];
  const pad = (paceHigh - paceLow) * 0.06 || paceLow * 0.05 || 1;
  [paceLow, paceHigh] = [paceLow - pad, paceHigh + pad];
  const x = (distance) => plot.left + 14 + ((Math.log(distance) - logLow) / (logHigh - logLow || 1)) * (plot.right - plot.left - 28);
  // Slower paces higher up.
  const y = (pace) => plot.bottom - ((pace - paceLow) / (paceHigh - paceLow)) * (plot.bottom - plot.top);

  // The pace axis: the module's round values, a grid line at each.
  const ticks = paceTicks(paceLow, paceHigh, narrow ? 5 : 7);
  ticks.texts.forEach((tick, i) => {
    const tickY = y(ticks.minutes[i]);
    element('line', { class: 'grid', x1: plot.left, y1: tickY, x2: plot.right, y2: tickY });
    element('text', { class: 'tick', x: plot.left - 6, y: tickY + 4, 'text-anchor': 'end' }, tick);
  });
  element('line', { class: 'axis', x1: plot.left, y1: plot.bottom, x2: plot.right, y2: plot.bottom });
  element('line', { class: 'axis', x1: plot.left, y1: plot.top, x2: plot.left, y2: plot.bottom });
  element('text', { class: 'axis-title', x: (plot.left + plot.right) / 2, y: height - 6, 'text-anchor': 'middle' }, 'distance (log scale)');
  element('text', { class: 'axis-title', x: 4, y: 13 }, `per ${unit}`);

  // The race's pace and the training paces: lines across, named at the right.
  const labels = [];
  for (const line of training) {
    const lineY = y(line.pace);
    element('line', { class: 'training-pace', x1: plot.left, y1: lineY, x2: plot.right, y2: lineY });
    labels.push({ y: lineY, text: `${line.name} ${line.text}`, className: 'training-pace-text' });
  }
  if (race) {
    const lineY = y(race.pace);
    element('line', { class: 'race-pace', x1: plot.left, y1: lineY, x2: plot.right, y2: lineY });
    labels.push({ y: lineY, text: `Race ${racePaceText}`, className: 'race-pace-text' });
  }
  spreadLabels(labels, plot.top + 4, plot.bottom);
  for (const label of labels) {
    element('text', { class: label.className, x: plot.right + 6, y: label.at + 4 }, label.text);
  }

  element('polyline', { class: 'prediction', points: points.map((p) => `${x(p.distance)},${y(p.pace)}`).join(' ') });
  const choosable = [];
  const choose = (group, text) => {
    for (const other of choosable) other.classList.toggle('chosen', other === group);
    valueLine.textContent = text;
  };
  // `shape`: [name, attributes] of the point's mark. Handlers are set as
  // properties, so that a group drawn again keeps one of each.
  const addPoint = (className, [shapeName, shapeAttributes], p, text) => {
    const group = element('g', { class: className, tabindex: '0', role: 'button', 'aria-label': text });
    const inGroup = drawer(group);
    inGroup('circle', { class: 'hit', cx: x(p.distance), cy: y(p.pace), r: 22 });
    inGroup(shapeName, shapeAttributes);
    inGroup.done();
    group.onclick = () => choose(group, text);
    group.onfocus = () => choose(group, text);
    group.onkeydown = (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        choose(group, text);
      }
    };
    choosable.push(group);
  };
  // Distance names under the axis, each on the first line with room for it.
  const lineEnds = narrow ? [-Infinity, -Infinity, -Infinity] : [-Infinity, -Infinity];
  points.forEach((p) => {
    const halfWidth = p.row[4].length * 4.5 + 4;
    let line = lineEnds.findIndex((end) => x(p.distance) - halfWidth >= end);
    if (line < 0) line = lineEnds.indexOf(Math.min(...lineEnds));
    lineEnds[line] = x(p.distance) + halfWidth;
    const labelY = plot.bottom + 18 + line * 16;
    element('text', { class: 'label', x: x(p.distance), y: labelY, 'text-anchor': 'middle' }, p.row[4]);
    addPoint('point', ['circle', { cx: x(p.distance), cy: y(p.pace), r: 5 }], p, describe(p.row));
  });
  if (race) {
    addPoint('race', ['circle', { class: 'marker', cx: x(race.distance), cy: y(race.pace), r: 7 }], race,
      `Your race: ${race.row[2]} per mile, ${race.row[3]} per km`);
  }
  if (target) {
    const [tx, ty] = [x(target.distance), y(target.pace)];
    const diamond = ['rect', { class: 'marker', x: tx - 6, y: ty - 6, width: 12, height: 12, transform: `rotate(45 ${tx} ${ty})` }];
    addPoint('target', diamond, target, describe(target.row));
    element('text', { class: 'target-label', x: tx, y: ty - 12, 'text-anchor': tx > plot.right - 40 ? 'end' : 'middle' }, target.row[1]);
  }
  element.done();
  return true;
}
