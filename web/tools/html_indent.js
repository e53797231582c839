// An HTML page without its indentation: the spaces and tabs that begin a
// line of text between tags go, the line break stays. A browser shows a run
// of white space between words or tags as one space, with or without them,
// so the page shows the same. Nothing changes inside a tag (an attribute's
// value may span lines), a comment, or the elements that keep their white
// space as written: <pre>, <textarea>, <script> and <style>. A tag or
// comment left open, or one of those elements left unclosed, is refused
// (thrown), naming it: the page would be cut, not shrunk.
//
//   '<main>\n  <p>One\n    two</p>\n</main>\n' -> '<main>\n<p>One\ntwo</p>\n</main>\n'
//   '<pre>\n  kept</pre>'                       -> '<pre>\n  kept</pre>'
//   '<p title="a\n  b">'                        -> '<p title="a\n  b">'
//
// Usage: node html_indent.js IN OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const AS_WRITTEN = ['pre', 'textarea', 'script', 'style'];

// Where the tag that opens at `start` ends (just after its '>'), quotes
// kept whole.
function tagEnd(html, start) {
  let quote = null;
  for (let i = start + 1; i < html.length; i++) {
    const c = html[i];
    if (quote !== null) {
      if (c === quote) quote = null;
    } else if (c === '"' || c === "'") {
      quote = c;
    } else if (c === '>') {
      return i + 1;
    }
  }
  throw new Error(`the tag at offset ${start} is not closed: ${JSON.stringify(html.slice(start, start + 40))}`);
}

export function withoutIndentation(html) {
  let out = '';
  let i = 0;
  while (i < html.length) {
    const c = html[i];
    if (c === '\n') {
      out += '\n';
      i++;
      while (html[i] === ' ' || html[i] === '\t') i++;
    } else if (html.startsWith('<!--', i)) {
      const end = html.indexOf('-->', i + 4);
      if (end < 0) throw new Error(`the comment at offset ${i} is not closed`);
      out += html.slice(i, end + 3);
      i = end + 3;
    } else if (c === '<' && /[A-Za-z!/]/.test(html[i + 1] ?? '')) {
      const start = i;
      const end = tagEnd(html, start);
      out += html.slice(start, end);
      const name = /^<([A-Za-z]+)/.exec(html.slice(start, end))?.[1].toLowerCase();
      i = end;
      if (AS_WRITTEN.includes(name)) {
        const close = html.toLowerCase().indexOf(`</${name}`, i);
        if (close < 0) throw new Error(`<${name}> at offset ${start} is not closed`);
        out += html.slice(i, close);
        i = close;
      }
    } else {
      out += c;
      i++;
    }
  }
  return out;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [input, output] = process.argv.slice(2);
  writeFileSync(output, withoutIndentation(readFileSync(input, 'latin1')), 'latin1');
}
