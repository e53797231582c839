// The course's elevation profile: the module's smoothed profile
// (web/course_chart.h) drawn as an SVG at the width it is shown at, its
// axes' values and the band's rows marked, each mark's label and elevation
// shown on a tap, a click or the keyboard. Every text is the module's, and
// so is every number: the page only places the numbers on the drawing.
const SVG = 'http://www.w3.org/2000/svg';
const HEIGHT = 200;
const MARGIN = { left: 52, right: 12, top: 12, bottom: 34 };
const LABEL_ROOM = 52;

function element(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

// Draws `chart` into `svg`; `valueLine` shows a mark's values.
export function drawProfile(svg, chart, valueLine) {
  const width = Math.max(280, Math.round(svg.parentElement.clientWidth || 600));
  svg.setAttribute('viewBox', `0 0 ${width} ${HEIGHT}`);
  svg.setAttribute('width', width);
  svg.setAttribute('height', HEIGHT);
  svg.replaceChildren();
  const { length } = chart;
  const ticks = chart.y_ticks.map(([value]) => value);
  const low = Math.min(chart.low, ...ticks);
  const high = Math.max(chart.high, ...ticks, low + 1);
  const plotWidth = width - MARGIN.left - MARGIN.right;
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const x = (distance) => MARGIN.left + (distance / length) * plotWidth;
  const y = (metres) => MARGIN.top + ((high - metres) / (high - low)) * plotHeight;
  const bottom = MARGIN.top + plotHeight;

  for (const [value, text] of chart.y_ticks) {
    svg.append(element('line', { x1: MARGIN.left, x2: width - MARGIN.right, y1: y(value), y2: y(value), class: 'grid' }));
    svg.append(element('text', { x: MARGIN.left - 6, y: y(value) + 4, 'text-anchor': 'end', class: 'tick' }, text));
  }
  for (const [value, text] of chart.x_ticks) {
    svg.append(element('text', { x: x(value), y: bottom + 16, 'text-anchor': 'middle', class: 'tick' }, text));
  }
  const outline = chart.points.map(([distance, metres]) => `${x(distance).toFixed(1)},${y(metres).toFixed(1)}`);
  svg.append(element('polygon', { points: `${x(0)},${bottom} ${outline.join(' ')} ${x(length)},${bottom}`, class: 'ground' }));
  svg.append(element('polyline', { points: outline.join(' '), class: 'profile-line' }));

  // The band's rows: a tick each, labelled where there is room.
  let lastLabelX = -Infinity;
  let lastLabel = null;
  for (const [distance, label, elevation] of chart.rows) {
    const at = x(distance);
    const text = `${label}: ${elevation}`;
    const mark = element('g', { class: 'row-mark', tabindex: '0', role: 'button', 'aria-label': text });
    mark.append(element('line', { x1: at, x2: at, y1: MARGIN.top, y2: bottom, class: 'row-line' }));
    mark.append(element('rect', { x: at - 11, y: MARGIN.top, width: 22, height: plotHeight, class: 'row-target' }));
    // The label beside the mark, not in it: the mark's name is its values.
    // Halfway and the finish are always labelled, taking the place of a
    // mark's label too close before them.
    const named = label === 'Halfway' || label === 'Finish';
    const room = at - lastLabelX >= LABEL_ROOM;
    if (named && !room && lastLabel && !lastLabel.named) lastLabel.node.remove();
    if (named || room) {
      const node = element('text', { x: at, y: HEIGHT - 4, 'text-anchor': 'middle', class: 'row-label', 'aria-hidden': 'true' }, label);
      svg.append(node);
      lastLabel = { node, named };
      lastLabelX = at;
    }
    const showValues = () => {
      valueLine.textContent = text;
    };
    mark.addEventListener('click', showValues);
    mark.addEventListener('focus', showValues);
    mark.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        showValues();
      }
    });
    svg.append(mark);
  }
}
