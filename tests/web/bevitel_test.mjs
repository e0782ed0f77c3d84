// The page's direct entry (web/bevitel.js) by a table of cases, in node:
// each entry with the dialogue's answers it becomes, or the note it gets;
// null where the line goes to the program as typed.
// Usage: node bevitel_test.mjs web/bevitel.js
import { createRequire } from "node:module";
import { resolve } from "node:path";

const { komplex_bevitel } = createRequire(import.meta.url)(resolve(process.argv[2]));
const nemOlvashato = (t) => `"${t}" could not be read: the page takes 3+4i, 3-4j, -4i, 2∠90, 2∠90°, 2<90, 2 cis 90, ` +
  "and two of them with + - * / × ÷ between, as (1+2i)*(2∠90).";
const tobbfele = (t) => `"${t}" can be read more than one way: put each number in parentheses, as (1+2i)*(3-4i).`;
const ALGEBRAI = "This prompt asks for the algebraic form (the real part, then the imaginary part): write the number as 3+4i.";
const POLAR = "This prompt asks for the polar form (the length, then the angle in degrees): write the number as 2∠90.";
const esetek = [
  // At the main menu, one number: converted.
  ["menu", "3+4i", ["1", "1", "3", "4"]],
  ["menu", "3-4i", ["1", "1", "3", "-4"]],
  ["menu", "-4i", ["1", "1", "0", "-4"]],
  ["menu", "4i", ["1", "1", "0", "4"]],
  ["menu", "3+4j", ["1", "1", "3", "4"]],
  ["menu", " 3 + 4 i ", ["1", "1", "3", "4"]],
  ["menu", "3.00 + -4.00i", ["1", "1", "3.00", "-4.00"]],
  ["menu", "3+i", ["1", "1", "3", "1"]],
  ["menu", "-i", ["1", "1", "0", "-1"]],
  ["menu", "i", ["1", "1", "0", "1"]],
  ["menu", "-3.5e1-2E-3i", ["1", "1", "-3.5e1", "-2E-3"]],
  ["menu", "1e+3+.5i", ["1", "1", "1e+3", ".5"]],
  ["menu", "2∠90", ["1", "2", "2", "90"]],
  ["menu", "2∠90°", ["1", "2", "2", "90"]],
  ["menu", "2<90", ["1", "2", "2", "90"]],
  ["menu", "2.00 < 90.00 deg", ["1", "2", "2.00", "90.00"]],
  ["menu", "2 cis 90", ["1", "2", "2", "90"]],
  ["menu", "2∠-90", ["1", "2", "2", "-90"]],
  ["menu", "(3+4i)", ["1", "1", "3", "4"]],
  // Two numbers and an operation: computed.
  ["menu", "(1+2i)*(3-4i)", ["2", "*", "1", "1", "2", "1", "3", "-4"]],
  ["menu", "(1+2i) × (3-4i)", ["2", "*", "1", "1", "2", "1", "3", "-4"]],
  ["menu", "(1+2i)·(3-4i)", ["2", "*", "1", "1", "2", "1", "3", "-4"]],
  ["menu", "(1+2i) ÷ 2∠90", ["2", "/", "1", "1", "2", "2", "2", "90"]],
  ["menu", "(1+2i) \u2212 (3-4i)", ["2", "-", "1", "1", "2", "1", "3", "-4"]],
  ["menu", "3+4i + 2∠90", ["2", "+", "1", "3", "4", "2", "2", "90"]],
  ["menu", "2∠90 - 3+4i", ["2", "-", "2", "2", "90", "1", "3", "4"]],
  ["menu", "1+2i-3", ["2", "-", "1", "1", "2", "1", "3", "0"]],
  ["menu", "3+4", ["2", "+", "1", "3", "0", "1", "4", "0"]],
  ["menu", "2∠90/1e3", ["2", "/", "2", "2", "90", "1", "1e3", "0"]],
  ["menu", "4i*2∠-90", ["2", "*", "1", "0", "4", "2", "2", "-90"]],
  ["menu", "2e-3*1e+2", ["2", "*", "1", "2e-3", "0", "1", "1e+2", "0"]],
  // As typed: a menu choice, answers typed ahead, what is no entry.
  ["menu", "1", null],
  ["menu", "7", null],
  ["menu", "", null],
  ["menu", "x", null],
  ["menu", "3.5", null],
  ["menu", "1 1 3 4", null],
  ["menu", "2 * 1 1 2 1 3 4", null],
  ["menu", "3 + 4", null],
  // Entries it cannot take, each with its note.
  ["menu", "3+4k", nemOlvashato("3+4k")],
  ["menu", "2∠", nemOlvashato("2∠")],
  ["menu", "3+4i5", nemOlvashato("3+4i5")],
  ["menu", "3--4i", ["2", "-", "1", "3", "0", "1", "0", "-4"]],
  ["menu", "1+2i+", nemOlvashato("1+2i+")],
  ["menu", "1*2+3i", tobbfele("1*2+3i")],
  ["menu", "3+4i * 2∠90", tobbfele("3+4i * 2∠90")],
  // At the real part's prompt: both parts; the other form gets a note.
  ["algebrai", "3+4i", ["3", "4"]],
  ["algebrai", "-4j", ["0", "-4"]],
  ["algebrai", "2∠90", ALGEBRAI],
  ["algebrai", "3", null],
  ["algebrai", "3,5", null],
  ["algebrai", "x", null],
  ["algebrai", "3+4z", null],
  ["algebrai", "3+4ii", nemOlvashato("3+4ii")],
  // At an operand's form question: the form and both numbers.
  ["forma", "3+4i", ["1", "3", "4"]],
  ["forma", "2∠90", ["2", "2", "90"]],
  ["forma", "1", null],
  ["forma", "2 ∠", nemOlvashato("2 ∠")],
  // At the length's prompt: the length and the angle.
  ["polar", "2∠90", ["2", "90"]],
  ["polar", "2 cis -30", ["2", "-30"]],
  ["polar", "3+4i", POLAR],
  ["polar", "5", null],
  // Elsewhere nothing is an entry.
  ["egyeb", "3+4i", null],
];
let hibak = 0;
for (const [hol, be, vart] of esetek) {
  const r = komplex_bevitel(be, hol);
  const kapott = r === null ? null : r.valaszok ?? r.megjegyzes;
  if (JSON.stringify(kapott) !== JSON.stringify(vart)) {
    hibak++;
    console.error(`FAIL ${hol} ${JSON.stringify(be)}\n  got:      ${JSON.stringify(kapott)}\n  expected: ${JSON.stringify(vart)}`);
  }
}
console.log(`${esetek.length} entries: ${hibak} failures`);
process.exit(hibak === 0 ? 0 : 1);
