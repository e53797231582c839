// A JSON file without the spaces and line breaks between its tokens: the
// same values, key order and texts (node's JSON.parse, then stringify).
//
//   '{\n  "a": [1, 2],\n  "b": "x y"\n}\n' -> '{"a":[1,2],"b":"x y"}'
//
// Usage: node json_compact.js IN OUT
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
writeFileSync(output, JSON.stringify(JSON.parse(readFileSync(input, 'utf8'))));
