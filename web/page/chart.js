// The chart of the predictions: pace against distance, distance on a log
// scale, over the equivalents and the target.
//
// Every position comes from a number read back out of the calculator's own
// texts (a time such as "5:24.9", "41:28" or "1:03:46") or from the module
// (the distances); every text on the chart is a calculator text, shown as
// written. A line without a time ("--:--") or a time that is not a plain
// positive clock reading gives no point. With fewer than two points there is
// no chart.
//
//   " 1500              5:24.9" -> label "1500", 5.415 minutes
//   "15 km       1:03:46"       -> label "15 km", 63.766... minutes
const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 640;
const HEIGHT = 300;
const PLOT = { left: 56, right: 620, top: 24, bottom: 226 };
const TARGET_ROW = 8;

// Minutes of a clock reading, or null: "m:ss", "m:ss.s" or "h:mm:ss".
export function clockMinutes(text) {
  const match = /^(\d+):(\d+(?:\.\d+)?)(?::(\d+))?$/.exec(text);
  if (!match) return null;
  const [, first, second, third] = match;
  return third === undefined ? Number(first) + Number(second) / 60 : Number(first) * 60 + Number(second) + Number(third) / 60;
}

// The label and time of an equivalents line: the time is its last word.
export function splitEquivalent(line) {
  const words = line.trim().split(/\s+/);
  return { label: words.slice(0, -1).join(' '), time: words[words.length - 1] };
}

function element(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

function point(label, time, title, distance) {
  const minutes = clockMinutes(time);
  if (minutes === null || !(distance > 0)) return null;
  const pace = minutes / distance;
  return Number.isFinite(pace) && pace > 0 ? { label, title, distance, pace } : null;
}

// Draws into `svg`; returns false when there is nothing to plot.
// `plotDistance(row)` gives the distance of an equivalents row (0 to 7) or
// of the target (8) in the unit the paces are per.
export function drawChart(svg, reply, inMiles, plotDistance) {
  const answer = reply.answer;
  svg.replaceChildren();
  const points = answer.equivalents
    .slice(1)
    .map((line, row) => {
      const { label, time } = splitEquivalent(line);
      return point(label, time, line, plotDistance(row));
    })
    .filter(Boolean);
  const targetTime = answer.target_time.replace(/^Target time:\s*/, '');
  const target = point('Target', targetTime, answer.target_time, plotDistance(TARGET_ROW));
  const racePaceText = inMiles ? answer.pace_per_mile : answer.pace_per_km;
  const racePace = clockMinutes(racePaceText.trim().split(/\s+/)[0]);
  if (points.length < 2) return false;

  const all = target ? [...points, target] : points;
  const logs = all.map((p) => Math.log(p.distance));
  const paces = all.map((p) => p.pace);
  if (racePace > 0) paces.push(racePace);
  const [logLow, logHigh] = [Math.min(...logs), Math.max(...logs)];
  let [paceLow, paceHigh] = [Math.min(...paces), Math.max(...paces)];
  const pad = (paceHigh - paceLow) * 0.08 || paceLow * 0.05 || 1;
  [paceLow, paceHigh] = [paceLow - pad, paceHigh + pad];
  const x = (distance) => PLOT.left + 20 + ((Math.log(distance) - logLow) / (logHigh - logLow || 1)) * (PLOT.right - PLOT.left - 40);
  // Slower paces higher up.
  const y = (pace) => PLOT.bottom - ((pace - paceLow) / (paceHigh - paceLow)) * (PLOT.bottom - PLOT.top);

  svg.append(
    element('line', { class: 'axis', x1: PLOT.left, y1: PLOT.bottom, x2: PLOT.right, y2: PLOT.bottom }),
    element('line', { class: 'axis', x1: PLOT.left, y1: PLOT.top, x2: PLOT.left, y2: PLOT.bottom }),
    element('text', { class: 'axis-title', x: (PLOT.left + PLOT.right) / 2, y: HEIGHT - 6, 'text-anchor': 'middle' }, 'distance (log scale)'),
    element(
      'text',
      { class: 'axis-title', x: 16, y: (PLOT.top + PLOT.bottom) / 2, 'text-anchor': 'middle', transform: `rotate(-90 16 ${(PLOT.top + PLOT.bottom) / 2})` },
      `pace per ${inMiles ? 'mile' : 'km'}`,
    ),
  );
  if (racePace > 0) {
    const racePaceY = y(racePace);
    svg.append(
      element('line', { class: 'race-pace', x1: PLOT.left, y1: racePaceY, x2: PLOT.right, y2: racePaceY }),
      element('text', { class: 'race-pace-text', x: PLOT.right, y: racePaceY - 6, 'text-anchor': 'end' }, `your race: ${racePaceText.trim()}`),
    );
  }
  svg.append(element('polyline', { class: 'prediction', points: points.map((p) => `${x(p.distance)},${y(p.pace)}`).join(' ') }));
  points.forEach((p, i) => {
    const group = element('g', { class: 'point' });
    group.append(
      element('title', {}, p.title),
      element('circle', { cx: x(p.distance), cy: y(p.pace), r: 5 }),
      element('text', { class: 'label', x: x(p.distance), y: PLOT.bottom + (i % 2 ? 42 : 20), 'text-anchor': 'middle' }, p.label),
    );
    svg.append(group);
  });
  if (target) {
    const [tx, ty] = [x(target.distance), y(target.pace)];
    const group = element('g', { class: 'target' });
    group.append(
      element('title', {}, target.title),
      element('rect', { x: tx - 6, y: ty - 6, width: 12, height: 12, transform: `rotate(45 ${tx} ${ty})` }),
      element('text', { class: 'label', x: tx, y: ty - 12, 'text-anchor': tx > WIDTH - 120 ? 'end' : 'middle' }, target.title),
    );
    svg.append(group);
  }
  return true;
}
