// The build's step that takes the page's indentation out
// (web/tools/html_indent.js): white space where a browser collapses it
// loses its spaces and tabs after a line break, and nowhere else.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

import { withoutIndentation } from '../tools/html_indent.js';

test('indentation goes only where the browser collapses white space', () => {
  const cases = [
    ['<main>\n  <p>One\n    two</p>\n</main>\n', '<main>\n<p>One\ntwo</p>\n</main>\n'],
    ['<div>\n\t\t<span>a</span>\n \t<span>b</span></div>', '<div>\n<span>a</span>\n<span>b</span></div>'],
    // A line of only spaces keeps its line break.
    ['<p>a\n    \n  b</p>', '<p>a\n\nb</p>'],
    // Spaces that do not follow a line break stay.
    ['<p>a    b  </p>  <p>c</p>', '<p>a    b  </p>  <p>c</p>'],
    // White space kept as written.
    ['<pre>\n  kept\n    too</pre>\n  <p>x</p>', '<pre>\n  kept\n    too</pre>\n<p>x</p>'],
    ['<PRE class="a">\n  kept</Pre>', '<PRE class="a">\n  kept</Pre>'],
    ['<textarea>\n  typed\n</textarea>', '<textarea>\n  typed\n</textarea>'],
    ['<script>\n  if (a < b) x();\n</script>\n  <p>', '<script>\n  if (a < b) x();\n</script>\n<p>'],
    ['<style>\n  p > a { color: red; }\n</style>', '<style>\n  p > a { color: red; }\n</style>'],
    // Inside a tag: an attribute's value across lines, a '>' in quotes.
    ['<p title="a\n  b">\n  c</p>', '<p title="a\n  b">\nc</p>'],
    ["<input\n    value='x > y\n    z'>\n  t", "<input\n    value='x > y\n    z'>\nt"],
    // A comment as written.
    ['<!-- a\n    b -->\n  <p>', '<!-- a\n    b -->\n<p>'],
    // A '<' that opens no tag is text.
    ['<p>3 < 4\n   and 1 <2</p>', '<p>3 < 4\nand 1 <2</p>'],
    // Bytes above ASCII pass as they are (the page is read as single bytes).
    ['<p>\n  \u00e2\u0082\u00ac 5 km</p>', '<p>\n\u00e2\u0082\u00ac 5 km</p>'],
    ['', ''],
  ];
  for (const [html, expected] of cases) assert.equal(withoutIndentation(html), expected, JSON.stringify(html));
});

test('a page cut short is refused, naming where', () => {
  const cases = [
    ['<p>a</p>\n  <p title="open>', /the tag at offset 11 is not closed/],
    ['<p>\n  <!-- never closed', /the comment at offset 6 is not closed/],
    ['<p>\n<pre>\n  a', /<pre> at offset 4 is not closed/],
  ];
  for (const [html, message] of cases) assert.throws(() => withoutIndentation(html), message, JSON.stringify(html));
});

test("the page's own files read the same with every white-space run as one space", async () => {
  const collapsed = (html) => html.replace(/[ \t\n\r\f]+/g, ' ');
  for (const name of ['index.html', 'team.html']) {
    const html = await readFile(new URL(`../page/${name}`, import.meta.url), 'latin1');
    const shrunk = withoutIndentation(html);
    assert.ok(shrunk.length < html.length, name);
    assert.equal(collapsed(shrunk), collapsed(html), name);
    // Every <pre> and <textarea> whole.
    const kept = (text) => text.match(/<(pre|textarea)\b[^>]*>[^]*?<\/\1>/gi) ?? [];
    assert.deepEqual(kept(shrunk), kept(html), name);
  }
});
